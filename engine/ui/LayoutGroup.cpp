/*
 * Gathers the children a layout group places and turns insets and sizes into anchored positions
 * for them. The list is filled once per layout pass and stamped with the pass number and the
 * object versions. Later readers compare those versions to tell whether the list still holds,
 * without walking the children again.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/DrawStamp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace tv {

std::uint64_t LayoutGroup::DrawStampValue() const {
    DrawStamp stamp;
    stamp.Add(padding).Add(childAlignment);
    StampFields(stamp);
    return stamp.Value();
}

RectTransform* LayoutGroup::rectTransform() const {
    return gameObject()->GetComponent<RectTransform>();
}

std::size_t LayoutGroup::CollectChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    std::size_t leftOut = 0;
    for (GameObject* child : gameObject()->Children()) {
        auto* rt = child->GetComponent<RectTransform>();
        // An active child without a RectTransform counts as left out too; an inactive one is
        // neither listed nor counted.
        if (rt && LayoutRebuilder::TakesPartInLayout(rt))
            out.push_back(rt);
        else if (child->ActiveSelf())
            ++leftOut;
    }
    return leftOut;
}

const std::vector<RectTransform*>& LayoutGroup::ChildrenOfThisPass() {
    // Pass numbers start at 1 and an unfilled record holds 0, so the first call fills the list.
    if (filled_.pass != LayoutRebuilder::CurrentPass()) {
        filled_.leftOut = CollectChildren(children_);
        filled_.pass = LayoutRebuilder::CurrentPass();
        filled_.structure = GameObject::StructureVersion();
        filled_.siblings = GameObject::SiblingsVersion();
    }
    return children_;
}

const std::vector<RectTransform*>* LayoutGroup::PlacedChildren() const {
    const bool current = filled_.pass != 0 && filled_.structure == GameObject::StructureVersion() &&
                         filled_.siblings == GameObject::SiblingsVersion();
    return current && filled_.leftOut == 0 ? &children_ : nullptr;
}

LayoutGroup::Span LayoutGroup::ChildrenNear(const Rect&) const {
    return {0, children_.size()};
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float inset, float size) {
    if (axis == 0) {
        child->anchorMin.x = child->anchorMax.x = 0;
        child->sizeDelta.x = size;
        // The position is that of the pivot: inset 10, size 100 and pivot 0.5 give 60, which puts
        // the left edge at 10.
        child->anchoredPosition.x = inset + size * child->pivot.x;
    } else {
        // Insets run down from the top edge.
        child->anchorMin.y = child->anchorMax.y = 1;
        child->sizeDelta.y = size;
        // Pivot y counts from the bottom, hence 1 - pivot: inset 10, size 40 and pivot 0.25 give
        // -(10 + 30) = -40.
        child->anchoredPosition.y = -(inset + size * (1 - child->pivot.y));
    }
}

float LayoutGroup::GroupSize(int axis) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return 0;
    const Rect r = rt->GetRect();
    return axis == 0 ? r.w : r.h;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? AnchorFractionX(childAlignment) : AnchorFractionFromTop(childAlignment);
}

}  // namespace tv
