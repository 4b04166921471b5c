// GameManager: the start-up sequence, before the first frame of the main screen, at launch and
// after every reload of it. The steps built so far, in their order:
//   the current track's marker   the "Active" child of the track button at "MusicNumber"
//   the all-levels tab           marked and coloured as selected
//   the "DeleteArt" return flag  5: reopen My Work on its completed list, then store 0
#include "engine/ui/Text.h"
#include "library/LevelKeys.h"
#include "platform/Prefs.h"
#include "shell/GameManager.h"

namespace tv {

void GameManager::Start() {
    if (GameObject* tracks = MusicButtonsContainer.Get()) {
        const int track = Prefs::GetInt(LevelKeys::kMusicNumber, 0);
        if (GameObject* button = track >= 0 ? tracks->GetChild(size_t(track)) : nullptr)
            if (GameObject* marker = button->FindChild("Active")) marker->SetActive(true);
    }

    if (GameObject* marker = AllLevelsActive.Get()) marker->SetActive(true);
    if (Text* label = AllLevelsText.Get()) label->color = ActiveTextColorMain;

    if (Prefs::GetInt(LevelKeys::kDeleteArt) == LevelKeys::kDone) {
        btnMyWork();
        btnMyWork_Completed();
        Prefs::SetInt(LevelKeys::kDeleteArt, LevelKeys::kNotDone);
    }
}

}  // namespace tv
