/*
 * Adds this frame's share of the turn and wraps the angle, which therefore stays within one full
 * turn.
 */
#include "calendar/DownloadSpinner.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace tv {

void DownloadSpinner::Update() {
    GameObject* self = gameObject();
    const float turned = self->LocalRotation() + degreesPerSecond * Time::UnscaledDeltaTime();
    self->SetLocalRotation(std::fmod(turned, 360.0f));
}

}  // namespace tv
