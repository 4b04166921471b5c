#pragma once
// The procedural white shapes of board cells and particles, drawn into one texture: a square,
// a circle, an upward triangle and a hexagon, each also as an outline about 5 % of the side
// thick. Edges are anti-aliased from a signed distance; each 64-pixel cell is surrounded by a
// copy of its own edge pixels, so linear sampling never pulls in a neighbour and squares tile
// without seams.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace tv {

class ShapeSprites {
public:
    static constexpr int kSide = 64;  // pixels of one shape, and its pixels per world unit
    static constexpr int kPad = 2;
    static constexpr int kCell = kSide + 2 * kPad;
    static constexpr int kColumns = 4, kRows = 2;
    static constexpr int kWidth = kCell * kColumns, kHeight = kCell * kRows;
    static constexpr float kBorderThickness = kSide * 0.05f;

    struct Entry {
        std::string_view name;
        int cell;  // which picture of the texture: 0-3 faces, 4-7 outlines
    };
    static const std::array<Entry, 12>& Entries();

    // RGBA pixels of the whole texture, top row first: white with coverage in alpha.
    static std::vector<std::uint8_t> GeneratePixels();
    // The normalised rectangle of a cell's 64 x 64 picture inside the texture.
    static Rect CellUv(int cell);
    // Coverage 0..1 of one shape picture at a point of its 64 x 64 square (y down).
    static float Coverage(int cell, Vec2 p);
};

}  // namespace tv
