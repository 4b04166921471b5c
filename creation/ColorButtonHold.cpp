/*
 * Adds up frame time while the button is pressed and asks for the deletion once per press; fired_
 * blocks repeats until the button is released.
 */
#include "creation/ColorButtonHold.h"

#include "creation/DrawManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace tv {

void ColorButtonHold::Update() {
    const Button* button = GetComponent<Button>();
    if (!button || !button->IsPressed()) {
        held_ = 0;
        fired_ = false;
        return;
    }
    held_ += Time::DeltaTime();
    if (fired_ || held_ < kHoldSeconds) return;
    fired_ = true;
    if (DrawManager* dm = DrawManager::Instance) {
        dm->pressedColorButton = ObjRef(gameObject());
        dm->DeleteColor();
    }
}

}  // namespace tv
