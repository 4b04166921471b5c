#pragma once
// Base of the controls: interactable or not, pressed or not, and the look of each state. The
// state tint multiplies the colour of the control's whole subtree (background, label and icon),
// so a disabled button greys out as one piece.
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandler.h"

namespace tv {

class Selectable : public Behaviour, public PointerHandler {
public:
    struct ColorBlock {
        Color normal = Color::White();
        Color pressed{0.88f, 0.88f, 0.88f, 1};
        Color hovered{0.95f, 0.95f, 0.95f, 1};  // under a resting mouse pointer only
        Color disabled{1, 1, 1, 0.45f};
    };

    Selectable() = default;
    // A copy starts released: the press belonged to the original.
    Selectable(const Selectable& o)  // nor is a copy hovered
        : Behaviour(o), PointerHandler(o), interactable(o.interactable), colors(o.colors) {}
    // The event system marks the control under a resting mouse pointer (never from touch).
    void SetHovered(bool hovered) { hovered_ = hovered; }
    bool IsHovered() const { return hovered_; }

    bool interactable = true;
    ColorBlock colors;

    bool TakesPress() const override { return true; }
    // Interactable, active, and not switched off by a canvas group above.
    bool IsInteractable() const override;
    bool IsPressed() const { return pressed_; }
    // The tint for the current state, applied by the renderer to the subtree.
    Color StateTint() const;

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerCancel(const PointerEventData&) override;
    void OnDisable() override;
    // Watched (DrawWatch): the state tint comes from `interactable`, `colors` and the press.
    bool WatchesDrawnFields() const override { return true; }
    std::uint64_t DrawStampValue() const override;

protected:
    virtual void PressChanged(bool /*pressed*/) {}

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace tv
