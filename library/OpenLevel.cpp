#include "library/OpenLevel.h"

#include "library/LevelKind.h"
#include "shell/GameManager.h"

namespace tv {

void OpenLevel::StartLevel() {
    GameManager* gm = GameManager::Instance;
    if (!gm || !gm->imgName.empty()) return;
    GameObject* image = gameObject()->FindChild("Image");
    const bool ready =
        LevelKind(gameObject()->Name()).IsStoryPart() || (image && image->ActiveInHierarchy());
    if (!ready) return;  // the waiting animation still runs
    gm->tmpCatName = Category;
    gm->selectTexture(tex);
}

}  // namespace tv
