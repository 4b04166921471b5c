/*
 * Measures a group's children and places them in a row or column, one axis at a time. Preferred
 * adds up sizes along the line and takes the largest across it; Arrange uses the same ChildSize,
 * so measuring and placing agree on each child's size. Both collect the children afresh into the
 * shared children_ list, so neither depends on the other having filled it.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/core/DrawStamp.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace tv {

void LinearLayoutGroup::StampFields(DrawStamp& stamp) const {
    stamp.Add(spacing).Add(childControlWidth).Add(childControlHeight);
    stamp.Add(childForceExpandWidth).Add(childForceExpandHeight);
}

float LinearLayoutGroup::ChildSize(RectTransform* child, int axis, bool control) const {
    if (control) return LayoutRebuilder::PreferredSize(child, axis);
    const Rect r = child->GetRect();
    return axis == 0 ? r.w : r.h;
}

float LinearLayoutGroup::ChildFlexible(RectTransform* child, int axis, bool forceExpand) const {
    const float flexible = LayoutRebuilder::FlexibleSize(child, axis);
    // Forcing only raises a weight to at least 1: a child with 0 joins in, one with 3 still takes
    // three times as much.
    return forceExpand ? std::max(flexible, 1.0f) : flexible;
}

float LinearLayoutGroup::Preferred(int axis) {
    CollectChildren(children_);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    // A column (vertical_ true) runs along axis 1, a row along axis 0.
    const bool along = (axis == 1) == vertical_;
    float size = 0;
    for (RectTransform* child : children_) {
        const float s = ChildSize(child, axis, control);
        size = along ? size + s : std::max(size, s);
    }
    // Three children 10 apart add 20. The empty test keeps the unsigned size() - 1 from wrapping
    // round.
    if (along && !children_.empty()) size += spacing * float(children_.size() - 1);
    return size + (axis == 0 ? padding.Horizontal() : padding.Vertical());
}

void LinearLayoutGroup::Arrange(int axis) {
    CollectChildren(children_);
    if (children_.empty()) return;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float start = axis == 0 ? padding.left : padding.top;
    const float inner = GroupSize(axis) - (axis == 0 ? padding.Horizontal() : padding.Vertical());
    const float align = AlignmentOnAxis(axis);

    if ((axis == 1) != vertical_) {
        // Across the row: each child on its own, aligned in the padded height (or width).
        for (RectTransform* child : children_) {
            float size = ChildSize(child, axis, control);
            // A controlled child fills the inner size if it is forced or flexible, otherwise it is
            // capped at it. An uncontrolled child keeps its size and may stick out.
            if (control)
                size = (expand || ChildFlexible(child, axis, false) > 0) ? inner
                                                                         : std::min(size, inner);
            SetChildAlongAxis(child, axis, start + (inner - size) * align, size);
        }
        return;
    }

    float total = spacing * float(children_.size() - 1), flexTotal = 0;
    for (RectTransform* child : children_) {
        total += ChildSize(child, axis, control);
        flexTotal += ChildFlexible(child, axis, expand);
    }
    // Negative when the children don't fit: nothing shrinks, and the run starts at the padding and
    // overflows the far end.
    const float spare = inner - total;
    float pos = start;
    // Spare room nobody takes moves the whole run by the alignment.
    if (spare > 0 && flexTotal == 0) pos += spare * align;
    for (RectTransform* child : children_) {
        const float size = ChildSize(child, axis, control);
        float slot = size;
        // With 90 spare and weights 1 and 2, the slots grow by 30 and 60.
        if (spare > 0 && flexTotal > 0)
            slot += spare * ChildFlexible(child, axis, expand) / flexTotal;
        // Control stretches the child over its slot; without it the child keeps its size and is
        // aligned inside the slot.
        if (control)
            SetChildAlongAxis(child, axis, pos, slot);
        else
            SetChildAlongAxis(child, axis, pos + (slot - size) * align, size);
        pos += slot + spacing;
    }
}

}  // namespace tv
