#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DrawStamp.h"
#include "engine/ui/RectTransform.h"

namespace tv {

void GridLayoutGroup::StampFields(DrawStamp& stamp) const {
    stamp.Add(cellSize).Add(spacing).Add(constraint).Add(constraintCount);
}

int GridLayoutGroup::ColumnCount(int childCount) const {
    if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
    const float inner = GroupSize(0) - padding.Horizontal();
    // A hair of slack so that an exact fit is not lost to rounding.
    const int fit = int(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    return std::clamp(fit, 1, std::max(1, childCount));
}

float GridLayoutGroup::PreferredWidth() {
    ChildrenOfThisPass();
    const int n = int(children_.size());
    int columns = constraint == Constraint::FixedColumnCount
                      ? std::max(1, constraintCount)
                      : std::max(1, int(std::ceil(std::sqrt(float(n)))));
    columns = std::min(columns, std::max(n, 1));
    return padding.Horizontal() + columns * cellSize.x + (columns - 1) * spacing.x;
}

float GridLayoutGroup::PreferredHeight() {
    ChildrenOfThisPass();
    const int n = int(children_.size());
    if (n == 0) return padding.Vertical();
    const int columns = ColumnCount(n);
    const int rows = (n + columns - 1) / columns;
    return padding.Vertical() + rows * cellSize.y + (rows - 1) * spacing.y;
}

void GridLayoutGroup::SetLayoutHorizontal() {
    ChildrenOfThisPass();
    const int n = int(children_.size());
    if (n == 0) return;
    const int columns = ColumnCount(n);
    const int used = std::min(columns, n);
    const float block = used * cellSize.x + (used - 1) * spacing.x;
    const float inner = GroupSize(0) - padding.Horizontal();
    const float start = padding.left + (inner - block) * AlignmentOnAxis(0);
    for (int i = 0; i < n; ++i)
        SetChildAlongAxis(children_[i], 0, start + (i % columns) * (cellSize.x + spacing.x),
                          cellSize.x);
}

void GridLayoutGroup::SetLayoutVertical() {
    ChildrenOfThisPass();
    const int n = int(children_.size());
    if (n == 0) return;
    const int columns = ColumnCount(n);
    const int rows = (n + columns - 1) / columns;
    const float block = rows * cellSize.y + (rows - 1) * spacing.y;
    const float inner = GroupSize(1) - padding.Vertical();
    const float start = padding.top + (inner - block) * AlignmentOnAxis(1);
    for (int i = 0; i < n; ++i)
        SetChildAlongAxis(children_[i], 1, start + (i / columns) * (cellSize.y + spacing.y),
                          cellSize.y);
}

}  // namespace tv
