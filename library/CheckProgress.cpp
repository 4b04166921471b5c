#include "library/CheckProgress.h"

#include <cstdint>
#include <string>
#include <vector>

#include "common/LevelKeys.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "library/CustomArtList.h"
#include "library/LevelButtonView.h"
#include "library/MenuTabs.h"
#include "library/OpenLevel.h"
#include "library/TileShelf.h"
#include "platform/DataDir.h"
#include "platform/Prefs.h"

namespace tv {

using View = LevelButtonView;

void CheckProgress::Awake() {
    SetReceivesUpdate(false);
    const MenuTabs* tabs = MenuTabs::Current();
    GameObject* completed = tabs ? tabs->MyWorkContainer_Completed.Get() : nullptr;
    GameObject* inProgress = tabs ? tabs->MyWorkContainer_InProgress.Get() : nullptr;
    const auto children = gameObject()->Children();
    const std::vector<GameObject*> buttons(children.begin(), children.end());
    // Every thumbnail the list may show is decoded first, all together: with many pictures in
    // progress that is most of the menu's start.
    std::vector<std::string> files;
    std::vector<IntSize> boards;
    std::vector<size_t> fileOf(buttons.size(), SIZE_MAX);
    // A button on the shelf (a large library) gets its thumbnail's name instead: it is decoded
    // when the button comes near the screen.
    std::vector<bool> later(buttons.size(), false);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const std::string& level = buttons[i]->Name();
        if (LevelKeys::IsCompleted(level) || !LevelKeys::IsInProgress(level)) continue;
        const std::string file = LevelKeys::ThumbnailFile(level);
        if (TileShelf::Shelved(buttons[i])) {
            later[i] = DataDir::FileExists(DataDir::Path(file));
            continue;
        }
        fileOf[i] = files.size();
        files.push_back(file);
        boards.push_back(View::BoardOf(buttons[i]));
    }
    const std::vector<const Sprite*> thumbnails = View::DataPictures(files, boards);
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (later[i]) {
            View::SetThumbnail(buttons[i], LevelKeys::ThumbnailFile(buttons[i]->Name()));
            MarkInProgress(buttons[i], inProgress);
            continue;
        }
        Mark(buttons[i], fileOf[i] == SIZE_MAX ? nullptr : thumbnails[fileOf[i]], completed,
             inProgress);
    }
    // Custom art after the completed levels, so the art saved last is the list's last entry.
    CustomArtList::AppendTo(completed);
    if (auto* rt = gameObject()->GetComponent<RectTransform>())
        LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

void CheckProgress::MarkInProgress(GameObject* button, GameObject* inProgress) {
    View::CloneInto(button, inProgress);
    View::ShowPart(button, View::kPercentage, true);
    View::SetPercentage(button, Prefs::GetFloat(LevelKeys::FillPercentage(button->Name())));
}

void CheckProgress::Mark(GameObject* button, const Sprite* thumbnail, GameObject* completed,
                         GameObject* inProgress) {
    const std::string& level = button->Name();
    if (LevelKeys::IsCompleted(level)) {
        View::SizePicture(View::CloneInto(button, completed), OpenLevel::kPictureSide);
        View::ShowPart(button, View::kCompleteIco, true);
        View::SizePicture(button, OpenLevel::kPictureSide);
        return;
    }
    if (thumbnail) {
        View::SetPicture(button, thumbnail);
        MarkInProgress(button, inProgress);
        return;
    }
    if (!View::IsGray(button)) {
        View::AddGrayscale(button);
        View::SizePicture(button, OpenLevel::kPictureSide);
    }
}

}  // namespace tv
