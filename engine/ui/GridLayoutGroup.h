#pragma once
// Children in cells of one size, filled row by row from the top-left. With FixedColumnCount
// the grid has constraintCount columns; Flexible fits as many columns as the width allows.
// The block of cells is aligned in the padded rectangle by childAlignment.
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

    // Columns for `childCount` children at the group's current width.
    int ColumnCount(int childCount) const;

protected:
    void StampFields(DrawStamp& stamp) const override;
};

}  // namespace tv
