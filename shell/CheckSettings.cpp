// GameManager: CheckSettings, which shows every stored setting on its switches and brings what
// the player hears in line with them. Each pair shows exactly one of its two objects; the
// music is muted exactly when "Music" is off. The background music object is found by its
// tag, as it survives reloads and no layout field can name it.
#include "common/Settings.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "shell/GameManager.h"
#include "shell/MusicManager.h"

namespace tv {

namespace {

void ShowPair(bool on, const ObjRef& whenOn, const ObjRef& whenOff) {
    SetShown(whenOn, on);
    SetShown(whenOff, !on);
}

}  // namespace

void GameManager::CheckSettings() {
    using S = Settings::Switch;
    const bool music = Settings::IsOn(S::Music);
    ShowPair(music, MusicOn, MusicOff);
    ShowPair(music, MusicMainOn, MusicMainOff);
    GameObject* bg = gameObject()->GetWorld().FindWithTag(MusicManager::kTag);
    if (MusicPlayer* player = bg ? bg->GetComponent<MusicPlayer>() : nullptr)
        player->SetMute(!music);

    const bool sfx = Settings::IsOn(S::SFX);
    ShowPair(sfx, SfxOn, SfxOff);
    ShowPair(sfx, SoundMainOn, SoundMainOff);
    ShowPair(Settings::IsOn(S::Vibration), VibOn, VibOff);
    ShowPair(Settings::IsOn(S::Effects), EffectsOn, EffectsOff);
}

}  // namespace tv
