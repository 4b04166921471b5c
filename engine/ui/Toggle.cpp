/*
 * Keeps an on/off value and slides its look towards it. The setters store the value first and then
 * call ShowState, which switches the graphic and runs Update to recolour the track and move the
 * knob; Update goes on easing in later frames. Listeners are called last, so they read the new
 * value.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Easing.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"

namespace tv {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    // Before the first frame (a screen restoring its settings) the switch jumps; later it
    // slides.
    ShowState(!HasStarted() || !IsActiveAndEnabled());
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Start() {
    ShowState(true);
}

void Toggle::ShowState(bool snap) {
    if (GameObject* g = graphic.Get()) g->SetActive(isOn_);
    if (snap) knobT_ = isOn_ ? 1.0f : 0.0f;
    Update();
}

void Toggle::Update() {
    const float target = isOn_ ? 1.0f : 0.0f;
    const float step = Time::UnscaledDeltaTime() / Theme::QuickEase;
    // Clamped at the target and stepped from the current place, so a tap in mid-slide turns the
    // knob back without a jump; a full slide takes 0.2 s.
    knobT_ = knobT_ < target ? std::min(target, knobT_ + step) : std::max(target, knobT_ - step);
    const float eased = Easing::Apply(Ease::InOutQuad, knobT_);
    if (Graphic* t = track.Get()) t->color = Color::Lerp(offColor, onColor, eased);
    if (GameObject* k = knob.Get())
        if (auto* rt = k->GetComponent<RectTransform>())
            rt->anchoredPosition.x = knobOffX + (knobOnX - knobOffX) * eased;
}

}  // namespace tv
