#pragma once
// One small texture of anti-aliased white shapes (rounded squares for 9-slice panels and
// circles) tinted by the quad colour. Because solid rectangles, panels and circles all sample
// this one texture, a whole card with its badges and backgrounds batches into one draw call.
// Each shape is stored at several radii; drawing picks the one just larger than asked, so the
// one-texel soft edge stays between half a pixel and a pixel wide on screen.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/RenderTypes.h"

namespace tv {

class RenderDevice;

// Keeps a reference to the device: destroy it before the device.
class ShapeAtlas {
public:
    static constexpr int kSize = 512;  // square texture; a power of two keeps uvs exact
    static constexpr int kMargin = 1;  // transparent texels around each shape
    static constexpr std::array<int, 5> kRadii = {4, 8, 16, 32, 64};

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

    // Where the stored shape used for `radius` sits in the texture, in texels, without its
    // transparent margin, for callers that slice the shapes themselves (UI sprites).
    struct Region {
        PixelRect texels;
        int radius;  // the stored radius: a rounded square's corner patch, a circle's radius
    };
    static Region RoundedRectRegion(float radius);
    static Region CircleRegion(float radius);

    // The texture's RGBA pixels: white, with coverage in alpha.
    static std::vector<std::uint8_t> GeneratePixels();

private:
    // Where one radius's shapes sit in the texture (top-left corners, in texels).
    struct Level {
        int radius;
        int squareX, squareY;  // a rounded square of side 2 * (margin + radius) + 2
        int circleX, circleY;  // a circle of side 2 * (margin + radius)
    };
    static std::array<Level, kRadii.size()> Levels();
    static const Level& LevelFor(float radius);

    RenderDevice& device_;
    TextureId texture_;
};

}  // namespace tv
