/*
 * Works out the clip rectangle that masks leave and tests children's screen rectangles against it,
 * keeping no state between calls.
 */
#include "engine/ui/MaskCulling.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace tv {

std::optional<Rect> MaskCulling::ClipOf(const GameObject& obj, const std::optional<Rect>& above) {
    // An object lacking a mask or a RectTransform passes on the clip from above unchanged.
    if (!obj.GetComponent<RectMask>()) return above;
    const auto* rt = obj.GetComponent<RectTransform>();
    if (!rt) return above;
    Rect r = rt->ScreenRect();
    if (above) r = Rect::Intersect(*above, r);
    // Rectangles that don't overlap end as an empty clip, not as a negative size.
    if (r.w < 0) r.w = 0;
    if (r.h < 0) r.h = 0;
    return r;
}

bool MaskCulling::CullsChildren(const GameObject& parent) {
    return parent.GetComponent<LayoutGroup>() != nullptr;
}

bool MaskCulling::Outside(const RectTransform& rt, const Rect& clip) {
    const Rect r = rt.ScreenRect();
    const float growX = r.w * 0.5f, growY = r.h * 0.5f;
    // A 100-wide entry starting 50 past the right edge is kept; at 51 it is outside.
    return r.xMax() + growX < clip.x || r.x - growX > clip.xMax() || r.yMax() + growY < clip.y ||
           r.y - growY > clip.yMax();
}

}  // namespace tv
