// GameManager: arming and disarming the power-ups. Explosion, magic and auto fill wait for the
// next tap once armed; at most one power is armed at a time. The timer fill is in
// board/TimerFill.cpp, the help panel and the hint in board/PowerHelp.cpp, the drawer in
// board/PowerDrawer.cpp, and what explosion and magic do to the cells in board/PixelPowers.cpp.
#include "shell/GameManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Tweens.h"
#include "library/LevelKeys.h"
#include "platform/Prefs.h"
#include "shell/SoundFX.h"

namespace tv {

namespace {

constexpr const char* kPowerButtonsTag = "PowerUpButtons";

void Click() {
    if (SoundFX::Instance) SoundFX::Instance->playButtonClick();
}

}  // namespace

void GameManager::DisarmPowers() {
    // A timer fill stopped by another power, the help card's cancel, the drawer closing or the
    // level being left would otherwise leave its ticking loop playing with nothing filling, and
    // its stop mark hidden with the markers: the loop stops with it.
    if (_PowerTimerFill && SoundFX::Instance)
        if (AudioSource* timer = SoundFX::Instance->PowerTimerAS.Get()) timer->Stop();
    for (const ObjRef& marker : allActivePowers) SetShown(marker, false);
    _PowerExplosionFill = _PowerMagicFill = _PowerAutoFill = _PowerTimerFill = false;
}

void GameManager::btnEnableExplosionFillPower() {
    ArmPower(Power::Explosion, LevelKeys::kDontShowExplosionHelp, TutExp);
}

void GameManager::btnEnableMagicFillPower() {
    ArmPower(Power::Magic, LevelKeys::kDontShowMagicHelp, TutMagic);
}

void GameManager::btnEnableAutoFillPower() {
    ArmPower(Power::Auto, LevelKeys::kDontShowAutoHelp, TutAuto);
}

void GameManager::ArmPower(Power power, std::string_view dontShowKey, const ObjRef& page) {
    bool& flag = power == Power::Explosion ? _PowerExplosionFill
                 : power == Power::Magic   ? _PowerMagicFill
                                           : _PowerAutoFill;
    // Pressing an armed power's button again keeps it armed: no second click, nothing new.
    if (flag) return;
    Click();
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

void GameManager::ShowArmedMarker(Power power) {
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

void GameManager::SettleDrawerButtons() {
    // The drawer's pop-in may still be running: the buttons stand still at full size, so the
    // armed marker is seen where the button will stay.
    for (GameObject* button : gameObject()->GetWorld().FindAllWithTag(kPowerButtonsTag)) {
        Tweens::RemoveAll(button);
        button->SetLocalRotation(0);
        button->SetLocalScale({1, 1, 1});
    }
}

void GameManager::ConsumeAutoFill() {
    // An armed auto fill is used up by the first fill of any kind, right or wrong.
    if (!_PowerAutoFill) return;
    for (const ObjRef& marker : allActivePowers) SetShown(marker, false);
    _PowerAutoFill = false;
    if (SoundFX::Instance) SoundFX::Instance->playPowerAuto();
}

void GameManager::ExplosionPowerUsed() {
    for (const ObjRef& marker : allActivePowers) SetShown(marker, false);
    if (SoundFX::Instance) SoundFX::Instance->playPowerExp();
    _PowerExplosionFill = false;
}

void GameManager::MagicPowerUsed() {
    for (const ObjRef& marker : allActivePowers) SetShown(marker, false);
    _PowerMagicFill = false;
    if (SoundFX::Instance) SoundFX::Instance->playPowerMagic();
}

}  // namespace tv
