#pragma once
// Children in cells of one size, filled row by row from the top-left. With FixedColumnCount
// the grid has constraintCount columns; Flexible fits as many columns as the width allows.
// The block of cells is aligned in the padded rectangle by childAlignment.
//
// A long grid below a mask (a library of thousands of tiles) costs each frame what its rows
// near the mask cost: its regular rows say which children meet a rectangle without visiting
// them (ChildrenNear), and a pass whose inputs (the children, the cells, the group's
// rectangle) are those of the pass before places only the entries near the mask, as every
// other one already stands where it would be put again.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace tv {

class GridLayoutGroup : public ComponentT<GridLayoutGroup, LayoutGroup> {
public:
    enum class Constraint { Flexible, FixedColumnCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    float PreferredWidth() override;
    float PreferredHeight() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    Span ChildrenNear(const Rect& area) const override;
    bool PlacedAll(int axis) const override { return placedAll_[axis]; }

    // Columns for `childCount` children at the group's current width.
    int ColumnCount(int childCount) const;

protected:
    void StampFields(DrawStamp& stamp) const override;

private:
    // What a placement along `axis` depends on: the children, the cells and the group's
    // rectangle (the children's positions are relative to it).
    std::uint64_t PlacementStamp(int axis, int columns, float start) const;
    // Places the children with their places along `axis` as f(index); all of them when the
    // placement's inputs changed, else only the near ones.
    template <class Inset>
    void Place(int axis, int columns, float start, float size, Inset inset);

    // The last placement, which ChildrenNear reads: columns, the first cell's insets
    // from the group's left and top edges.
    int columns_ = 0;
    float startX_ = 0, startY_ = 0;
    bool placedX_ = false, placedY_ = false;
    std::uint64_t stamp_[2] = {0, 0};
    bool placedAll_[2] = {true, true};
};

}  // namespace tv
