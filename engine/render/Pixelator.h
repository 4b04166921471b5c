#pragma once
// Draws a scene blocky: everything between Begin and End lands in a render target 1/pixelSize
// the size of the screen, which End scales back up with nearest sampling. The camera owns one
// and applies its PixelationPass.
#include "engine/core/Math.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/RenderTypes.h"

namespace tv {

class RenderDevice;

struct PixelationPass {
    int pixelSize = 1;        // screen pixels per block; 1 or less draws normally
    Vec4 params{1, 1, 1, 1};  // tint (r, g, b, a) of the scaled-up picture
};

// Keeps a reference to the device: destroy it before the device.
class Pixelator {
public:
    explicit Pixelator(RenderDevice& device) : device_(device) {}
    ~Pixelator();
    Pixelator(const Pixelator&) = delete;
    Pixelator& operator=(const Pixelator&) = delete;

    // Flushes what was queued so far to the screen, then redirects drawing into the small
    // target cleared to `clear`. Positions stay in screen pixels.
    void Begin(DrawBatcher& batcher, const PixelationPass& pass, Color clear);
    // Flushes the scene into the target and draws it over the screen, blocky and tinted.
    void End(DrawBatcher& batcher);
    bool Active() const { return active_; }

private:
    RenderDevice& device_;
    TextureId target_;
    IntSize targetSize_;
    PixelationPass pass_;
    bool active_ = false;
};

}  // namespace tv
