// PowerUps: the power help panel and the hint.
//
// The help panel explains a power when it is armed, until the player switches it off for that
// power ("DSA_ExpPower", "DSA_MagicPower", "DSA_AutoPower" = 5); the timer's info button shows
// its page without the switch. It is a modal panel, so while it shows the board neither paints
// nor pans.
//
// The hint marks an unfilled cell of the selected number, pulses its number, and glides the
// camera in on the cell's middle; the next fill of any cell takes the marker and the pulse away.
#include "board/PlayControls.h"
#include "board/PlayState.h"
#include "board/PowerUps.h"
#include "engine/core/Behaviour.h"

#include <algorithm>

#include "board/ColorSwatch.h"
#include "board/Game.h"
#include "board/PanZoom.h"
#include "board/Pixel.h"
#include "common/LevelKeys.h"
#include "common/SoundFX.h"
#include "engine/core/Redraw.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tweens.h"
#include "engine/world/Camera.h"
#include "platform/Prefs.h"

namespace tv {

namespace {

constexpr const char* kHintTag = "HintAnim";
constexpr const char* kPulse = "PixelPulseAnim";
constexpr float kHelpZoomRate = 10;  // per second, of the size left
constexpr float kHelpMoveRate = 5;   // per second, of the distance left
constexpr float kHelpArrived = 0.1f;

// The first unfilled cell of the selected number, in the order the board made them; null
// without a selection or when the number is done.
Pixel* HintTarget(const Game& game) {
    const ColorSwatch* selected = game.SelectedColorSwatch.Get();
    if (!selected) return nullptr;
    auto group = game.PixelGroups.find(selected->ID());
    if (group == game.PixelGroups.end()) return nullptr;
    for (const Ref<Pixel>& ref : group->second)
        if (Pixel* cell = ref.Get(); cell && !cell->IsFilledIn()) return cell;
    return nullptr;
}

}  // namespace

void PowerUps::HideTutorialPages() {
    for (const ObjRef* page : {&TutExp, &TutMagic, &TutAuto, &TutTimer}) SetShown(*page, false);
}

void PowerUps::UseTutorial() {
    SoundFX::Click();
    const Toggle* dontShow = TutorialsDontShowAgainToggle.Get();
    if (dontShow && dontShow->isOn()) {
        // The page that shows names the power; the timer page has no switch.
        if (IsShown(TutExp))
            Prefs::SetInt(LevelKeys::kDontShowExplosionHelp, LevelKeys::kDone);
        else if (IsShown(TutMagic))
            Prefs::SetInt(LevelKeys::kDontShowMagicHelp, LevelKeys::kDone);
        else if (IsShown(TutAuto))
            Prefs::SetInt(LevelKeys::kDontShowAutoHelp, LevelKeys::kDone);
    }
    SetShown(TutorialsSeparatePanel, false);
    HideTutorialPages();
}

void PowerUps::CancelUseTutorial() {
    SoundFX::Click();
    DisarmPowers();
    SetShown(TutorialsSeparatePanel, false);
    HideTutorialPages();
}

void PowerUps::ShowTimerTutorial() {
    SoundFX::Click();
    if (Toggle* dontShow = TutorialsDontShowAgainToggle.Get()) {
        dontShow->SetIsOnWithoutNotify(false);
        dontShow->gameObject()->SetActive(false);
    }
    HideTutorialPages();
    SetShown(TutTimer, true);
    SetShown(TutorialsSeparatePanel, true);
}

void PowerUps::btnEnableHelp() {
    Game* game = Game::Instance;
    Pixel* target = game ? HintTarget(*game) : nullptr;
    if (target) {
        // A cell spans one unit up and right of its position: the camera goes to its middle,
        // so at the closest zoom the ringed cell is in full view.
        const Vec3 at = target->gameObject()->Position();
        helpTarget = {at.x + 0.5f, at.y + 0.5f, -10};
        World& world = host_->gameObject()->GetWorld();
        if (GameObject* old = world.FindWithTag(kHintTag)) world.Destroy(old);
        if (GameObject* tpl = HintAnim.Get()) {
            GameObject* marker = world.Instantiate(tpl, nullptr, at + Vec3{0.5f, 0.5f, 0});
            marker->SetActive(true);
        }
        if (GameObject* number = target->NumberObject())
            if (!Tweens::Has(number, kPulse)) {
                Tweens::Play(number, kPulse, PixelPulseAnim);
                Redraw::Mark();
            }
    }
    // With nothing to show the camera still zooms in and the sound still plays, but it does
    // not travel: there is no cell to travel to, and an old target may lie on another board.
    PanZoom::Call(&PanZoom::ZoomMax);
    if (target) helpMover = true;
    SoundFX::Play(&SoundFX::playPowerMagic);
}

void PowerUps::HelpMoveStep() {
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
    // Close enough to call it there: it ends on the cell's middle, not a tenth short of it,
    // which at the closest zoom would cut the cell's far edge off.
    o->SetLocalPosition(helpTarget);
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

}  // namespace tv
