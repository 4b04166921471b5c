/*
 * Reads and writes the player's choices straight through the preference store, holding no copy
 * that could go stale.
 */
#include "common/Settings.h"

#include "common/LevelKeys.h"
#include "platform/Prefs.h"

namespace tv {

bool Settings::IsOn(Switch s) {
    return Prefs::GetString(Key(s)) != LevelKeys::kOff;
}

void Settings::Set(Switch s, bool on) {
    Prefs::SetString(Key(s), on ? LevelKeys::kOn : LevelKeys::kOff);
}

int32_t Settings::MusicNumber() {
    return Prefs::GetInt(kMusicNumber, 0);
}

}  // namespace tv
