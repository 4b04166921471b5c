/*
 * Moves a content rectangle behind a view by drag, wheel, glide and spring-back. ViewBounds and
 * ContentBounds put both rectangles in the view's local units, and CalculateOffset compares them
 * to tell how far the content is out of its limits. Drag and wheel events set the position at
 * once, while Update moves it between drags and samples the velocity during them. Drags, the wheel
 * and Update all write through SetContentPosition, which leaves a disabled axis alone;
 * SetNormalizedPosition bypasses it.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/ui/RectMask.h"

namespace tv {
namespace {

float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// A critically damped spring toward `target`, as used for the elastic spring-back.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite when elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    // `exp` approximates e^-x without a call to exp. With smoothTime 0.1 and dt 0.016, omega is
    // 20, x is 0.32 and exp about 0.726; from rest, 100 units off target, one step leaves about
    // 95.9 and a velocity near -465.
    const float x = omega * dt;
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float result = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        // The result is set first, so the velocity comes out as 0 and the spring rests on the
        // target.
        result = target;
        velocity = (result - target) / dt;
    }
    return result;
}

}  // namespace

// At Start, not Awake: builders wire `viewport` after adding the component.
void ScrollRect::Start() {
    RectTransform* view = ViewRect();
    if (view && !view->gameObject()->GetComponent<RectMask>())
        view->gameObject()->AddComponent<RectMask>();
}

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject()->GetComponent<RectTransform>();
}

bool ScrollRect::TakesDrag() const {
    return IsActiveAndEnabled() && content;
}

bool ScrollRect::TakesScroll() const {
    return TakesDrag();
}

Vec2 ScrollRect::ScreenToView(Vec2 screen) const {
    return ViewRect()->gameObject()->InverseTransformPoint(screen);
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect r = ViewRect()->GetRect();
    return {{r.x, r.y}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    const Rect r = c->GetRect();
    Bounds b;
    if (c->ParentRect() == ViewRect()) {
        // From the rectangles themselves, not the transforms, which only catch up at the
        // layout pass: a drag and the spring-back in the same frame must agree.
        const Vec2 at = c->AnchoredLocalPosition();
        const Vec3 scale = c->gameObject()->LocalScale();
        b = {{at.x + r.x * scale.x, at.y + r.y * scale.y},
             {at.x + r.xMax() * scale.x, at.y + r.yMax() * scale.y}};
    } else {
        GameObject* view = ViewRect()->gameObject();
        // Starting from inverted extremes lets the first corner set both ends. All four corners
        // are needed, since under rotation any of them may be the outermost.
        b = {{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
             {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
        for (Vec2 corner :
             {Vec2{r.x, r.y}, Vec2{r.xMax(), r.yMax()}, Vec2{r.x, r.yMax()}, Vec2{r.xMax(), r.y}}) {
            const Vec2 p = view->InverseTransformPoint(c->gameObject()->TransformPoint(corner));
            b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
            b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
        }
    }
    // Content smaller than the view behaves as if it filled it, kept on its pivot's side: a
    // short list stays at the top instead of drifting.
    const Bounds view_ = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float size = At(b.max, axis) - At(b.min, axis);
        const float viewSize = At(view_.max, axis) - At(view_.min, axis);
        if (size >= viewSize) continue;
        // A list 100 tall in a view of 400 has an excess of 300. With pivot.y at 1 all of it goes
        // below the list, so its top edge stays the limit.
        const float excess = viewSize - size;
        const float pivot = At(c->pivot, axis);
        At(b.min, axis) -= excess * pivot;
        At(b.max, axis) += excess * (1 - pivot);
    }
    return b;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    const Bounds view = ViewBounds();
    const Bounds c = ContentBounds();
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        // A negative minOffset means a gap at the low edge, a positive maxOffset one at the high
        // edge. With the view at 0..400 and content at -500..400, a delta of 600 gives 100..1000
        // and an offset of -100. ContentBounds is at least as large as the view, so both gaps
        // cannot be open at once. The tolerance ignores rounding noise.
        const float minOffset = At(view.min, axis) - (At(c.min, axis) + At(delta, axis));
        const float maxOffset = At(view.max, axis) - (At(c.max, axis) + At(delta, axis));
        if (minOffset < -0.001f)
            At(offset, axis) = minOffset;
        else if (maxOffset > 0.001f)
            At(offset, axis) = maxOffset;
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    // The pull gets stiffer with distance and stays below viewSize: in a view of 400, stretching
    // by 100 shows about 48. The sign of the input is kept.
    if (viewSize <= 0) return 0;
    const float pulled = (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -pulled : pulled;
}

void ScrollRect::SetContentPosition(Vec2 anchored) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) anchored.x = c->anchoredPosition.x;
    if (!vertical) anchored.y = c->anchoredPosition.y;
    // An unchanged position skips the transform update.
    if (anchored == c->anchoredPosition) return;
    c->anchoredPosition = anchored;
    c->ApplyToTransform();
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    if (!TakesDrag()) return;
    // Dropping the old glide lets the release velocity build up from this drag alone.
    StopMovement();
    dragging_ = true;
    pointerStartLocal_ = ScreenToView(e.position);
    contentStart_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!dragging_ || !TakesDrag()) return;
    RectTransform* c = content.Get();
    // The position is worked out from the start of the drag, not from the last event, so the
    // rubber effect does not pile up over many events.
    Vec2 position = contentStart_ + (ScreenToView(e.position) - pointerStartLocal_);
    const Vec2 offset = CalculateOffset(position - c->anchoredPosition);
    // The content is first put back on its limit, then Elastic gives part of the pull back. With
    // an offset of -100 in a view of 400, it ends about 48 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Bounds view = ViewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (At(offset, axis) != 0)
                At(position, axis) -=
                    RubberDelta(At(offset, axis), At(view.max, axis) - At(view.min, axis));
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    // The velocity is kept, so Update can carry on with a glide.
    dragging_ = false;
}

void ScrollRect::OnScroll(const PointerEventData& e) {
    if (!TakesScroll()) return;
    // The event carries the wheel axis (notches x 0.1); a notch up shows what lies above.
    Vec2 delta{0, -e.scrollDelta * 10};
    // With horizontal scrolling alone, the vertical wheel drives x instead.
    if (horizontal && !vertical) delta = {delta.y, 0};
    Vec2 position = content->anchoredPosition + delta * scrollSensitivity;
    // Elastic is not limited here: the wheel may push content past the edge, and Update springs it
    // back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition);
    SetContentPosition(position);
}

void ScrollRect::Update() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::UnscaledDeltaTime();
    // A zero step would divide by zero in the velocity sample below.
    if (dt <= 0) return;
    const Vec2 offset = CalculateOffset({});
    // During a drag OnDrag owns the position, so neither spring nor glide runs.
    if (!dragging_ && (offset != Vec2{} || velocity != Vec2{})) {
        Vec2 position = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity, axis);
            // Each axis decides for itself, so one may spring back while the other glides.
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                At(position, axis) = SmoothDamp(
                    At(position, axis), At(position, axis) + At(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 1000 is 135 after one second, however many frames that took.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                At(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition);
        SetContentPosition(position);
    }
    if (dragging_ && inertia) {
        // Blending smooths out jitter: a frame of 0.016 s counts for 16 percent, and one of 0.1 s
        // or more replaces the old value. Holding the pointer still lets the velocity die away, so
        // a release after a pause does not fling.
        const Vec2 frameVelocity = (c->anchoredPosition - prevPosition_) / dt;
        velocity = Vec2::Lerp(velocity, frameVelocity, std::min(1.0f, dt * 10));
    }
    // Recorded outside drags too, so the first sample of a drag does not start from a stale
    // position.
    prevPosition_ = c->anchoredPosition;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    StopMovement();
}

Vec2 ScrollRect::normalizedPosition() const {
    Vec2 out;
    if (!content) return out;
    const Bounds view = ViewBounds();
    const Bounds c = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden =
            (At(c.max, axis) - At(c.min, axis)) - (At(view.max, axis) - At(view.min, axis));
        // With a view at 0..400 and content at -500..400, shown and hidden are both 500, giving 1,
        // the top. Content pulled past an edge reads below 0 or above 1.
        const float shown = At(view.min, axis) - At(c.min, axis);
        At(out, axis) = hidden > 0.001f ? shown / hidden : (shown > 0.001f ? 1.0f : 0.0f);
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Bounds view = ViewBounds();
    const Bounds b = ContentBounds();
    Vec2 anchored = c->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden =
            (At(b.max, axis) - At(b.min, axis)) - (At(view.max, axis) - At(view.min, axis));
        // The inverse of normalizedPosition: a `p` of 1 with 500 hidden puts the content's low
        // edge 500 below the view's. Content that fits has nothing hidden, so its widened bounds
        // are lined up with the view.
        const float wantedMin = At(view.min, axis) - At(p, axis) * std::max(0.0f, hidden);
        At(anchored, axis) += wantedMin - At(b.min, axis);
    }
    // Setting a position is not clamped by the axes the user may drag.
    c->anchoredPosition = anchored;
    c->ApplyToTransform();
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, normalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({normalizedPosition().x, y});
}

}  // namespace tv
