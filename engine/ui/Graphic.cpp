/*
 * Combines the shared colour with the fields a derived graphic adds through StampFields, and
 * hit-tests against the object's rectangle; without a RectTransform nothing is hit.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace tv {

RectTransform* Graphic::rectTransform() const {
    return gameObject()->GetComponent<RectTransform>();
}

std::uint64_t Graphic::DrawStampValue() const {
    DrawStamp stamp;
    stamp.Add(color);
    StampFields(stamp);
    return stamp.Value();
}

bool Graphic::HitTest(Vec2 local) const {
    const RectTransform* rt = rectTransform();
    return rt && rt->GetRect().Contains(local);
}

}  // namespace tv
