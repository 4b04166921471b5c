/*
 * Paints white rounded squares and circles of several radii into one texture, their shape held in
 * the alpha channel, and draws tinted shapes as textured quads from it. Levels fixes the layout,
 * which both GeneratePixels and the region lookups use, so painting and drawing agree on
 * positions. Rounded rectangles are cut into nine patches so that the corners keep their shape at
 * any size; circles are one scaled quad. The device is held by reference and has to outlive the
 * atlas.
 */
#include "engine/render/ShapeAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderDevice.h"

namespace tv {
namespace {

// Coverage of a pixel whose centre lies `distance` texels outside a shape's edge (negative:
// inside): a one-texel ramp centred on the edge.
float Coverage(float distance) {
    // A pixel centre on the edge gives 0.5, one a quarter texel inside gives 0.75, and from half a
    // texel away the value is fully 1 or 0.
    return Clamp01(0.5f - distance);
}

// Signed distance from p to a rounded box centred at c with half extent `half` and radius r.
float RoundedBoxDistance(Vec2 p, Vec2 c, float half, float r) {
    // Measures from a box shrunk by r, then takes r off the result, which rounds the corners. With
    // half = 10 and r = 4, a point 10 to the right of the centre has qx = 4 and qy = -6, so the
    // distance is 4 + 0 - 4 = 0, exactly on the edge.
    const float qx = std::fabs(p.x - c.x) - (half - r);
    const float qy = std::fabs(p.y - c.y) - (half - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

constexpr float Uv(float texel) {
    return texel / ShapeAtlas::kSize;
}

int SquareSide(int radius) {
    // Margin and radius on both sides, plus two flat texels in the middle for the stretched
    // patches to sample.
    return 2 * (ShapeAtlas::kMargin + radius) + 2;
}
int CircleSide(int radius) {
    return 2 * (ShapeAtlas::kMargin + radius);
}

}  // namespace

std::array<ShapeAtlas::Level, ShapeAtlas::kRadii.size()> ShapeAtlas::Levels() {
    // Rounded squares along the top row, circles along the row under the largest square.
    std::array<Level, kRadii.size()> levels{};
    // Relies on kRadii being in rising order: its last square is taken as the tallest, and the
    // circles start right below it.
    const int circleRow = SquareSide(kRadii.back());
    int squareX = 0, circleX = 0;
    for (std::size_t i = 0; i < kRadii.size(); ++i) {
        levels[i] = {kRadii[i], squareX, 0, circleX, circleRow};
        squareX += SquareSide(kRadii[i]);
        circleX += CircleSide(kRadii[i]);
    }
    return levels;
}

// Picks the first level at least as large as asked, so a shape is normally shrunk, which keeps its
// edge sharper than enlarging. A radius beyond the largest level gets that level stretched. The
// table is static, so the returned reference stays valid.
const ShapeAtlas::Level& ShapeAtlas::LevelFor(float radius) {
    static const std::array<Level, kRadii.size()> levels = Levels();
    for (const Level& level : levels) {
        if (static_cast<float>(level.radius) >= radius) return level;
    }
    return levels.back();
}

ShapeAtlas::Region ShapeAtlas::RoundedRectRegion(float radius) {
    const Level& level = LevelFor(radius);
    // Without its margin a square is 2 * radius + 2 texels wide: 18 for a radius of 8.
    const int inner = SquareSide(level.radius) - 2 * kMargin;
    return {{level.squareX + kMargin, level.squareY + kMargin, inner, inner}, level.radius};
}

ShapeAtlas::Region ShapeAtlas::CircleRegion(float radius) {
    const Level& level = LevelFor(radius);
    const int inner = CircleSide(level.radius) - 2 * kMargin;
    return {{level.circleX + kMargin, level.circleY + kMargin, inner, inner}, level.radius};
}

std::vector<std::uint8_t> ShapeAtlas::GeneratePixels() {
    // Colour is white even where alpha is 0. Linear filtering mixes neighbouring texels, and black
    // ones there would darken the edges of tinted shapes.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize) * kSize * 4, 255);
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;
    auto paint = [&](int x0, int y0, int side, auto distanceAt) {
        for (int y = y0; y < y0 + side; ++y) {
            for (int x = x0; x < x0 + side; ++x) {
                // Samples at the pixel's centre, in coordinates that start at the shape's own
                // corner.
                const Vec2 p{x - x0 + 0.5f, y - y0 + 0.5f};
                pixels[(static_cast<std::size_t>(y) * kSize + x) * 4 + 3] =
                    static_cast<std::uint8_t>(Coverage(distanceAt(p)) * 255.0f + 0.5f);
            }
        }
    };
    for (const Level& level : Levels()) {
        const float square = SquareSide(level.radius) * 0.5f;
        paint(level.squareX, level.squareY, SquareSide(level.radius), [&](Vec2 p) {
            // The half extent is half the side less the margin, which comes to radius + 1, so the
            // painted edge lies exactly where RoundedRectRegion starts.
            return RoundedBoxDistance(p, {square, square}, square - kMargin,
                                      static_cast<float>(level.radius));
        });
        const float circle = CircleSide(level.radius) * 0.5f;
        paint(level.circleX, level.circleY, CircleSide(level.radius), [&](Vec2 p) {
            return Vec2::Distance(p, {circle, circle}) - static_cast<float>(level.radius);
        });
    }
    return pixels;
}

ShapeAtlas::ShapeAtlas(RenderDevice& device) : device_(device) {
    texture_ = device_.CreateTexture(kSize, kSize, GeneratePixels(), Filter::Linear);
}

ShapeAtlas::~ShapeAtlas() {
    device_.DestroyTexture(texture_);
}

void ShapeAtlas::DrawRect(DrawBatcher& batcher, const Rect& rect, Color color,
                          const DrawBatcher::Clip& clip) const {
    // One texel from the flat middle of the largest square: solid under any filter.
    const Level& level = LevelFor(static_cast<float>(kRadii.back()));
    const float mid = level.squareX + SquareSide(level.radius) * 0.5f;
    batcher.AddRect(texture_, rect, {Uv(mid - 0.5f), Uv(mid - 0.5f), Uv(1), Uv(1)}, color, clip);
}

void ShapeAtlas::DrawRoundedRect(DrawBatcher& batcher, const Rect& rect, float radius, Color color,
                                 const DrawBatcher::Clip& clip) const {
    // Limits the radius to half the shorter side so that opposite corners cannot overlap. A 40 by
    // 20 rectangle with radius 15 gets 10, and its middle row then has no height.
    radius = std::min({radius, rect.w * 0.5f, rect.h * 0.5f});
    if (radius <= 0) {
        DrawRect(batcher, rect, color, clip);
        return;
    }
    // Slices start at the shape's edge, not at the transparent margin, so a panel on whole
    // pixels has no half-covered pixels outside it, and each corner patch is `radius` wide.
    const Region region = RoundedRectRegion(radius);
    const PixelRect& t = region.texels;
    // Two radii are in play: `radius` in pixels places the patches on screen, `patch` in texels
    // places them in the atlas. A radius of 6 drawn from a level of 8 squeezes 8 texels into 6
    // pixels.
    const float patch = static_cast<float>(region.radius);
    const float xs[4] = {rect.x, rect.x + radius, rect.xMax() - radius, rect.xMax()};
    const float ys[4] = {rect.y, rect.y + radius, rect.yMax() - radius, rect.yMax()};
    const float u0 = static_cast<float>(t.x), v0 = static_cast<float>(t.y);
    const float inner = static_cast<float>(t.w);
    const float us[4] = {Uv(u0), Uv(u0 + patch), Uv(u0 + inner - patch), Uv(u0 + inner)};
    const float vs[4] = {Uv(v0), Uv(v0 + patch), Uv(v0 + inner - patch), Uv(v0 + inner)};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Corners scale evenly, while the middle row and column stretch the two flat texels,
            // so the straight edges stay clean however long they are.
            batcher.AddRect(
                texture_, {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, color, clip);
        }
    }
}

void ShapeAtlas::DrawCircle(DrawBatcher& batcher, Vec2 center, float radius, Color color,
                            const DrawBatcher::Clip& clip) const {
    if (radius <= 0) return;
    const PixelRect t = CircleRegion(radius).texels;
    // The region excludes the margin, so its 2 * level radius texels map onto the circle's full
    // diameter and the drawn edge lands at `radius`.
    batcher.AddRect(texture_, {center.x - radius, center.y - radius, radius * 2, radius * 2},
                    {Uv(float(t.x)), Uv(float(t.y)), Uv(float(t.w)), Uv(float(t.h))}, color, clip);
}

}  // namespace tv
