#pragma once
// The rectangle of a UI object inside its parent's rectangle: anchors (fractions of the parent
// rectangle), a pivot (fraction of its own), the pivot's offset from the anchors, and the size
// beyond the anchors. Y points up and units are canvas units. The layout pass turns these into
// the object's local position, so a UI object's world position is its screen position in pixels
// (bottom-left origin).
//
// Game code may also move a UI object with GameObject::SetLocalPosition: the next layout pass
// takes the new position into anchoredPosition instead of overwriting it.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tv {

class RectTransform : public ComponentT<RectTransform> {
public:
    enum class Axis { Horizontal, Vertical };

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // Lower-left and upper-right corners relative to the anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);

    // Size along one axis kept whatever the anchors' spread is.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // The rectangle in local units, relative to the pivot. Uses the parent's rectangle from the
    // last layout pass (or the screen for a canvas root).
    Rect GetRect() const;
    Vec2 Size() const { return {GetRect().w, GetRect().h}; }
    // Corners in world space (screen pixels, bottom-left origin): bottom-left, top-left,
    // top-right, bottom-right.
    std::array<Vec2, 4> GetWorldCorners() const;
    // The screen-pixel bounding box of the world corners, bottom-left origin.
    Rect ScreenRect() const;
    // True if a screen point (bottom-left pixels) lies inside the rotated rectangle.
    bool ContainsScreenPoint(Vec2 screen) const;

    // Watched (DrawWatch): writing anchors, pivot, position or size draws the next frame.
    bool WatchesDrawnFields() const override { return true; }
    std::uint64_t DrawStampValue() const override;

    // The parent's RectTransform, or null at a canvas root or outside any canvas.
    RectTransform* ParentRect() const;

    // Where the anchors put the pivot in the parent's local units, from the current values
    // (the transform catches up at the next layout pass).
    Vec2 AnchoredLocalPosition() const;
    // Places the object: local position from anchors, pivot and the parent's rectangle. Called
    // by the layout pass parents-first; a lone call uses the parent's current rectangle.
    void ApplyToTransform();
    // Sets the rectangle directly (a canvas root sizes itself to the screen).
    void SetRootRect(Vec2 size);

    // Preferred size per axis, computed once per layout pass by LayoutRebuilder.
    struct PreferredCache {
        unsigned pass[2] = {0, 0};
        float size[2] = {0, 0};
    };
    PreferredCache preferredCache;
    // The last height pass left this list entry's insides alone (MaskCulling.h).
    bool layoutCulled = false;

private:
    friend class LayoutRebuilder;
    // While frozen, GetRect answers the rectangle it had when frozen (see LayoutRebuilder).
    void FreezeRect() {
        frozenRect_ = GetRect();
        frozen_ = true;
    }
    void ThawRect() { frozen_ = false; }

    Vec2 ParentSize() const;
    Rect frozenRect_;
    bool frozen_ = false;
    // ParentRect's answer, good while the object structure keeps this version.
    mutable RectTransform* parent_ = nullptr;
    mutable std::uint64_t parentVersion_ = 0;
    bool placed_ = false;
    Vec2 lastLocal_;  // the local position the last pass wrote
    bool isRoot_ = false;
    Vec2 rootSize_;
};

}  // namespace tv
