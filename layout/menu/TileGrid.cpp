/*
 * Builds an empty grid object for level tiles, with side padding worked out so that the columns
 * sit centred in the canvas's reference width, and puts a TileShelf on the same object as the
 * layout.
 */
#include "layout/menu/TileGrid.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "layout/menu/MenuStyle.h"
#include "library/TileShelf.h"

namespace tv {

GameObject* TileGrid::Build(GameObject* parent, std::string_view name) {
    return Build(parent, name, MenuStyle::Tile, MenuStyle::Columns);
}

// There is one gap fewer than there are columns: two columns leave the reference width less two
// cells and one gap, and each side gets half of that. Cells too wide for the reference width would
// make the margin negative.
GameObject* TileGrid::Build(GameObject* parent, std::string_view name, Vec2 cell, int columns) {
    // What is left of the reference width once the columns and the gaps between them are
    // placed, shared by the two sides.
    const float sideMargin = (Canvas::kReferenceResolution.x - float(columns) * cell.x -
                              float(columns - 1) * MenuStyle::TileGap) /
                             2;
    RectTransform* rt = Ui::Object(parent, name);
    auto* grid = rt->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = {MenuStyle::TileGap, MenuStyle::TileGap};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->childAlignment = TextAnchor::UpperLeft;
    grid->padding = {sideMargin, sideMargin, 24, 48};
    rt->gameObject()->AddComponent<TileShelf>();
    return rt->gameObject();
}

}  // namespace tv
