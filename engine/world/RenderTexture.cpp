#include "engine/world/RenderTexture.h"

#include "engine/assets/Assets.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/RenderDevice.h"
#include "platform/Log.h"

namespace tv {

RenderTexture::RenderTexture(int width, int height, Filter filter)
    : device_(Assets::Device()), size_{width, height} {
    if (!device_) {
        Log::Warning("RenderTexture: no render device");
        return;
    }
    if (width > 0 && height > 0) id_ = device_->CreateRenderTarget(width, height, filter);
    if (!id_)
        Log::Warning("RenderTexture: cannot make a " + std::to_string(width) + "x" +
                     std::to_string(height) + " target");
}

RenderTexture::~RenderTexture() {
    // After the device was unbound its textures are gone with it.
    if (device_ && device_ == Assets::Device()) device_->DestroyTexture(id_);
}

bool RenderTexture::IsValid() const {
    return device_ && device_ == Assets::Device() && device_->IsLive(id_);
}

void RenderTexture::Clear(Color color) {
    if (!IsValid()) return;
    const TextureId previous = device_->CurrentTarget();
    device_->SetTarget(id_);
    device_->Clear(color);
    device_->SetTarget(previous);
}

void RenderTexture::Blit(TextureId source) {
    if (!IsValid() || !device_->IsLive(source)) return;
    const TextureId previous = device_->CurrentTarget();
    device_->SetTarget(id_);
    device_->Clear(Color::Clear());
    DrawBatcher batcher;
    batcher.AddRect(source, {0, 0, float(size_.w), float(size_.h)}, DrawBatcher::kFullUv,
                    Color::White());
    batcher.Flush(*device_);
    device_->SetTarget(previous);
}

void RenderTexture::BlitPixels(int width, int height, std::span<const std::uint8_t> rgba) {
    if (!IsValid() || width <= 0 || height <= 0 ||
        rgba.size() != std::size_t(width) * std::size_t(height) * 4)
        return;
    const TextureId source = device_->CreateTexture(width, height, rgba, Filter::Linear);
    Blit(source);
    device_->DestroyTexture(source);
}

std::vector<std::uint8_t> RenderTexture::ReadPixels() {
    if (!IsValid()) return {};
    const TextureId previous = device_->CurrentTarget();
    device_->SetTarget(id_);
    std::vector<std::uint8_t> pixels = device_->ReadPixels({0, 0, size_.w, size_.h});
    device_->SetTarget(previous);
    return pixels;
}

}  // namespace tv
