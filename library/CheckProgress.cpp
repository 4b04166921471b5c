#include "library/CheckProgress.h"

#include <vector>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "library/LevelButtonView.h"
#include "library/LevelKeys.h"
#include "library/OpenLevel.h"
#include "platform/Prefs.h"
#include "shell/GameManager.h"

namespace tv {

using View = LevelButtonView;

void CheckProgress::Awake() {
    SetReceivesUpdate(false);
    GameManager* gm = GameManager::Instance;
    GameObject* completed = gm ? gm->MyWorkContainer_Completed.Get() : nullptr;
    GameObject* inProgress = gm ? gm->MyWorkContainer_InProgress.Get() : nullptr;
    const auto children = gameObject()->Children();
    const std::vector<GameObject*> buttons(children.begin(), children.end());
    for (GameObject* button : buttons) Mark(button, completed, inProgress);
    if (auto* rt = gameObject()->GetComponent<RectTransform>())
        LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

void CheckProgress::Mark(GameObject* button, GameObject* completed, GameObject* inProgress) {
    const std::string& level = button->Name();
    if (LevelKeys::IsCompleted(level)) {
        View::SizePicture(View::CloneInto(button, completed), OpenLevel::kPictureSide);
        View::ShowPart(button, View::kCompleteIco, true);
        View::SizePicture(button, OpenLevel::kPictureSide);
        return;
    }
    const Sprite* thumbnail = LevelKeys::IsInProgress(level)
                                  ? View::DataPicture(LevelKeys::ThumbnailFile(level))
                                  : nullptr;
    if (thumbnail) {
        View::SetPicture(button, thumbnail);
        View::CloneInto(button, inProgress);
        View::ShowPart(button, View::kPercentage, true);
        View::SetPercentage(button, Prefs::GetFloat(LevelKeys::FillPercentage(level)));
        return;
    }
    if (!View::IsGray(button)) {
        View::AddGrayscale(button);
        View::SizePicture(button, OpenLevel::kPictureSide);
    }
}

}  // namespace tv
