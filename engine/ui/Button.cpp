#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace tv {
namespace {

constexpr float kPressSeconds = 0.08f;  // to full press and back: quick, but visible

}  // namespace

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Button::PressChanged(bool pressed) {
    GameObject* go = gameObject();
    if (pressed) {
        // Start from where the button stands now, unless the feedback itself put it there.
        if (!animating_ || go->LocalScale() != lastWritten_) restScale_ = go->LocalScale();
        animating_ = true;
        lastWritten_ = go->LocalScale();
    }
}

void Button::Update() {
    if (!animating_) return;
    GameObject* go = gameObject();
    if (go->LocalScale() != lastWritten_) {
        // Someone else scaled the button (a tween, game code): leave the scale to them.
        animating_ = false;
        pressAmount_ = 0;
        return;
    }
    const float step = Time::UnscaledDeltaTime() / kPressSeconds;
    pressAmount_ = std::clamp(pressAmount_ + (IsPressed() ? step : -step), 0.0f, 1.0f);
    const float k = 1 + (pressedScale - 1) * pressAmount_;
    const Vec3 scale{restScale_.x * k, restScale_.y * k, restScale_.z};
    go->SetLocalScale(scale);
    lastWritten_ = scale;
    if (pressAmount_ == 0 && !IsPressed()) animating_ = false;
}

void Button::OnDisable() {
    Selectable::OnDisable();
    if (animating_ && gameObject()->LocalScale() == lastWritten_)
        gameObject()->SetLocalScale(restScale_);
    animating_ = false;
    pressAmount_ = 0;
}

}  // namespace tv
