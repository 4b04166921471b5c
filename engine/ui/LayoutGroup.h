#pragma once
// Base of the layout groups: places the active children of its object (those without
// LayoutElement::ignoreLayout) inside its rectangle less the padding. Children are anchored to
// the group's top-left corner while the group controls them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace tv {

class DrawStamp;
class RectTransform;

class LayoutGroup : public Component, public LayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The size the group wants for its children, padding included (canvas units).
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight() = 0;

    RectTransform* rectTransform() const;
    // The children the group places, in sibling order.
    void CollectChildren(std::vector<RectTransform*>& out) const;

    // The group's fields are layout inputs written directly: the world watches them.
    bool WatchesDrawnFields() const override { return true; }
    std::uint64_t DrawStampValue() const override;

protected:
    // Mixes in the fields a kind of group adds (spacing, cell size, ...).
    virtual void StampFields(DrawStamp&) const {}
    // Places a child with its top-left `inset` from the group's top-left along one axis.
    static void SetChildAlongAxis(RectTransform* child, int axis, float inset, float size);
    // Size of the group's rectangle along an axis (0 = x, 1 = y).
    float GroupSize(int axis) const;
    // Where leftover room along an axis puts the children (0 = start, 1 = end).
    float AlignmentOnAxis(int axis) const;

    // children_ filled by CollectChildren once per layout pass (the pass sizes and places a
    // group up to four times; a list of ten thousand entries would be walked each time).
    const std::vector<RectTransform*>& ChildrenOfThisPass();

    std::vector<RectTransform*> children_;  // scratch, refilled every pass

private:
    // The pass children_ was filled in; a copy (a cloned group) starts unfilled, as its
    // children are not the original's.
    struct FilledIn {
        unsigned pass = 0;
        FilledIn() = default;
        FilledIn(const FilledIn&) {}
        FilledIn& operator=(const FilledIn&) {
            pass = 0;
            return *this;
        }
    };
    FilledIn filled_;
};

}  // namespace tv
