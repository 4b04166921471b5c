#pragma once
// The splash screen's behaviour: shown once at every launch, it clears the review counter of
// this run, waits a second of game time while the artwork plays, then loads the main screen
// in the background; the main screen replaces the splash as soon as it is built. A reload of
// the main screen never comes back here, so the counter is cleared once per launch.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Screens.h"

namespace tv {

class mySplash : public BehaviourT<mySplash> {
public:
    // Scaled time: while the game's time stands still (focus lost), so does the splash.
    static constexpr float kShowSeconds = 1;

    // The two pictures of the artwork; they are the layout's to animate.
    ObjRef Leave1, Leave2;
    // The running load of the main screen, once it has started.
    std::shared_ptr<AsyncLoad> loadingOperation;

    void Awake() override { SetReceivesUpdate(false); }
    void Start() override;

private:
    Task LoadMainScreen();
};

}  // namespace tv
