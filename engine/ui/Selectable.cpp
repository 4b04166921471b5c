/*
 * Turns interactability, press and hover into one tint: disabled wins over pressed, and pressed
 * over hovered. Pointer events and disabling change the press, and PressChanged runs only when a
 * press is accepted or a held one ends.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/DrawStamp.h"
#include "engine/ui/CanvasGroup.h"

namespace tv {

std::uint64_t Selectable::DrawStampValue() const {
    DrawStamp stamp;
    stamp.Add(interactable).Add(colors.normal).Add(colors.pressed).Add(colors.disabled);
    stamp.Add(pressed_).Add(hovered_).Add(colors.hovered);
    return stamp.Value();
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Color Selectable::StateTint() const {
    if (!IsInteractable()) return colors.disabled;
    if (pressed_) return colors.pressed;
    return hovered_ ? colors.hovered : colors.normal;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    PressChanged(true);
}

// Does not ask IsInteractable, so a control switched off in mid-press still gets its release.
void Selectable::OnPointerUp(const PointerEventData&) {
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
