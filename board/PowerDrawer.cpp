// PowerUps: the power drawer. Its buttons pop out of the drawer button one after another
// (PowerUpOpen) and shrink back into it (PowerUpClose). While it is open the shapes drawer's
// button is hidden; it comes back 0.2 s after the drawer closes, and the shapes drawer does the
// same for this one (showPowerButton), so at most one drawer is open.
#include "board/PlayControls.h"
#include "board/PlayState.h"
#include "board/PowerUps.h"
#include "engine/core/Behaviour.h"

#include "board/PanZoom.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweens.h"

namespace tv {

namespace {

constexpr const char* kPowerButtonsTag = "PowerUpButtons";
constexpr const char* kOpenTween = "PowerUpOpen";
constexpr const char* kCloseTween = "PowerUpClose";
constexpr float kStagger = 0.04f;  // seconds between one button's pop and the next

// The drawer's tween on each of its power buttons, the one nearest the drawer button first.
void PlayOnButtons(GameObject* drawer, const char* name, const TweenSpec& spec) {
    if (!drawer) return;
    int order = 0;
    for (GameObject* button : drawer->Children()) {
        if (button->Tag() != kPowerButtonsTag) continue;
        Tweens::RemoveAll(button);
        TweenSpec step = spec;
        step.delay += kStagger * float(order++);
        Tweens::Play(button, name, step);
    }
}

}  // namespace

void PowerUps::btnTogglePowerUps() {
    for (GameObject* button : host_->gameObject()->GetWorld().FindAllWithTag(kPowerButtonsTag)) {
        Tweens::RemoveAll(button);
        button->SetLocalRotation(0);
    }
    GameObject* drawer = controls_->PowerUpsCollapseAnimator.Get();
    if (powerUpsController == DrawerController::Open) {
        DisarmPowers();
        powerUpsController = DrawerController::Close;
        PlayOnButtons(drawer, kCloseTween, PowerUpClose);
        host_->Invoke("showShapesButton", kDrawerButtonDelay, [this] { showShapesButton(); });
        KeepBoardClear(nullptr);
        return;
    }
    host_->CancelInvoke("showShapesButton");
    host_->CancelInvoke("showPowerButton");
    powerUpsController = DrawerController::Open;
    PlayOnButtons(drawer, kOpenTween, PowerUpOpen);
    SetShown(controls_->ShapesButton, false);
    KeepBoardClear(drawer);
}

void PowerUps::KeepBoardClear(GameObject* drawer) {
    // The open column covers the board's left columns at the whole-board zoom: the board moves
    // over beside it, and back when it closes.
    const auto* column = drawer ? drawer->GetComponent<RectTransform>() : nullptr;
    const float right = column && drawer->ActiveInHierarchy() ? column->ScreenRect().xMax() : 0;
    PanZoom::Call(&PanZoom::KeepLeftClear, right);
}

void PowerUps::CollapsePowerDrawer() {
    if (powerUpsController != DrawerController::Open) return;
    powerUpsController = DrawerController::Close;
    PlayOnButtons(controls_->PowerUpsCollapseAnimator.Get(), kCloseTween, PowerUpClose);
    host_->Invoke("showShapesButton", kDrawerButtonDelay, [this] { showShapesButton(); });
    KeepBoardClear(nullptr);
}

void PowerUps::showShapesButton() {
    powerUpsController = DrawerController::None;
    // A drawer collapsed by the completion or by leaving the board: the shapes button stays
    // away with the other play controls (the zoom buttons show exactly while a board is played).
    if (play_->_levelCompleted || !IsShown(controls_->ZoomBtns)) return;
    SetShown(controls_->ShapesButton, true);
}

}  // namespace tv
