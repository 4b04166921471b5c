/*
 * Draws the cell pictures by evaluating a signed distance, negative inside a shape, at each texel
 * centre. Sheet passes the result of Distance to Texel, which turns it into colour and coverage.
 * Uv repeats Sheet's layout arithmetic, so the two must change together. Incircle searches the
 * same distances, so a change of outline moves its result too.
 */
#include "layout/CellShapeArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/ConvexDistance.h"

namespace tv {

namespace {

// Round shapes keep a hair of gap to their neighbours, so a filled board of them reads as
// separate pieces; the square fills its cell edge to edge.
const std::array<Vec2, 3> kTriangle{Vec2{0.5f, 0.05f}, Vec2{0.03f, 0.93f}, Vec2{0.97f, 0.93f}};

const std::array<Vec2, 6>& Hexagon() {
    static const std::array<Vec2, 6> v = [] {
        std::array<Vec2, 6> out;
        for (int i = 0; i < 6; ++i) {
            const float a = (90.0f + 60.0f * float(i)) * 3.14159265f / 180.0f;  // pointy top
            // Subtracting the sine puts the first corner at the top, (0.5, 0.02), since y runs
            // down here.
            out[std::size_t(i)] = {0.5f + 0.48f * std::cos(a), 0.5f - 0.48f * std::sin(a)};
        }
        return out;
    }();
    return v;
}

// Straight colour of transparent texels too: linear filtering then fades alpha only.
Rgba8 Texel(int picture, float d, float texel) {
    const auto byte = [](float v) {
        return std::uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255));
    };
    // Dividing by texel turns sides into texels: d = 0 gives half coverage, and half a texel
    // either way gives full or none.
    const float inside = std::clamp(0.5f - d / texel, 0.0f, 1.0f);  // one texel of soft edge
    if (picture < 4) return {255, 255, 255, byte(inside)};
    if (picture < 8) {
        // Negative only between the edge and kBorder inside it: d = -0.02 gives -0.02, but d =
        // -0.1 gives 0.055, outside the band.
        const float band = std::max(d, -d - CellShapeArt::kBorder);
        return {255, 255, 255, byte(std::clamp(0.5f - band / texel, 0.0f, 1.0f))};
    }
    const float core = std::clamp(0.5f - (d + CellShapeArt::kRim) / texel, 0.0f, 1.0f);
    const std::uint8_t shade = byte(CellShapeArt::kRimShade + (1 - CellShapeArt::kRimShade) * core);
    return {shade, shade, shade, byte(inside)};
}

}  // namespace

float CellShapeArt::Distance(int shape, Vec2 p) {
    switch (shape) {
        case 0:
            // The outermost texel centres lie half a texel inside, so the square's edge texels
            // stay fully opaque.
            return std::max(std::abs(p.x - 0.5f), std::abs(p.y - 0.5f)) - 0.5f;
        case 1:
            return (p - Vec2{0.5f, 0.5f}).Length() - 0.48f;
        case 2:
            return ConvexDistance(kTriangle, p);
        default:
            return ConvexDistance(Hexagon(), p);
    }
}

Rect CellShapeArt::Uv(int index, int side) {
    const int cell = side + 2 * kPad;
    const float w = float(cell * kColumns), h = float(cell * kRows);
    // For index 5 and side 16, cells are 20 texels, column and row are 1, and x is 22 / 80 =
    // 0.275.
    const int col = index % kColumns, row = index / kColumns;
    return {float(col * cell + kPad) / w, float(row * cell + kPad) / h, float(side) / w,
            float(side) / h};
}

Bitmap CellShapeArt::Sheet(int side) {
    const int cell = side + 2 * kPad;
    Bitmap sheet(cell * kColumns, cell * kRows);
    const float texel = 1.0f / float(side);
    for (int picture = 0; picture < kColumns * kRows; ++picture) {
        const int left = (picture % kColumns) * cell, top = (picture / kColumns) * cell;
        for (int y = 0; y < cell; ++y) {
            for (int x = 0; x < cell; ++x) {
                // The padding repeats the nearest edge texel.
                const float sx = (std::clamp(x - kPad, 0, side - 1) + 0.5f) * texel;
                const float sy = (std::clamp(y - kPad, 0, side - 1) + 0.5f) * texel;
                sheet.SetPixel(left + x, top + y,
                               Texel(picture, Distance(picture % 4, {sx, sy}), texel));
            }
        }
    }
    return sheet;
}

CellShapeArt::Inside CellShapeArt::Incircle(int shape) {
    constexpr int kSteps = 100;
    Inside best;
    for (int y = 0; y <= kSteps; ++y)
        for (int x = 0; x <= kSteps; ++x) {
            const Vec2 p{float(x) / kSteps, float(y) / kSteps};
            const float inside = -Distance(shape, p) - kBorder;
            // The strict comparison keeps the first of equal points; y is flipped because Distance
            // measures it downwards. The square gives 0.5 - 0.045 = 0.455 at its centre.
            if (inside > best.radius) best = {{p.x, 1 - p.y}, inside};
        }
    return best;
}

}  // namespace tv
