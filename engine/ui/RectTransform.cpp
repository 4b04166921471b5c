/*
 * Resolves anchors, pivot, offset and size into a rectangle and a local position. GetRect climbs
 * through the parents until it meets a root or a frozen rectangle, and the corner, screen and hit
 * tests build on its answer. ApplyToTransform writes the position to the object and remembers it,
 * so that the next call can tell a move made elsewhere from its own.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/DrawStamp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace tv {

std::uint64_t RectTransform::DrawStampValue() const {
    DrawStamp stamp;
    stamp.Add(anchorMin).Add(anchorMax).Add(pivot).Add(anchoredPosition).Add(sizeDelta);
    stamp.Add(isRoot_).Add(rootSize_);
    return stamp.Value();
}
namespace {

float& Along(Vec2& v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}

}  // namespace

Vec2 RectTransform::offsetMin() const {
    // At position 20 with size 100 and a centred pivot, the corners are at -30 and 70.
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 value) {
    // Moving this corner by 10 takes 10 off the size; shifting the position by 10 * (1 - pivot)
    // keeps the opposite corner still.
    const Vec2 offset = value - offsetMin();
    sizeDelta -= offset;
    anchoredPosition += Vec2{offset.x * (1 - pivot.x), offset.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMax(Vec2 value) {
    const Vec2 offset = value - offsetMax();
    sizeDelta += offset;
    anchoredPosition += Vec2{offset.x * pivot.x, offset.y * pivot.y};
}

RectTransform* RectTransform::ParentRect() const {
    if (isRoot_) return nullptr;
    // Every GetRect climbs to the canvas through here, many times a layout pass.
    if (parentVersion_ == GameObject::StructureVersion()) return parent_;
    // A null result is cached as well, until the structure version changes.
    GameObject* parent = gameObject() ? gameObject()->Parent() : nullptr;
    parent_ = parent ? parent->GetComponent<RectTransform>() : nullptr;
    parentVersion_ = GameObject::StructureVersion();
    return parent_;
}

Vec2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return {};
    const Rect r = parent->GetRect();
    return {r.w, r.h};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vec2 parent = ParentSize();
    Vec2 spread = anchorMax - anchorMin;
    // In a parent 400 wide, anchors at 0.25 and 0.75 already span 200, so a size of 300 needs a
    // sizeDelta of 100.
    Along(sizeDelta, axis) = size - Along(parent, axis) * Along(spread, axis);
}

Rect RectTransform::GetRect() const {
    // Comes before everything else, so changes to anchors, size or parent don't show until
    // ThawRect.
    if (frozen_) return frozenRect_;
    Vec2 size = rootSize_;
    if (!isRoot_) {
        // Without a parent this is zero and the size is sizeDelta alone.
        const Vec2 parent = ParentSize();
        size = {parent.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                parent.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
    const Rect r = GetRect();
    const GameObject* go = gameObject();
    return {go->TransformPoint({r.x, r.y}), go->TransformPoint({r.x, r.yMax()}),
            go->TransformPoint({r.xMax(), r.yMax()}), go->TransformPoint({r.xMax(), r.y})};
}

Rect RectTransform::ScreenRect() const {
    const auto corners = GetWorldCorners();
    // Rotation can make any corner the extreme one, so all four are compared.
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    return GetRect().Contains(gameObject()->InverseTransformPoint(screen));
}

Vec2 RectTransform::AnchoredLocalPosition() const {
    Rect parent;
    if (const RectTransform* p = ParentRect()) parent = p->GetRect();
    // The point between the anchors at the pivot's fraction. In a parent 400 wide with a centred
    // pivot, x starts at -200; anchors 0 to 1 and a pivot of 0.5 give 0.
    const Vec2 reference{
        parent.x + parent.w * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
        parent.y + parent.h * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
    return reference + anchoredPosition;
}

void RectTransform::ApplyToTransform() {
    GameObject* go = gameObject();
    if (!go || isRoot_) return;
    // If the last pass wrote 50, the object is now at 80 and the anchor reference is 40,
    // anchoredPosition becomes 40.
    const Vec3 local = go->LocalPosition();
    // Someone moved the object since the last pass (or moved it to another parent keeping its
    // place on screen): keep that position, as the anchored offset that gives it.
    if (placed_ && (local.x != lastLocal_.x || local.y != lastLocal_.y))
        anchoredPosition = Vec2{local.x, local.y} - (AnchoredLocalPosition() - anchoredPosition);
    // Computed after that adjustment, so a moved object stays where it was put.
    const Vec2 pos = AnchoredLocalPosition();
    if (pos.x != local.x || pos.y != local.y) go->SetLocalPosition({pos.x, pos.y, local.z});
    lastLocal_ = pos;
    // Until the first placement there is no earlier position to compare with, so the anchors
    // decide.
    placed_ = true;
}

void RectTransform::SetRootRect(Vec2 size) {
    // From here on the anchors and parent no longer count: ParentRect gives null and
    // ApplyToTransform leaves the object's position alone.
    isRoot_ = true;
    rootSize_ = size;
}

}  // namespace tv
