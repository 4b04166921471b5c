#include "layout/menu/TileGrid.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "layout/menu/MenuStyle.h"

namespace tv {

namespace {

// What is left of the reference width once the columns and the gaps between them are placed.
constexpr float kSideMargin =
    (Canvas::kReferenceResolution.x - MenuStyle::Columns * MenuStyle::Tile.x -
     (MenuStyle::Columns - 1) * MenuStyle::TileGap) /
    2;

}  // namespace

GameObject* TileGrid::Build(GameObject* parent, std::string_view name) {
    RectTransform* rt = Ui::Object(parent, name);
    auto* grid = rt->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = MenuStyle::Tile;
    grid->spacing = {MenuStyle::TileGap, MenuStyle::TileGap};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = MenuStyle::Columns;
    grid->childAlignment = TextAnchor::UpperLeft;
    grid->padding = {kSideMargin, kSideMargin, 24, 48};
    return rt->gameObject();
}

}  // namespace tv
