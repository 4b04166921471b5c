#include "engine/render/Pixelator.h"

#include "engine/render/RenderDevice.h"

namespace tv {

Pixelator::~Pixelator() {
    device_.DestroyTexture(target_);
}

void Pixelator::Begin(DrawBatcher& batcher, const PixelationPass& pass, Color clear) {
    batcher.Flush(device_);
    pass_ = pass;
    active_ = false;
    if (pass.pixelSize <= 1) return;
    const IntSize screen = device_.OutputSize();
    // Round up so a partial block at the right or bottom edge still has a texel.
    const IntSize size{(screen.w + pass.pixelSize - 1) / pass.pixelSize,
                       (screen.h + pass.pixelSize - 1) / pass.pixelSize};
    if (!device_.IsLive(target_) || size != targetSize_) {
        device_.DestroyTexture(target_);
        target_ = device_.CreateRenderTarget(size.w, size.h, Filter::Nearest);
        targetSize_ = size;
    }
    if (!device_.SetTarget(target_)) return;
    // The blocks cover the whole screen, opaque as the screen is: copied up without blending
    // unless the tint asks for see-through, which saves a software renderer a blend per pixel.
    const bool opaque = pass.params.w >= 1;
    device_.SetTextureBlendMode(target_, opaque ? BlendMode::None : BlendMode::Alpha);
    device_.Clear(opaque ? clear.WithAlpha(1) : clear);
    device_.SetDrawScale(1.0f / static_cast<float>(pass.pixelSize));
    active_ = true;
}

void Pixelator::End(DrawBatcher& batcher) {
    // Has to precede the target switch, or queued scene quads would miss the small target.
    batcher.Flush(device_);
    if (!active_) return;
    active_ = false;
    device_.SetTarget({});
    const float block = static_cast<float>(pass_.pixelSize);
    const Vec4& t = pass_.params;
    batcher.AddRect(target_, {0, 0, targetSize_.w * block, targetSize_.h * block},
                    DrawBatcher::kFullUv, Color(t.x, t.y, t.z, t.w));
    batcher.Flush(device_);
}

}  // namespace tv
