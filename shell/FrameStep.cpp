// GameManager: the frame step, every frame, in this order:
//   1 the update check           the prompt, once per run, when the published build differs
//   2 the new-levels badge       shown on the menu while the new-levels list holds a level
//   3 the multi-touch scroll lock  no list scrolls while two or more fingers are down
//   4 the photo density slider   its value, truncated, is the pixelation's density
//   5 the timer fill             one cell every 0.1 s while the timer power runs
//   6 the help camera move       the camera glides in on the cell the help power picked
//   7 the back key               closes the overlay on top, else back from the board or out
//                                of the app from the menu (shell/BackKey.h)
//   8 downloaded levels          the all-levels list laid out once for the buttons of the
//                                downloads that finished this frame
#include <algorithm>

#include "board/PanZoom.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/world/Camera.h"
#include "shell/BackKey.h"
#include "shell/GameManager.h"

#include "board/PowerUps.h"
#include "common/ScreenFader.h"
#include "creation/PhotoMode.h"
#include "library/ServerLevelButtons.h"

namespace tv {

void GameManager::Update() {
    checkForUpdate();
    NewLevelsBadgeStep();
    ScrollLockStep();
    photo_->DensityStep();
    powers_->TimerFillStep();
    powers_->HelpMoveStep();
    BackKeyStep();
    ServerLevelButtons::LayOutIfPending();
}

void GameManager::NewLevelsBadgeStep() {
    if (!IsShown(MainMenu)) return;
    const GameObject* fresh = NewLevelsContainer.Get();
    const bool any = fresh && fresh->ChildCount() > 0;
    if (any)
        SetShown(NewAvailIco, true);
    else if (IsShown(NewAvailIco))
        SetShown(NewAvailIco, false);
}

void GameManager::ScrollLockStep() {
    // A finger lifted this frame is still reported, as ended; it no longer holds anything.
    int down = 0;
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const TouchPhase phase = Input::GetTouch(i).phase;
        down += phase != TouchPhase::Ended && phase != TouchPhase::Canceled;
    }
    scrollLock_.Step(gameObject()->GetWorld(), down);
}

void GameManager::BackKeyStep() {
    if (Input::GetKeyDown(Key::Escape)) BackKey::Press(*this);
}

}  // namespace tv
