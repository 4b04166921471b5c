/*
 * Tracks a press and turns it, with the interactable state, into a tint. A press is accepted while
 * the control is interactable, and an up event, a cancel or disabling ends it through
 * PressChanged(false).
 */
#include "engine/ui/Selectable.h"

#include "engine/core/DrawStamp.h"
#include "engine/ui/CanvasGroup.h"

namespace tv {

std::uint64_t Selectable::DrawStampValue() const {
    DrawStamp stamp;
    stamp.Add(interactable).Add(colors.normal).Add(colors.pressed).Add(colors.disabled);
    stamp.Add(pressed_);
    return stamp.Value();
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Color Selectable::StateTint() const {
    if (!IsInteractable()) return colors.disabled;
    return pressed_ ? colors.pressed : colors.normal;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    PressChanged(true);
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // Interactability is not checked here, so a control switched off in mid-press still gets its
    // release.
    if (!pressed_) return;
    pressed_ = false;
    PressChanged(false);
}

void Selectable::OnPointerCancel(const PointerEventData& e) {
    OnPointerUp(e);
}

void Selectable::OnDisable() {
    if (pressed_) {
        pressed_ = false;
        PressChanged(false);
    }
}

}  // namespace tv
