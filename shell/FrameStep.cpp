// GameManager: the frame step, every frame, in this order:
//   1 the update check           (the remote configuration's checkForUpdate, once it exists)
//   2 the new-levels badge       shown on the menu while the new-levels list holds a level
//   3 the multi-touch scroll lock  no list scrolls while two or more fingers are down
//   4 the photo density slider   (the photo mode's, once it exists)
//   5 the timer fill             one cell every 0.1 s while the timer power runs
//   6 the help camera move       the camera glides in on the cell the help power picked
//   7 the back key               back from the board, or out of the app from the menu
#include <algorithm>

#include "board/PanZoom.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/world/Camera.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

constexpr float kHelpZoomRate = 10;  // per second, of the size left
constexpr float kHelpMoveRate = 5;   // per second, of the distance left
constexpr float kHelpArrived = 0.1f;

}  // namespace

void GameManager::Update() {
    // 1: the update check joins here with the remote configuration.
    NewLevelsBadgeStep();
    ScrollLockStep();
    // 4: the photo density slider joins here with the photo mode.
    TimerFillStep();
    HelpMoveStep();
    BackKeyStep();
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

void GameManager::HelpMoveStep() {
    if (!helpMover) return;
    PanZoom* board = PanZoom::Instance;
    Camera* cam = board ? board->GetComponent<Camera>() : nullptr;
    if (!cam) return;
    const float t = Time::DeltaTime();
    // In to the closest zoom, faster than the camera travels, so the target is seen close up
    // while the camera is still on its way.
    const float zoom = std::min(t * kHelpZoomRate, 1.0f);
    cam->orthographicSize += (board->zoomOutMin - cam->orthographicSize) * zoom;
    GameObject* o = cam->gameObject();
    const Vec3 at =
        Vec3::Lerp(o->LocalPosition(), helpTarget, std::clamp(t * kHelpMoveRate, 0.f, 1.f));
    o->SetLocalPosition(at);
    if (Vec3::Distance(at, helpTarget) >= kHelpArrived) return;
    helpMover = false;
    // The zoom-in glide started with the move would crawl on toward the closest zoom for a
    // while and, with the move over, pull the camera back home, away from the hinted cell. The
    // move has zoomed as far as the glide would: the glide ends here.
    if (board->_zoomMax) {
        cam->orthographicSize = board->zoomOutMin;
        board->_zoomMax = false;
        board->RecomputeTextOpacity();
    }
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
