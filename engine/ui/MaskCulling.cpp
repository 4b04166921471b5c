/*
 * Works out which part of a list its masks leave visible. Clips are narrowed from mask to mask in
 * screen pixels, and entries are tested against them there. For a group that finds entries by
 * area, the clip is converted to the group's local units.
 */
#include "engine/ui/MaskCulling.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace tv {

std::optional<Rect> MaskCulling::ClipOf(const GameObject& obj, const std::optional<Rect>& above) {
    if (!obj.GetComponent<RectMask>()) return above;
    const auto* rt = obj.GetComponent<RectTransform>();
    if (!rt) return above;
    Rect r = rt->ScreenRect();
    if (above) r = Rect::Intersect(*above, r);
    // An intersection with a negative size becomes an empty clip here.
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
    // An entry from x = 0 to 100 grows to 150 on the right, so a clip starting at 160 misses it;
    // one starting at exactly 150 does not.
    return r.xMax() + growX < clip.x || r.x - growX > clip.xMax() || r.yMax() + growY < clip.y ||
           r.y - growY > clip.yMax();
}

Rect MaskCulling::LocalArea(const GameObject& obj, const Rect& clip) {
    const Affine inverse = obj.WorldMatrix().Inverse();
    const Vec2 corners[] = {
        inverse.Apply(Vec2{clip.x, clip.y}), inverse.Apply(Vec2{clip.x, clip.yMax()}),
        inverse.Apply(Vec2{clip.xMax(), clip.y}), inverse.Apply(Vec2{clip.xMax(), clip.yMax()})};
    // Rotation or a negative scale can reorder the corners, so the box is taken over all four.
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace tv
