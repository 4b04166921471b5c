#pragma once
// Base of everything a canvas draws: a colour, whether the pointer can hit it, and a paint
// step. Concrete graphics derive through ComponentT<Derived, Graphic>.
#include "engine/core/Component.h"
#include "engine/core/DrawStamp.h"
#include "engine/core/Math.h"

namespace tv {

class RectTransform;
class UiPainter;

class Graphic : public Component {
public:
    Color color = Color::White();
    // Only raycast targets take the pointer; a label on a button usually is not one.
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // Adds the graphic's quads to the painter (which applies transform, tint, alpha and clip).
    virtual void Paint(UiPainter& painter) = 0;
    // Whether a point in local units (relative to the pivot) hits the graphic; the rectangle
    // by default.
    virtual bool HitTest(Vec2 local) const;
    // The size the graphic would like in canvas units for layout; a negative axis means "no
    // preference".
    virtual Vec2 PreferredSize() const { return {-1, -1}; }

    // Graphics are watched (DrawWatch): `color` and each kind's own public fields are in the
    // stamp, so writing them draws the next frame.
    bool WatchesDrawnFields() const override { return true; }
    std::uint64_t DrawStampValue() const final;

protected:
    // Adds the fields this kind of graphic draws from; call the base class's first.
    virtual void StampFields(DrawStamp& stamp) const { (void)stamp; }
};

}  // namespace tv
