#include "common/Vibration.h"

#include "common/Settings.h"
#include "platform/services/Services.h"

namespace tv::Vibration {

namespace {

void Haptic(Haptics::Kind kind) {
    if (!Settings::IsOn(Settings::Switch::Vibration)) return;
    // The engine installs every service before game code runs, so the slot is never empty.
    Services::Current().haptics->Play(kind);
}

}  // namespace

void Small() {
    Haptic(Haptics::Kind::MediumImpact);
}
void Medium() {
    Haptic(Haptics::Kind::HeavyImpact);
}
void Big() {
    Haptic(Haptics::Kind::Vibrate);
}

}  // namespace tv::Vibration
