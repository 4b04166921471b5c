#pragma once
// The board's cell shapes and burst pieces as sprites, made from CellShapeArt and kept in the
// asset registry by name. A face or border sprite is one world unit (one cell) at every level
// of its chain: kTopSide texels for a cell close up (and for the shape buttons), then halves
// down to kBottomSide, and drawers take the level that fits what they draw (Sprite::ForPixels),
// so the shapes stay sharp from a zoomed-out board to a cell filling half the screen. All
// shapes of one level share a texture, so a board of any shape draws in one run of quads.
#include <string>
#include <string_view>

namespace tv {

struct Sprite;

class CellShapeSprites {
public:
    static constexpr int kTopSide = 256;
    static constexpr int kBottomSide = 16;
    static constexpr int kBurstSide = 64;  // burst pieces are small on the screen

    static std::string FaceName(int shape);    // "Layout/CellSquare", ...
    static std::string BorderName(int shape);  // "Layout/CellSquareBorder", ...
    static std::string BurstName(int shape);   // "Layout/BurstSquare", ...

    // Makes the sprites once per render device (the pictures once per process).
    static void Register();
    static const Sprite* Face(int shape);
    static const Sprite* Border(int shape);
    static const Sprite* Burst(int shape);
};

}  // namespace tv
