#pragma once
// The pictures of the four cell shapes ("Square", "Circle", "Triangle", "Polygon": a hexagon),
// drawn from their signed distance so every size is anti-aliased on its own rather than
// scaled from another. Twelve pictures per sheet, four to a row:
//   0-3   faces: white, coverage in alpha (the square fills its cell, so filled squares tile)
//   4-7   borders: the band of the face within kBorder of its edge
//   8-11  burst pieces: the face with a darker rim, so a piece tinted with a cell's colour
//         still shows against cells of that same colour
// Each picture is surrounded by kPad texels repeating its own edge, so linear sampling never
// reaches a neighbour.
#include "engine/core/Math.h"
#include "platform/Bitmap.h"

namespace tv {

class CellShapeArt {
public:
    static constexpr int kPad = 2;
    static constexpr int kColumns = 4, kRows = 3;
    static constexpr float kBorder = 0.045f;   // of the side
    static constexpr float kRim = 0.16f;       // of the side, a burst piece's darker band
    static constexpr float kRimShade = 0.42f;  // the rim's brightness before tinting

    // The sheet of all twelve pictures at `side` texels each.
    static Bitmap Sheet(int side);
    // Where picture `index` sits in a sheet of `side`, normalised (top-left origin).
    static Rect Uv(int index, int side);
    // Signed distance, in sides, from a point of the unit square (y down) to face `shape` (0-3).
    static float Distance(int shape, Vec2 p);
    // The widest circle inside face `shape` within its border: its centre (unit square, y up,
    // as a cell's local position) and radius, found over a fine grid of the cell. A cell's
    // number is centred there and sized to fit in it.
    struct Inside {
        Vec2 centre;
        float radius = 0;
    };
    static Inside Incircle(int shape);
};

}  // namespace tv
