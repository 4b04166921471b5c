#pragma once
// Base of the layout groups: places the active children of its object (those without
// LayoutElement::ignoreLayout) inside its rectangle less the padding. Children are anchored to
// the group's top-left corner while the group controls them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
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
    // The children the group places, in sibling order; answers how many active children were
    // left out (LayoutElement::ignoreLayout).
    std::size_t CollectChildren(std::vector<RectTransform*>& out) const;

    // Children [first, last) in the order the group places them.
    struct Span {
        static constexpr std::size_t kAll = ~std::size_t(0);
        std::size_t first = 0, last = 0;
    };
    // The children of the last pass whose rectangles, grown by half their size on every side
    // (the mask culling's margin, MaskCulling.h), can meet `area` (the group's local units): a
    // superset, never missing one. A group whose cells are regular (a grid) answers from its
    // rows without visiting a child; this answer is all of them.
    virtual Span ChildrenNear(const Rect& area) const;
    // The children the last pass placed (ChildrenOfThisPass), or nullptr when that list may
    // be stale: an object has changed parent or place among its siblings, gained or lost a
    // component or been switched on or off since, or some active children are left out of the
    // layout (they are placed by no one and need a walk of all children).
    const std::vector<RectTransform*>* PlacedChildren() const;
    // False when the last placement along `axis` (0 = x, 1 = y) wrote the same places as the
    // one before it to every child outside `nearEntries`: a long list's far entries need no visit.
    virtual bool PlacedAll(int axis) const {
        (void)axis;
        return true;
    }
    // The entries the layout pass last visited along a list below a mask (it sets this): the
    // ones it may have left shown, and the ones a group placing only near entries places.
    Span nearEntries;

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
    // The pass children_ was filled in, the object versions then (GameObject) and how many
    // active children it left out; a copy (a cloned group) starts unfilled, as its children
    // are not the original's.
    struct FilledIn {
        unsigned pass = 0;
        std::uint64_t structure = 0, siblings = 0;
        std::size_t leftOut = 0;
        FilledIn() = default;
        FilledIn(const FilledIn&) {}
        FilledIn& operator=(const FilledIn&) {
            pass = 0;
            structure = siblings = 0;
            leftOut = 0;
            return *this;
        }
    };
    FilledIn filled_;
};

}  // namespace tv
