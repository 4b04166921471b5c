#pragma once
// The editor's three grids (16, 32 and 64 cells a side, hidden, centred on the origin, their
// cells made when one first opens) and the empty cell they are made from: a perfectly square
// white sprite at scale 0.95 with a DrawPixel, so the gaps show the editor's backdrop as the
// empty-cell pattern, and faint lines between the cells drawn over them by a sprite on the
// grid itself (the only renderer the grid's TileLayer does not hold).
namespace tv {

class GameObject;
class World;
class DrawManager;

class EditorGrids {
public:
    static constexpr const char* kCellSprite = "EditorCell";
    static void Build(World& world, GameObject* templates, DrawManager& editor);
};

}  // namespace tv
