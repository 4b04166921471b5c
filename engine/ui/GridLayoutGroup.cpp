/*
 * Lays children out in equal cells, row by row, one axis per pass. Both passes derive the column
 * count from the settings and the group's width, align the block of cells inside the padding, and
 * hand Place a function from child index to inset. Place compares a stamp of its inputs with the
 * last one to decide between placing every child and only those near the mask. The passes also
 * record the columns and first insets, from which ChildrenNear computes a range of entries, so it
 * needs both passes to have run.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/DrawStamp.h"
#include "engine/ui/RectTransform.h"

namespace tv {

void GridLayoutGroup::StampFields(DrawStamp& stamp) const {
    stamp.Add(cellSize).Add(spacing).Add(constraint).Add(constraintCount);
}

int GridLayoutGroup::ColumnCount(int childCount) const {
    if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
    // n columns need n cells but only n - 1 gaps, so one spacing is added before dividing. With
    // 320 inside the padding, cells of 100 and spacing 10, 330 / 110 gives 3; without it the
    // result would be 2.
    const float inner = GroupSize(0) - padding.Horizontal();
    // A hair of slack so that an exact fit is not lost to rounding.
    const int fit = int(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    return std::clamp(fit, 1, std::max(1, childCount));
}

float GridLayoutGroup::PreferredWidth() {
    ChildrenOfThisPass();
    const int n = int(children_.size());
    // Flexible ignores the current width here and asks for a roughly square grid: 10 children give
    // 4 columns.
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
    // The row count follows from the group's current width, so under Flexible the width must be
    // settled before this is asked.
    const int columns = ColumnCount(n);
    const int rows = (n + columns - 1) / columns;
    return padding.Vertical() + rows * cellSize.y + (rows - 1) * spacing.y;
}

std::uint64_t GridLayoutGroup::PlacementStamp(int axis, int columns, float start) const {
    DrawStamp stamp;
    const RectTransform* rt = rectTransform();
    stamp.Add(axis).Add(columns).Add(start).Add(cellSize).Add(spacing);
    stamp.Add(rt ? rt->GetRect() : Rect{});
    // The bytes of the list itself are stamped, so adding, removing or reordering children forces
    // a full placement.
    stamp.Add(std::string_view(reinterpret_cast<const char*>(children_.data()),
                               children_.size() * sizeof(children_[0])));
    return stamp.Value();
}

template <class Inset>
void GridLayoutGroup::Place(int axis, int columns, float start, float size, Inset inset) {
    const std::size_t n = children_.size();
    const std::uint64_t stamp = PlacementStamp(axis, columns, start);
    placedAll_[axis] = stamp != stamp_[axis];
    stamp_[axis] = stamp;
    // Unchanged inputs: the entries far from the mask stand where they would be put again;
    // the near ones are placed anyway, as every entry is after a change.
    const Span span = placedAll_[axis]
                          ? Span{0, n}
                          : Span{std::min(nearEntries.first, n), std::min(nearEntries.last, n)};
    for (std::size_t i = span.first; i < span.last; ++i)
        SetChildAlongAxis(children_[i], axis, inset(int(i)), size);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    ChildrenOfThisPass();
    const int n = int(children_.size());
    placedX_ = false;
    if (n == 0) return;
    const int columns = ColumnCount(n);
    // Fewer children than columns are aligned as the shorter row they form: 2 children in 5
    // columns make a block 2 cells wide.
    const int used = std::min(columns, n);
    const float block = used * cellSize.x + (used - 1) * spacing.x;
    const float inner = GroupSize(0) - padding.Horizontal();
    const float start = padding.left + (inner - block) * AlignmentOnAxis(0);
    const float step = cellSize.x + spacing.x;
    Place(0, columns, start, cellSize.x, [&](int i) { return start + (i % columns) * step; });
    columns_ = columns;
    startX_ = start;
    placedX_ = true;
}

void GridLayoutGroup::SetLayoutVertical() {
    ChildrenOfThisPass();
    const int n = int(children_.size());
    placedY_ = false;
    if (n == 0) return;
    const int columns = ColumnCount(n);
    const int rows = (n + columns - 1) / columns;
    const float block = rows * cellSize.y + (rows - 1) * spacing.y;
    const float inner = GroupSize(1) - padding.Vertical();
    const float start = padding.top + (inner - block) * AlignmentOnAxis(1);
    const float step = cellSize.y + spacing.y;
    Place(1, columns, start, cellSize.y, [&](int i) { return start + (i / columns) * step; });
    columns_ = columns;
    startY_ = start;
    placedY_ = true;
}

LayoutGroup::Span GridLayoutGroup::ChildrenNear(const Rect& area) const {
    const std::size_t n = children_.size();
    const double step = double(cellSize.y) + spacing.y;
    const RectTransform* rt = rectTransform();
    if (!placedX_ || !placedY_ || columns_ < 1 || !(step > 0) || !rt) return {0, n};
    // Rows by their insets from the group's top edge; the area grows by a whole cell, more
    // than the culling's half, so that rounding never drops a row it keeps.
    const double top = rt->GetRect().yMax();
    const double low = top - area.yMax() - cellSize.y;
    const double high = top - area.y + cellSize.y;
    if (!(low <= high)) return {0, n};  // not a number
    const double rows = double((n + std::size_t(columns_) - 1) / std::size_t(columns_));
    // The first row whose far edge can reach the area, and below it one past the last. With cells
    // of 100, spacing 10, startY_ 0 and an area 500 to 800 below the top, low is 400 and high 900,
    // giving rows 2 to 8. Clamping happens in double, before the conversion to an unsigned index.
    const double first = std::clamp(std::floor((low - cellSize.y - startY_) / step), 0.0, rows);
    const double last = std::clamp(std::floor((high - startY_) / step) + 1, 0.0, rows);
    if (first >= last) return {0, 0};
    const std::size_t cols = std::size_t(columns_);
    // The last row may be partly filled, so the end is capped at the child count.
    return {std::size_t(first) * cols, std::min(n, std::size_t(last) * cols)};
}

}  // namespace tv
