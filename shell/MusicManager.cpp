#include "shell/MusicManager.h"

#include <string>
#include <vector>

#include "common/Settings.h"
#include "engine/audio/MusicPlayer.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

// The track the stored number chooses; a number that names no track falls back to the first.
const std::string* ChosenTrack(const std::vector<std::string>& tracks) {
    if (tracks.empty()) return nullptr;
    const int32_t number = Settings::MusicNumber();
    const bool known = number >= 0 && size_t(number) < tracks.size();
    return &tracks[known ? size_t(number) : 0];
}

}  // namespace

void MusicManager::Awake() {
    SetReceivesUpdate(false);
    if (World* world = World::Current()) world->KeepOnLoad(gameObject());
}

void MusicManager::Start() {
    MusicPlayer* player = Player();
    const GameManager* gm = GameManager::Instance;
    const std::string* track = gm ? ChosenTrack(gm->BGMusics) : nullptr;
    if (!player || !track) return;
    // Muted before it starts, so music that is off is never heard, not even for a frame.
    player->SetMute(!Settings::IsOn(Settings::Switch::Music));
    player->Play(*track, /*loop=*/true);
}

MusicPlayer* MusicManager::Player() const {
    return GetComponent<MusicPlayer>();
}

}  // namespace tv
