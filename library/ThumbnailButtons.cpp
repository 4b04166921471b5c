#include "library/ThumbnailButtons.h"

#include "common/FillPercentage.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "library/LevelButtonView.h"
#include "library/MenuTabs.h"

namespace tv {

GameObject* ThumbnailButtons::InList(const ObjRef& list, std::string_view level) {
    GameObject* l = list.Get();
    return l ? l->FindChild(level) : nullptr;
}

// The shared display rules, which also reach buttons whose parts are on the shelf.
void ThumbnailButtons::SetPicture(GameObject* button, const Sprite& picture, bool colour) {
    LevelButtonView::SetPicture(button, &picture);
    if (colour) LevelButtonView::RemoveGrayscale(button);
}

void ThumbnailButtons::SizePicture(GameObject* button, float side) {
    LevelButtonView::SizePicture(button, side);
}

void ThumbnailButtons::SetPercentage(GameObject* button, float value) {
    LevelButtonView::SetPercentage(button, value);
}

void ThumbnailButtons::ShowPart(GameObject* button, std::string_view part, bool shown) {
    LevelButtonView::ShowPart(button, part, shown);
}

void ThumbnailButtons::ShowInProgress(const MenuTabs& tabs, const std::string& level,
                                      const Sprite& picture) {
    const float value = FillPercentage::Of(level);
    GameObject* all = InList(tabs.LevelButtonContainer, level);
    SetPercentage(all, value);
    // A level left at 0 % keeps its tile as it was and gets no My Work entry. A level played
    // is no longer new, and the copies made of its button below say so too.
    if (value > 0) {
        ShowPart(all, LevelButtonView::kNewTag, false);
        ShowPart(all, "Percentage", true);
        SizePicture(all, kPictureSide);
        UpdateMyWork(tabs, all, level, picture);
    }
    ReplaceNewLevelsCopy(tabs, all, level);
}

void ThumbnailButtons::UpdateMyWork(const MenuTabs& tabs, GameObject* all, const std::string& level,
                                    const Sprite& picture) {
    if (GameObject* copy = InList(tabs.MyWorkContainer_InProgress, level)) {
        SetPicture(copy, picture, false);
        SizePicture(copy, kPictureSide);
        return;
    }
    GameObject* list = tabs.MyWorkContainer_InProgress.Get();
    if (!list || !all) return;
    GameObject* copy = list->GetWorld().Instantiate(all, list);
    copy->SetLocalScale({1, 1, 1});
    copy->SetName(level);
    ShowPart(copy, "Percentage", false);
    SizePicture(copy, kPictureSide);
}

void ThumbnailButtons::ReplaceNewLevelsCopy(const MenuTabs& tabs, GameObject* all,
                                            const std::string& level) {
    GameObject* old = InList(tabs.NewLevelsContainer, level);
    // Without the all-levels button there is nothing to copy, and the old entry stays.
    if (!old || !all) return;
    GameObject* list = old->Parent();
    const int position = old->GetSiblingIndex();
    World& world = list->GetWorld();
    // Out of the list at once: destruction waits for the end of the frame, and until then the
    // old entry would still answer to the level's name.
    old->SetParent(nullptr);
    world.Destroy(old);
    GameObject* copy = world.Instantiate(all, list);
    copy->SetLocalScale({1, 1, 1});
    copy->SetName(level);
    SizePicture(copy, kPictureSide);
    // The new-levels list never marks its entries (its name says it); the all-levels button
    // it is copied from may still carry the mark.
    ShowPart(copy, LevelButtonView::kNewTag, false);
    copy->SetSiblingIndex(position);
}

}  // namespace tv
