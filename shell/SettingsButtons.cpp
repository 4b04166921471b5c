// GameManager: the settings control and the four switches.
//
// A switch clicks before it flips, so turning sound effects off is still heard and turning
// them on is silent. It stores "ON" whenever the key does not read "OFF", so a switch flipped
// twice stores "ON" rather than leaving the key absent.
//
// The settings control opens or closes the panel. A faded settings control (its icon at alpha
// 0.01 or less) is one the screen is not offering, so it does not open the panel, but the press
// still counts: it clicks, closes the side menu, shows the switches and is reported.
#include "common/Settings.h"
#include "common/SoundFX.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "platform/Analytics.h"
#include "shell/GameManager.h"
#include "shell/SideMenuControls.h"

namespace tv {

namespace {

constexpr float kFadedAlpha = 0.01f;

// The pressed control's icon: the graphic on its first child.
bool PressedControlIsVisible() {
    GameObject* pressed = EventSystem::Current().currentSelectedGameObject();
    GameObject* icon = pressed ? pressed->GetChild(0) : nullptr;
    const Graphic* graphic = icon ? icon->GetComponent<Graphic>() : nullptr;
    return graphic && graphic->color.a > kFadedAlpha;
}

}  // namespace

void GameManager::FlipSetting(Settings::Switch which) {
    SoundFX::Click();
    Settings::Set(which, !Settings::IsOn(which));
    CheckSettings();
}

void GameManager::btnMusic() {
    FlipSetting(Settings::Switch::Music);
}
void GameManager::btnSFX() {
    FlipSetting(Settings::Switch::SFX);
}
void GameManager::btnVibration() {
    FlipSetting(Settings::Switch::Vibration);
}
void GameManager::btnEffects() {
    FlipSetting(Settings::Switch::Effects);
}

void GameManager::btnSettings() {
    SoundFX::Click();
    if (IsShown(SettingsPanel)) {
        SetShown(SettingsPanel, false);
    } else {
        if (PressedControlIsVisible()) SetShown(SettingsPanel, true);
        sideMenu_->CloseWithoutPress();
    }
    CheckSettings();
    Analytics::Event("Settings_Gameplay");
}

}  // namespace tv
