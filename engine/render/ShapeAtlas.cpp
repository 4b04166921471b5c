#include "engine/render/ShapeAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderDevice.h"

namespace tv {
namespace {

// Coverage of a pixel whose centre lies `distance` pixels outside a shape's edge (negative:
// inside): a one-pixel ramp centred on the edge.
float Coverage(float distance) {
    return Clamp01(0.5f - distance);
}

// Signed distance from p to a rounded box centred at c with half extent `half` and radius r.
float RoundedBoxDistance(Vec2 p, Vec2 c, float half, float r) {
    const float qx = std::fabs(p.x - c.x) - (half - r);
    const float qy = std::fabs(p.y - c.y) - (half - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

constexpr float U(float texel) {
    return texel / ShapeAtlas::kWidth;
}
constexpr float V(float texel) {
    return texel / ShapeAtlas::kHeight;
}

}  // namespace

std::vector<std::uint8_t> ShapeAtlas::GeneratePixels() {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4, 255);
    const float center = kHalf / 2.0f;
    const float half = center - kMargin;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Vec2 p{x % kHalf + 0.5f, y + 0.5f};
            const float distance =
                x < kHalf ? RoundedBoxDistance(p, {center, center}, half, kCornerRadius)
                          : Vec2::Distance(p, {center, center}) - kCircleRadius;
            pixels[(static_cast<std::size_t>(y) * kWidth + x) * 4 + 3] =
                static_cast<std::uint8_t>(Coverage(distance) * 255.0f + 0.5f);
        }
    }
    return pixels;
}

ShapeAtlas::ShapeAtlas(RenderDevice& device) : device_(device) {
    texture_ = device_.CreateTexture(kWidth, kHeight, GeneratePixels(), Filter::Linear);
}

ShapeAtlas::~ShapeAtlas() {
    device_.DestroyTexture(texture_);
}

void ShapeAtlas::DrawRect(DrawBatcher& batcher, const Rect& rect, Color color,
                          const DrawBatcher::Clip& clip) const {
    // A texel-wide patch from the flat middle of the rounded square: solid under any filter.
    constexpr float mid = kHalf / 2.0f;
    batcher.AddRect(texture_, rect, {U(mid - 0.5f), V(mid - 0.5f), U(1), V(1)}, color, clip);
}

void ShapeAtlas::DrawRoundedRect(DrawBatcher& batcher, const Rect& rect, float radius, Color color,
                                 const DrawBatcher::Clip& clip) const {
    radius = std::min({radius, rect.w * 0.5f, rect.h * 0.5f});
    if (radius <= 0) {
        DrawRect(batcher, rect, color, clip);
        return;
    }
    // The texture's corner patch is the margin plus the radius; scale it so the drawn curve
    // has `radius` pixels and the shape's edge meets the rectangle's edge.
    constexpr float patch = kMargin + kCornerRadius;
    const float scale = radius / kCornerRadius;
    const float outset = kMargin * scale;
    const float corner = patch * scale;
    const float xs[4] = {rect.x - outset, rect.x - outset + corner, rect.xMax() + outset - corner,
                         rect.xMax() + outset};
    const float ys[4] = {rect.y - outset, rect.y - outset + corner, rect.yMax() + outset - corner,
                         rect.yMax() + outset};
    const float us[4] = {U(0), U(patch), U(kHalf - patch), U(kHalf)};
    const float vs[4] = {V(0), V(patch), V(kHalf - patch), V(kHalf)};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            batcher.AddRect(
                texture_, {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, color, clip);
        }
    }
}

void ShapeAtlas::DrawCircle(DrawBatcher& batcher, Vec2 center, float radius, Color color,
                            const DrawBatcher::Clip& clip) const {
    if (radius <= 0) return;
    const float half = radius * (kHalf / 2.0f) / kCircleRadius;
    batcher.AddRect(texture_, {center.x - half, center.y - half, half * 2, half * 2},
                    {U(kHalf), V(0), U(kHalf), V(kHalf)}, color, clip);
}

}  // namespace tv
