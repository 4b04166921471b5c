#pragma once
// The four power-ups of the play screen, their help panel, the hint and the power drawer.
// Explosion, magic and auto fill wait for the next tap once armed, and at most one power is
// armed at a time; the timer fill fills the cells that were open when it started, one every
// 0.1 s, until it is stopped. The power buttons carry the tag "PowerUpButtons"; the first child
// of each is its armed marker, one of allActivePowers.
//   board/PowerUps.cpp     arming and disarming, what a fill uses up
//   board/TimerFill.cpp    the timer fill and its frame step
//   board/PowerHelp.cpp    the help panel's buttons, the hint and its camera move
//   board/PowerDrawer.cpp  the drawer's open and close
#include <string_view>
#include <vector>

#include "common/Installed.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/TweenSpec.h"

namespace tv {

class Behaviour;
class GameObject;
class Pixel;
class PlayControls;
class PlayState;
class Toggle;

class PowerUps : public Installed<PowerUps> {
public:
    static constexpr float kTimerFillStep = 0.1f;  // seconds between the timer's cells
    static constexpr float kDrawerButtonDelay = 0.2f;

    // `host` runs the delayed calls (shared by name with the shapes drawer); the controls and
    // the play state belong to the same owner and outlive this.
    PowerUps(Behaviour& host, PlayControls& controls, const PlayState& play)
        : host_(&host), controls_(&controls), play_(&play) {}

    bool _PowerExplosionFill = false, _PowerMagicFill = false, _PowerAutoFill = false,
         _PowerTimerFill = false;
    std::vector<ObjRef> allActivePowers;
    std::vector<Ref<Pixel>> uncoloredPixels;  // the timer fill's work list
    int fillIndex = 0;
    float fillDelayTime = 0;
    float _powerTimer = 10;  // held at 10 while the timer fill runs: it never runs down
    // The help panel, its four pages and its don't-show-again switch.
    ObjRef TutorialsSeparatePanel, TutExp, TutMagic, TutAuto, TutTimer;
    Ref<Toggle> TutorialsDontShowAgainToggle;
    ObjRef HintAnim;           // the hint marker's template, tagged "HintAnim"
    TweenSpec PixelPulseAnim;  // the pulse the hint gives the hinted cell's number
    bool helpMover = false;
    Vec3 helpTarget;  // where the help camera move takes the camera (world, z = -10)
    // The drawer's two tweens, played under their own names on the drawer's buttons.
    TweenSpec PowerUpOpen, PowerUpClose;
    // Which of its two tweens the drawer was last given; None once it has closed.
    enum class DrawerController { None, Open, Close };
    DrawerController powerUpsController = DrawerController::None;

    void btnEnableExplosionFillPower();
    void btnEnableMagicFillPower();
    void btnEnableAutoFillPower();
    void EnableTimerFill();
    // The timer fill's stop button: a click, then StopTimerFill.
    void DisableTimerFill();
    // Ends the timer fill and hides the frames it put on the unselected entries, silently (the
    // level's completion stops it too, and that is no button press).
    void StopTimerFill();
    void DisarmPowers();
    // A cell was filled, right or wrong: an armed auto fill is used up.
    void ConsumeAutoFill();
    // Called by the explosion and magic operations once they have filled.
    void ExplosionPowerUsed();
    void MagicPowerUsed();

    void btnEnableHelp();
    void UseTutorial();
    void CancelUseTutorial();
    void ShowTimerTutorial();
    // The player dragged the board: the help camera move gives way.
    void StopHelpMove() { helpMover = false; }

    void btnTogglePowerUps();
    bool PowerDrawerOpen() const { return powerUpsController == DrawerController::Open; }
    // Closes an open drawer (the level flow's collapse of the two drawers).
    void CollapsePowerDrawer();
    // After the drawer's close: its controller goes and the shapes button shows again.
    void showShapesButton();

    // The frame step's two parts: a cell of the timer fill, the hint's camera move.
    void TimerFillStep();
    void HelpMoveStep();

private:
    enum class Power { Explosion, Magic, Auto, Timer };
    void ArmPower(Power power, std::string_view dontShowKey, const ObjRef& page);
    void ShowArmedMarker(Power power);
    void SettleDrawerButtons();
    // The board keeps clear of the open drawer's column; null: the drawer is shut.
    void KeepBoardClear(GameObject* drawer);
    void HideTutorialPages();
    void HideMarkers();

    Behaviour* host_;
    PlayControls* controls_;
    const PlayState* play_;
};

}  // namespace tv
