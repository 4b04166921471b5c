// GameManager: CheckSettings, which brings what the player hears in line with the stored
// settings. The music is muted exactly when "Music" is off; the background music object is
// found by its tag, as it survives reloads and no layout field can name it.
#include "engine/audio/MusicPlayer.h"
#include "engine/core/World.h"
#include "shell/GameManager.h"
#include "shell/MusicManager.h"
#include "shell/Settings.h"

namespace tv {

void GameManager::CheckSettings() {
    GameObject* music = gameObject()->GetWorld().FindWithTag(MusicManager::kTag);
    if (MusicPlayer* player = music ? music->GetComponent<MusicPlayer>() : nullptr)
        player->SetMute(!Settings::IsOn(Settings::Switch::Music));
}

}  // namespace tv
