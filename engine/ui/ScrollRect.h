#pragma once
// A scroll view: drags past the event system's threshold move `content` inside `viewport`
// (the object's own rectangle when empty), along the enabled axes. Clamped stops at the edges,
// Elastic lets the content be pulled past them and springs back, Unrestricted has no edges.
// Released with inertia, the content glides on and slows by decelerationRate per second. The
// mouse wheel scrolls by scrollSensitivity canvas units a notch. A disabled scroll view ignores
// drags and the wheel. The viewport is clipped (a RectMask is added to it when missing).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace tv {

class ScrollRect : public BehaviourT<ScrollRect>, public PointerHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 60;     // canvas units per wheel notch
    Vec2 velocity;                    // canvas units per second

    // 0..1 per axis: (0, 0) shows the bottom-left of the content, (1, 1) the top-right.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging_; }

    bool TakesDrag() const override;
    bool TakesScroll() const override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    RectTransform* ViewRect() const;
    // How far the content must move (per axis, canvas units) to sit inside its limits after
    // moving by `delta`; zero when it does.
    Vec2 CalculateOffset(Vec2 delta) const;

private:
    struct Bounds {
        Vec2 min, max;
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;  // in the viewport's local units
    void SetContentPosition(Vec2 anchored);
    Vec2 ScreenToView(Vec2 screen) const;
    static float RubberDelta(float overStretching, float viewSize);

    bool dragging_ = false;
    Vec2 pointerStartLocal_;
    Vec2 contentStart_;
    Vec2 prevPosition_;
};

}  // namespace tv
