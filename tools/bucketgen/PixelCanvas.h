#pragma once
// A small indexed picture that the daily painters draw on: each pixel is a palette index or
// transparent. Finishing it turns it into the RGBA picture the game reads, with the rules that
// keep it playable as colour-by-number: at most kMaxColours colours, none so close to another
// that a player could not tell their cells apart.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelpng/LevelSource.h"

namespace tv {

using Rgb = std::array<std::uint8_t, 3>;

class PixelCanvas {
public:
    static constexpr int kTransparent = -1;
    static constexpr int kMaxColours = 12;
    // Colours nearer than this (straight RGB distance, 0..441) are one colour to a player.
    static constexpr int kMinDistance = 36;

    PixelCanvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The index of `colour`, added on first use.
    int Colour(Rgb colour);
    // Writes outside the picture are ignored, so painters can draw shapes that cross its edge.
    void Set(int x, int y, int index);
    int At(int x, int y) const;
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    void Fill(int index);
    void Rect(int x0, int y0, int x1, int y1, int index);  // both corners included
    void Disc(int cx, int cy, int radius, int index);
    // Rings every drawn shape with `index` on its transparent side (4-neighbours), the dark edge
    // that makes a small sprite read at a glance.
    void Outline(int index);
    static int DistanceSquared(const Rgb& a, const Rgb& b);

    // Transparent pixels carry white under alpha 0: a reader that drops alpha then gets white
    // cells, which count as filled, instead of a block of some accidental colour.
    LevelSource Finish(const std::string& name) const;

private:
    std::vector<int> MergedIndices() const;

    int width_, height_;
    std::vector<int> pixels_;
    std::vector<Rgb> palette_;
};

}  // namespace tv
