#pragma once
// A list of level tiles: three columns of MenuStyle::Tile cells, filled row by row, as tall as
// its rows. The all-levels list, the new levels and both My Work lists are such grids.
#include <string_view>

namespace tv {

class GameObject;

class TileGrid {
public:
    static GameObject* Build(GameObject* parent, std::string_view name);
};

}  // namespace tv
