#include "layout/editor/EditorGrids.h"

#include <cstdint>
#include <string>
#include <vector>

#include "creation/DrawManager.h"
#include "creation/DrawPixel.h"
#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/world/SpriteRenderer.h"

namespace tv {

namespace {

constexpr int kTexels = 4;

constexpr std::uint8_t kLineAlpha = 30;

// Faint lines between the cells, drawn over them: where cells are a dozen pixels or less the
// 5 % gaps between empty cells get lost in the pixel grid, and the lines keep the pattern
// visible at every size. The save hides them. `k` texels a cell: about 3 screen pixels a line
// on a phone's 1080 pixels, whatever the grid.
const Sprite* LinesSprite(int side, int k) {
    const int n = side * k + 1;
    std::vector<std::uint8_t> rgba(size_t(n) * size_t(n) * 4, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (x % k == 0 || y % k == 0)
                rgba[(size_t(y) * size_t(n) + size_t(x)) * 4 + 3] = kLineAlpha;
    return Assets::SpriteFromImage("EditorGridLines" + std::to_string(side), n, n, rgba,
                                   Filter::Nearest, float(k));
}

GameObject* Grid(World& world, const char* name, int side, int k) {
    GameObject* grid = world.Create(name);
    auto* lines = grid->AddComponent<SpriteRenderer>();
    lines->sprite = LinesSprite(side, k);
    lines->sortingOrder = 1;  // over the cells, under the paint bursts
    grid->SetActive(false);
    return grid;
}

}  // namespace

void EditorGrids::Build(World& world, GameObject* templates, DrawManager& editor) {
    // The board's cell sprite has rounded corners; painted editor cells must join seamlessly.
    const std::vector<std::uint8_t> white(kTexels * kTexels * 4, 255);
    const Sprite* square =
        Assets::SpriteFromImage(kCellSprite, kTexels, kTexels, white, Filter::Nearest, kTexels);
    GameObject* cell = world.Create("DrawPixel", templates);
    auto* face = cell->AddComponent<SpriteRenderer>();
    face->sprite = square;
    face->color = Color::White();
    cell->SetLocalScale({DrawPixel::kEmptyScale, DrawPixel::kEmptyScale, DrawPixel::kEmptyScale});
    cell->AddComponent<DrawPixel>();
    editor.CellTemplate = cell;
    editor.grid16x16 = Grid(world, "grid16x16", 16, 16);
    editor.grid32x32 = Grid(world, "grid32x32", 32, 8);
    editor.grid64x64 = Grid(world, "grid64x64", 64, 4);
}

}  // namespace tv
