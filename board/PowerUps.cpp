// PowerUps: arming and disarming the power-ups. Explosion, magic and auto fill wait for the
// next tap once armed; at most one power is armed at a time. The timer fill is in
// board/TimerFill.cpp, the help panel and the hint in board/PowerHelp.cpp, the drawer in
// board/PowerDrawer.cpp, and what explosion and magic do to the cells in board/PixelPowers.cpp.

#include "board/PowerUps.h"
#include "board/PlayControls.h"
#include "board/PlayState.h"
#include "engine/core/Behaviour.h"

#include "common/LevelKeys.h"
#include "common/SoundFX.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tweens.h"
#include "platform/Prefs.h"

namespace tv {

namespace {

constexpr const char* kPowerButtonsTag = "PowerUpButtons";

}  // namespace

void PowerUps::HideMarkers() {
    for (const ObjRef& marker : allActivePowers) SetShown(marker, false);
}

void PowerUps::DisarmPowers() {
    // A timer fill stopped by another power, the help card's cancel, the drawer closing or the
    // level being left would otherwise leave its ticking loop playing with nothing filling, and
    // its stop mark hidden with the markers: the loop stops with it.
    if (_PowerTimerFill) SoundFX::StopTimerSound();
    HideMarkers();
    _PowerExplosionFill = _PowerMagicFill = _PowerAutoFill = _PowerTimerFill = false;
}

void PowerUps::btnEnableExplosionFillPower() {
    ArmPower(Power::Explosion, LevelKeys::kDontShowExplosionHelp, TutExp);
}

void PowerUps::btnEnableMagicFillPower() {
    ArmPower(Power::Magic, LevelKeys::kDontShowMagicHelp, TutMagic);
}

void PowerUps::btnEnableAutoFillPower() {
    ArmPower(Power::Auto, LevelKeys::kDontShowAutoHelp, TutAuto);
}

void PowerUps::ArmPower(Power power, std::string_view dontShowKey, const ObjRef& page) {
    bool& flag = power == Power::Explosion ? _PowerExplosionFill
                 : power == Power::Magic   ? _PowerMagicFill
                                           : _PowerAutoFill;
    // Pressing an armed power's button again keeps it armed: no second click, nothing new.
    if (flag) return;
    SoundFX::Click();
    if (!LevelKeys::IsDone(dontShowKey)) {
        if (Toggle* dontShow = TutorialsDontShowAgainToggle.Get()) {
            dontShow->SetIsOnWithoutNotify(false);
            dontShow->gameObject()->SetActive(true);
        }
        HideTutorialPages();
        SetShown(page, true);
        SetShown(TutorialsSeparatePanel, true);
    }
    DisarmPowers();
    ShowArmedMarker(power);
    SettleDrawerButtons();
}

void PowerUps::ShowArmedMarker(Power power) {
    // The pressed button is the selected element; its first child is its armed marker. A call
    // that did not come from a power button arms the power without a marker.
    GameObject* pressed = EventSystem::Current().currentSelectedGameObject();
    if (pressed && pressed->Tag() == kPowerButtonsTag)
        if (GameObject* marker = pressed->GetChild(0)) marker->SetActive(true);
    switch (power) {
        case Power::Explosion:
            _PowerExplosionFill = true;
            break;
        case Power::Magic:
            _PowerMagicFill = true;
            break;
        case Power::Auto:
            _PowerAutoFill = true;
            break;
        case Power::Timer:
            _PowerTimerFill = true;
            break;
    }
}

void PowerUps::SettleDrawerButtons() {
    // The drawer's pop-in may still be running: the buttons stand still at full size, so the
    // armed marker is seen where the button will stay.
    for (GameObject* button : host_->gameObject()->GetWorld().FindAllWithTag(kPowerButtonsTag)) {
        Tweens::RemoveAll(button);
        button->SetLocalRotation(0);
        button->SetLocalScale({1, 1, 1});
    }
}

void PowerUps::ConsumeAutoFill() {
    // An armed auto fill is used up by the first fill of any kind, right or wrong.
    if (!_PowerAutoFill) return;
    HideMarkers();
    _PowerAutoFill = false;
    SoundFX::Play(&SoundFX::playPowerAuto);
}

void PowerUps::ExplosionPowerUsed() {
    HideMarkers();
    SoundFX::Play(&SoundFX::playPowerExp);
    _PowerExplosionFill = false;
}

void PowerUps::MagicPowerUsed() {
    HideMarkers();
    _PowerMagicFill = false;
    SoundFX::Play(&SoundFX::playPowerMagic);
}

}  // namespace tv
