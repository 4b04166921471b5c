#pragma once
// An offscreen picture the world or a copy can be drawn into, and read back. A camera with a
// target texture draws there instead of the screen. Blit is the filtered copy: the whole source
// texture scaled into this one (a photo shrunk to 50 x 50 with linear filtering averages its
// pixels instead of picking one).
//
// Owns its render target on the device bound to Assets; destroy it before the device goes.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace tv {

class RenderDevice;

class RenderTexture {
public:
    // An invalid texture when no device is bound or the target cannot be made (logged).
    RenderTexture(int width, int height, Filter filter = Filter::Linear);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    bool IsValid() const;
    TextureId Texture() const { return id_; }
    IntSize Size() const { return size_; }

    void Clear(Color color);
    // Draws the whole `source` texture stretched over this one, sampled with the source's own
    // filter (make it with Filter::Linear for an averaging copy).
    void Blit(TextureId source);
    // The filtered copy of raw RGBA pixels (top row first): uploads them to a temporary
    // linear texture and blits it.
    void BlitPixels(int width, int height, std::span<const std::uint8_t> rgba);
    // RGBA rows, top row first; empty when invalid.
    std::vector<std::uint8_t> ReadPixels();

private:
    // The bound device if it is the one the target was made on, else null.
    RenderDevice* Device() const;

    std::uint64_t deviceSerial_ = 0;
    TextureId id_;
    IntSize size_;
};

}  // namespace tv
