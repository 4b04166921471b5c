#include "layout/editor/EditorGrids.h"

#include <cstdint>
#include <vector>

#include "creation/DrawManager.h"
#include "creation/DrawPixel.h"
#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/world/SpriteRenderer.h"

namespace tv {

namespace {

constexpr int kTexels = 4;

GameObject* Grid(World& world, const char* name) {
    GameObject* grid = world.Create(name);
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
    editor.grid16x16 = Grid(world, "grid16x16");
    editor.grid32x32 = Grid(world, "grid32x32");
    editor.grid64x64 = Grid(world, "grid64x64");
}

}  // namespace tv
