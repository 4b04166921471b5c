/*
 * Draws three ring shapes side by side into one sheet, then registers a sprite for each third of
 * it under that shape's name. Get copies a sprite out of the registry, so Register must have run
 * first.
 */
#include "layout/LayoutSprites.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "layout/CellShapeSprites.h"
#include "layout/RingBitmap.h"

namespace tv {

namespace {

constexpr int kSide = 192;  // texels a shape: sharp up to an entry drawn at this many pixels

struct Shape {
    const char* name;
    float thickness;  // 1: a full disc
};
constexpr Shape kShapes[] = {
    {LayoutSprites::kRingThin, 0.09f},
    {LayoutSprites::kRingThick, 0.2f},
    {LayoutSprites::kDisc, 1},
};
constexpr int kCount = int(std::size(kShapes));

}  // namespace

void LayoutSprites::Register() {
    CellShapeSprites::Register();
    Bitmap sheet(kSide * kCount, kSide);
    for (int i = 0; i < kCount; ++i) {
        Bitmap shape = RingBitmap::Make(kSide, kShapes[i].thickness);
        // Copied row by row because a sheet row is three shapes wide: shape i begins i
        // shape-widths into it.
        for (int y = 0; y < kSide; ++y)
            std::copy_n(shape.Data() + y * shape.Stride(), shape.Stride(),
                        sheet.Data() + y * sheet.Stride() + i * shape.Stride());
    }
    const Sprite* whole = Assets::SpriteFromImage("Layout/Shapes", sheet.Width(), sheet.Height(),
                                                  sheet.Bytes(), Filter::Linear);
    for (int i = 0; i < kCount; ++i) {
        Sprite part = *whole;
        part.name = kShapes[i].name;
        // Start and extent as fractions of the sheet: the disc, i = 2, starts at 2/3 and spans
        // 1/3.
        part.uv = {float(i) / kCount, 0, 1.0f / kCount, 1};
        part.pixelSize = {kSide, kSide};
        Assets::RegisterSprite(kShapes[i].name, part);
    }
}

Sprite LayoutSprites::Get(const char* name) {
    return *Assets::Sprite(name);
}

}  // namespace tv
