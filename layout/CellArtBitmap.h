#pragma once
// A small picture drawn the way the board draws a picture: one rounded cell per character of
// a text grid, with a gap between cells, so artwork built from it sits among the board's own
// cells without a seam in style. Anti-aliased; '.' (or any character without a colour) is
// left transparent.
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/Bitmap.h"

namespace tv {

class CellArtBitmap {
public:
    struct Style {
        int pitch = 64;     // texels from one cell to the next
        int cell = 56;      // texels a cell's side
        float radius = 14;  // texels of a cell's corner
    };
    using Palette = std::function<std::optional<Rgba8>(char)>;

    // Rows top first, all of one width. The picture ends where its last cell ends.
    static Bitmap Make(std::span<const std::string_view> rows, const Palette& colourOf,
                       Style style);
};

}  // namespace tv
