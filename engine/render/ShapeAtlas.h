#pragma once
// One small texture of anti-aliased white shapes (a rounded rectangle for 9-slice panels and a
// circle) tinted by the quad colour. Because solid rectangles, panels and circles all sample
// this one texture, a whole card with its badges and backgrounds batches into one draw call.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/RenderTypes.h"

namespace tv {

class RenderDevice;

class ShapeAtlas {
public:
    // Texture layout: a rounded square on the left half, a circle on the right half.
    static constexpr int kHalf = 128;  // side of each half in texels
    static constexpr int kWidth = kHalf * 2, kHeight = kHalf;
    static constexpr int kMargin = 1;  // transparent border around each shape
    static constexpr int kCornerRadius = kHalf / 2 - kMargin - 1;  // leaves a 2-texel flat middle
    static constexpr int kCircleRadius = kHalf / 2 - kMargin;

    explicit ShapeAtlas(RenderDevice& device);
    ~ShapeAtlas();
    ShapeAtlas(const ShapeAtlas&) = delete;
    ShapeAtlas& operator=(const ShapeAtlas&) = delete;

    TextureId Texture() const { return texture_; }

    void DrawRect(DrawBatcher& batcher, const Rect& rect, Color color,
                  const DrawBatcher::Clip& clip = std::nullopt) const;
    // A 9-slice panel: corners keep `radius` pixels (limited to half the shorter side), edges
    // and middle stretch. Nine quads of one texture.
    void DrawRoundedRect(DrawBatcher& batcher, const Rect& rect, float radius, Color color,
                         const DrawBatcher::Clip& clip = std::nullopt) const;
    void DrawCircle(DrawBatcher& batcher, Vec2 center, float radius, Color color,
                    const DrawBatcher::Clip& clip = std::nullopt) const;

    // The texture's RGBA pixels: white, with coverage in alpha.
    static std::vector<std::uint8_t> GeneratePixels();

private:
    RenderDevice& device_;
    TextureId texture_;
};

}  // namespace tv
