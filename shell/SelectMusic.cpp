// GameManager: SelectMusic, the background track's buttons. The chosen track starts from its
// beginning even when it is the one already playing (a press is always answered), and keeps
// the music's mute as it is, so with music off the new track runs on silently. No click: the
// track itself is the answer.
#include "common/LevelKeys.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "platform/Prefs.h"
#include "shell/GameManager.h"
#include "shell/MusicManager.h"

namespace tv {

namespace {

// The track button that was pressed; the one at `id` when the call came from elsewhere.
GameObject* TrackButton(GameObject* tracks, int id) {
    GameObject* pressed = EventSystem::Current().currentSelectedGameObject();
    if (pressed && pressed->Parent() == tracks) return pressed;
    return tracks->GetChild(size_t(id));
}

}  // namespace

void GameManager::SelectMusic(int ID) {
    // An index that names no track is refused whole: storing it would leave a number no
    // button wrote, and the marker and the music would disagree with it.
    if (ID < 0 || size_t(ID) >= BGMusics.size()) return;
    if (GameObject* tracks = MusicButtonsContainer.Get()) {
        for (GameObject* button : tracks->Children())
            if (GameObject* marker = button->FindChild("Active")) marker->SetActive(false);
        if (GameObject* button = TrackButton(tracks, ID))
            if (GameObject* marker = button->FindChild("Active")) marker->SetActive(true);
    }
    Prefs::SetInt(LevelKeys::kMusicNumber, ID);
    GameObject* bg = gameObject()->GetWorld().FindWithTag(MusicManager::kTag);
    if (MusicPlayer* player = bg ? bg->GetComponent<MusicPlayer>() : nullptr)
        player->Play(BGMusics[size_t(ID)], /*loop=*/true);
}

}  // namespace tv
