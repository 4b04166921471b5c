// GameManager: the feedback a player feels and reads: vibration (honouring "Vibration") and toasts.
#include "shell/GameManager.h"

#include "platform/services/Services.h"
#include "shell/Settings.h"

namespace tv {

namespace {

void Haptic(Haptics::Kind kind) {
    if (!Settings::IsOn(Settings::Switch::Vibration)) return;
    // The engine installs every service before game code runs, so the slot is never empty.
    Services::Current().haptics->Play(kind);
}

}  // namespace

void GameManager::VibrationSmall() {
    Haptic(Haptics::Kind::MediumImpact);
}
void GameManager::VibrationMedium() {
    Haptic(Haptics::Kind::HeavyImpact);
}
void GameManager::VibrationBig() {
    Haptic(Haptics::Kind::Vibrate);
}

void GameManager::ShowMessage(const std::string& text) {
    Services::Current().toasts->Show(text, Toasts::Duration::Long);
}

}  // namespace tv
