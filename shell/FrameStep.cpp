// GameManager: the frame step, every frame, in this order:
//   the multi-touch scroll lock  no list scrolls while two or more fingers are down
//   the back key                 back from the board, or out of the app from the menu
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/GameManager.h"

namespace tv {

void GameManager::Update() {
    ScrollLockStep();
    BackKeyStep();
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
    if (!Input::GetKeyDown(Key::Escape)) return;
    if (IsShown(BackButton)) {
        // As for the on-screen back control: while the fader covers a level that is still
        // opening, leaving would let the opening build its board over the menu afterwards.
        if (!FaderIsUp()) callBackButton();
    } else if (IsShown(MainMenu) || IsShown(MyWorkPanel)) {
        Engine::Instance()->Quit(0);
    }
}

bool GameManager::FaderIsUp() const {
    GameObject* f = Fader.Get();
    if (!f || !f->ActiveInHierarchy()) return false;
    auto* group = f->GetComponent<CanvasGroup>();
    return group && group->alpha != 0;
}

}  // namespace tv
