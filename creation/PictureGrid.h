#pragma once
// A picture brought down to a board's grid: `longSide` cells on its longer side, the other side
// in proportion (at least one cell), each cell the average of the pixels it covers. Averages are
// taken in linear light and weighted by alpha, so a cell half red and half green is the colour
// the eye sees from afar, and a transparent pixel lends a cell no colour. A cell less than half
// covered by opaque pixels stays transparent (no cell on the board); every other cell is
// opaque. A picture smaller than the grid is enlarged: each of its pixels covers whole cells.
#include "platform/Bitmap.h"

namespace tv {

class PictureGrid {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };
    static Size SizeFor(int width, int height, int longSide);
    static Bitmap Downscale(const Bitmap& picture, int longSide);
};

}  // namespace tv
