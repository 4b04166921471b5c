/*
 * Turns the signed distance to a shape's edge into alpha and fills one texture, faces in the top
 * row and outlines below. A cell number holds both choices: its remainder by 4 picks the shape,
 * and 4 or more means the outline. CellUv must cut out the same squares that GeneratePixels fills.
 */
#include "engine/assets/ShapeSprites.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ConvexDistance.h"

namespace tv {
namespace {

constexpr float kCenter = ShapeSprites::kSide * 0.5f;

const std::array<Vec2, 3>& Triangle() {
    static const std::array<Vec2, 3> v{Vec2{kCenter, 3}, Vec2{2, 59}, Vec2{62, 59}};
    return v;
}

const std::array<Vec2, 6>& Hexagon() {
    static const std::array<Vec2, 6> v = [] {
        std::array<Vec2, 6> out;
        const float r = kCenter - 1;
        for (int i = 0; i < 6; ++i) {
            const float a = (90.0f + 60.0f * float(i)) * 3.14159265358979f / 180.0f;  // pointy top
            // Picture y grows downward, hence the minus: i = 0 is 90 degrees and gives the top
            // point (32, 1).
            out[std::size_t(i)] = {kCenter + r * std::cos(a), kCenter - r * std::sin(a)};
        }
        return out;
    }();
    return v;
}

float FaceDistance(int shape, Vec2 p) {
    switch (shape) {
        case 0:
            // The square fills its whole picture: an outermost pixel centre at 0.5 gives -0.5,
            // which is full coverage.
            return std::max(std::abs(p.x - kCenter), std::abs(p.y - kCenter)) - kCenter;
        case 1:
            return (p - Vec2{kCenter, kCenter}).Length() - (kCenter - 1);
        case 2:
            return ConvexDistance(Triangle(), p);
        default:
            return ConvexDistance(Hexagon(), p);
    }
}

}  // namespace

const std::array<ShapeSprites::Entry, 12>& ShapeSprites::Entries() {
    static const std::array<Entry, 12> entries{{
        {"CellSquare", 0},
        {"CellCircle", 1},
        {"CellTriangle", 2},
        {"CellPolygon", 3},
        {"CellSquareBorder", 4},
        {"CellCircleBorder", 5},
        {"CellTriangleBorder", 6},
        {"CellPolygonBorder", 7},
        {"Particle", 0},
        {"ParticleCircle", 1},
        {"ParticleTriangle", 2},
        {"ParticlePolygon", 3},
    }};
    return entries;
}

float ShapeSprites::Coverage(int cell, Vec2 p) {
    const float d = FaceDistance(cell % 4, p);
    // An outline is the band of the face within kBorderThickness of its edge.
    const float band = cell >= 4 ? std::max(d, -d - kBorderThickness) : d;
    // Alpha falls from 1 to 0 across one pixel centred on the edge. With an outline 3.2 thick, d =
    // -1 gives band -1 and alpha 1, while d = -5 gives band 1.8 and alpha 0.
    return std::clamp(0.5f - band, 0.0f, 1.0f);
}

Rect ShapeSprites::CellUv(int cell) {
    const int col = cell % kColumns, row = cell / kColumns;
    // Cell 5 is column 1, row 1, so its picture starts at pixel (70, 70) of 272 x 136.
    return {float(col * kCell + kPad) / kWidth, float(row * kCell + kPad) / kHeight,
            float(kSide) / kWidth, float(kSide) / kHeight};
}

std::vector<std::uint8_t> ShapeSprites::GeneratePixels() {
    // Colour stays white even where alpha is 0, so linear filtering adds no dark fringe.
    std::vector<std::uint8_t> rgba(std::size_t(kWidth) * kHeight * 4, 255);
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
        const int left = (cell % kColumns) * kCell, top = (cell / kColumns) * kCell;
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                // Padding repeats the nearest edge pixel (clamp to the picture).
                const float sx = std::clamp(float(x - kPad), 0.0f, float(kSide - 1)) + 0.5f;
                const float sy = std::clamp(float(y - kPad), 0.0f, float(kSide - 1)) + 0.5f;
                const float c = Coverage(cell, {sx, sy});
                rgba[(std::size_t(top + y) * kWidth + std::size_t(left + x)) * 4 + 3] =
                    std::uint8_t(std::lround(c * 255.0f));
            }
        }
    }
    return rgba;
}

}  // namespace tv
