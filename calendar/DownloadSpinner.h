#pragma once
// Turns its object steadily while it is shown: the download indicator of the event preview,
// so the player sees that a picture is on its way. Real time, so a paused game still spins.
#include "engine/core/Behaviour.h"

namespace tv {

class DownloadSpinner : public BehaviourT<DownloadSpinner> {
public:
    float degreesPerSecond = -300;  // clockwise

    void Update() override;
};

}  // namespace tv
