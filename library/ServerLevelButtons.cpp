// ServerLevelButtons: the level buttons of a downloaded level. The all-levels button shows the
// level's state as every level button does; a level in progress also gets its My Work copy, a
// completed one its copy in My Work's completed list, and a level never started is marked new
// and heads the new-levels list.
#include <string>
#include <vector>

#include "common/LevelKeys.h"
#include "common/Messages.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "library/LevelButtonView.h"
#include "library/MenuTabs.h"
#include "library/OpenLevel.h"
#include "library/ServerLevelButtons.h"
#include "platform/Prefs.h"

namespace tv {

namespace {

using View = LevelButtonView;

// The tile's footer shows the entry's title (translated when the table in use has it), or its
// category when it has none, as written: downloaded text is never read for tags.
void ShowTitle(GameObject* button, const LevelsData& entry) {
    View::SetTitle(button, entry.Title.empty() ? entry.Category : Messages::Translate(entry.Title),
                   false);
}

// Downloads that finished since the list was last laid out.
bool layoutPending = false;

void ShowInProgress(GameObject* button, GameObject* copy, const std::string& level) {
    if (const Sprite* thumbnail =
            View::DataPicture(LevelKeys::ThumbnailFile(level), View::BoardOf(button))) {
        for (GameObject* b : {button, copy}) {
            if (!b) continue;
            View::SetPicture(b, thumbnail);
            View::RemoveGrayscale(b);
            View::SizePicture(b, OpenLevel::kThumbnailSide);
        }
    } else {
        View::AddGrayscale(button);
        View::SizePicture(button, OpenLevel::kPictureSide);
    }
    View::ShowPart(button, View::kPercentage, true);
    View::SetPercentage(button, Prefs::GetFloat(LevelKeys::FillPercentage(level)));
}

}  // namespace

void ServerLevelButtons::Make(const LevelsData& entry, Bitmap picture, bool layOut) {
    const std::string& levelName = entry.Level;
    const std::string& category = entry.Category;
    const MenuTabs* tabs = MenuTabs::Current();
    GameObject* prefab = tabs ? tabs->ServerLevelPrefab.Get() : nullptr;
    GameObject* list = tabs ? tabs->LevelButtonContainer.Get() : nullptr;
    // A download that ends after a reload's read made the button already: one is enough.
    if (!prefab || !list || list->FindChild(levelName)) return;

    GameObject* button = prefab->GetWorld().Instantiate(prefab, list);
    button->SetLocalScale({1, 1, 1});
    button->SetName(levelName);
    button->SetActive(true);
    ShowTitle(button, entry);
    auto* open = button->GetComponent<OpenLevel>();
    if (open) {
        open->tex = std::move(picture);
        open->Category = category;
    }
    const Sprite* own = open ? View::OwnPicture(levelName, open->tex) : nullptr;
    View::SetPicture(button, own);

    if (LevelKeys::IsInProgress(levelName)) {
        GameObject* copy = View::CloneInto(button, tabs->MyWorkContainer_InProgress.Get());
        if (LevelKeys::IsCompleted(levelName)) {
            View::SetPicture(button, own);
            if (GameObject* done = tabs->MyWorkContainer_Completed.Get(); copy && done) {
                copy->SetParent(done);
                copy->SetLocalScale({1, 1, 1});
                View::SizePicture(copy, OpenLevel::kPictureSide);
            }
            View::ShowPart(button, View::kCompleteIco, true);
            View::SizePicture(button, OpenLevel::kPictureSide);
        } else {
            ShowInProgress(button, copy, levelName);
        }
    } else {
        View::AddGrayscale(button);
        View::SizePicture(button, OpenLevel::kPictureSide);
        View::ShowPart(button, View::kNewTag, true);
        if (GameObject* copy = View::CloneInto(button, tabs->NewLevelsContainer.Get())) {
            copy->SetAsFirstSibling();
            View::ShowPart(copy, View::kNewTag, false);
        }
    }
    if (layOut) layoutPending = true;
}

void ServerLevelButtons::LayOutIfPending() {
    if (!layoutPending) return;
    layoutPending = false;
    LayOutTheList();
}

void ServerLevelButtons::LayOutTheList() {
    const MenuTabs* tabs = MenuTabs::Current();
    GameObject* list = tabs ? tabs->LevelButtonContainer.Get() : nullptr;
    if (auto* rt = list ? list->GetComponent<RectTransform>() : nullptr)
        LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

}  // namespace tv
