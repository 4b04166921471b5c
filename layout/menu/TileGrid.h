#pragma once
// A list of level tiles: three columns of MenuStyle::Tile cells, filled row by row, as tall as
// its rows. The all-levels list, the new levels, both My Work lists and the category pages
// are such grids; the categories page lays its larger tiles out the same way in two columns.
#include <string_view>

#include "engine/core/Math.h"

namespace tv {

class GameObject;

class TileGrid {
public:
    static GameObject* Build(GameObject* parent, std::string_view name);
    // The same with other cells, centred across the reference width.
    static GameObject* Build(GameObject* parent, std::string_view name, Vec2 cell, int columns);
};

}  // namespace tv
