/*
 * Keeps a value inside its range and mirrors it in the fill and handle anchors. Pointer input
 * becomes a fraction of the track, then a value, and ends in Set like the other setters.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace tv {

float Slider::Clean(float v) const {
    // std::clamp needs ordered limits, so a reversed range is sorted first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    v = Clean(v);
    // The visuals are refreshed even for an equal value, since the limits may have changed.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    // Listeners run last and so find the new value already stored.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue + (maxValue - minValue) * Clamp01(t));
}

void Slider::Start() {
    // Fits the initial value to the limits without notifying.
    Set(value_, false);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    // Fill and handle are anchored by fractions of their parents, so they follow any resize.
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = t;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin.x = t;
        handle->anchorMax.x = t;
    }
}

void Slider::SetFromScreen(Vec2 screen) {
    RectTransform* track = trackRect.Get();
    if (!track) track = gameObject()->GetComponent<RectTransform>();
    if (!track) return;
    const Rect r = track->GetRect();
    if (r.w <= 0) return;
    const Vec2 local = track->gameObject()->InverseTransformPoint(screen);
    // On a track from -100 with width 200, a local x of 50 gives 0.75; points beyond the ends are
    // clamped.
    SetNormalizedValue((local.x - r.x) / r.w);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromScreen(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (IsInteractable()) SetFromScreen(e.position);
}

}  // namespace tv
