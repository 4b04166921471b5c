#pragma once
// A control that runs its onClick listeners when tapped: pressed and released over it. While
// pressed it shrinks to 95 % and darkens; when not interactable it is faded and ignores taps.
#include "engine/core/Math.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace tv {

class Button : public ComponentT<Button, Selectable> {
public:
    UiEvent<> onClick;
    float pressedScale = 0.95f;

    void OnPointerClick(const PointerEventData&) override;
    void Update() override;
    void OnDisable() override;

protected:
    void PressChanged(bool pressed) override;

private:
    // Press feedback scales from the scale the button had when pressed and gives back exactly
    // that; if something else changes the scale meanwhile, the feedback lets go of it.
    Vec3 restScale_{1, 1, 1};
    Vec3 lastWritten_{1, 1, 1};
    float pressAmount_ = 0;  // 0 = at rest, 1 = fully pressed
    bool animating_ = false;
};

}  // namespace tv
