/*
 * Wraps one render target, draws into it and reads it back. The constructor notes the serial of
 * the device that made the target, and later device calls go through Device() or IsValid(), so a
 * device bound afterwards is not handed an id it did not make. Clear, Blit and ReadPixels switch
 * to this target and then put the former one back, so the caller's target survives the call.
 */
#include "engine/world/RenderTexture.h"

#include "engine/assets/Assets.h"
#include "engine/core/Redraw.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/RenderDevice.h"
#include "platform/Log.h"

namespace tv {

RenderTexture::RenderTexture(int width, int height, Filter filter) : size_{width, height} {
    RenderDevice* device = Assets::Device();
    if (!device) {
        Log::Warning("RenderTexture: no render device");
        return;
    }
    deviceSerial_ = device->Serial();
    // A zero or negative size never reaches the device; it ends in the same warning as a failed
    // creation, with size_ still holding the requested numbers.
    if (width > 0 && height > 0) id_ = device->CreateRenderTarget(width, height, filter);
    if (!id_)
        Log::Warning("RenderTexture: cannot make a " + std::to_string(width) + "x" +
                     std::to_string(height) + " target");
}

RenderTexture::~RenderTexture() {
    // After the device was unbound its textures are gone with it.
    if (RenderDevice* device = Device()) device->DestroyTexture(id_);
}

RenderDevice* RenderTexture::Device() const {
    RenderDevice* device = Assets::Device();
    return device && device->Serial() == deviceSerial_ ? device : nullptr;
}

bool RenderTexture::IsValid() const {
    const RenderDevice* device = Device();
    return device && device->IsLive(id_);
}

void RenderTexture::Clear(Color color) {
    Redraw::Mark();
    if (!IsValid()) return;
    RenderDevice& device = *Device();
    const TextureId previous = device.CurrentTarget();
    device.SetTarget(id_);
    device.Clear(color);
    device.SetTarget(previous);
}

void RenderTexture::Blit(TextureId source) {
    Redraw::Mark();
    if (!IsValid() || !Device()->IsLive(source)) return;
    RenderDevice& device = *Device();
    const TextureId previous = device.CurrentTarget();
    device.SetTarget(id_);
    device.Clear(Color::Clear());
    DrawBatcher batcher;
    batcher.AddRect(source, {0, 0, float(size_.w), float(size_.h)}, DrawBatcher::kFullUv,
                    Color::White());
    // AddRect is given no device, so the quad is drawn here, and this has to happen before the
    // former target is restored.
    batcher.Flush(device);
    device.SetTarget(previous);
}

void RenderTexture::BlitPixels(int width, int height, std::span<const std::uint8_t> rgba) {
    Redraw::Mark();
    // The span must hold exactly four bytes a pixel: 50 x 50 needs 10000. Widening before the
    // multiplication keeps large sizes from overflowing int.
    if (!IsValid() || width <= 0 || height <= 0 ||
        rgba.size() != std::size_t(width) * std::size_t(height) * 4)
        return;
    RenderDevice& device = *Device();
    const TextureId source = device.CreateTexture(width, height, rgba, Filter::Linear);
    Blit(source);
    // Blit flushes before it returns, so the temporary texture can go right away.
    device.DestroyTexture(source);
}

std::vector<std::uint8_t> RenderTexture::ReadPixels() {
    if (!IsValid()) return {};
    RenderDevice& device = *Device();
    const TextureId previous = device.CurrentTarget();
    device.SetTarget(id_);
    std::vector<std::uint8_t> pixels = device.ReadPixels({0, 0, size_.w, size_.h});
    device.SetTarget(previous);
    return pixels;
}

}  // namespace tv
