// LevelFlow: the library buttons of the level on the board, brought up to date.
#include "engine/core/World.h"
#include "library/LevelButtonView.h"
#include "library/LevelFlow.h"
#include "library/OpenLevel.h"

#include "board/PlayState.h"
#include "library/CategoryPages.h"
#include "library/MenuTabs.h"

namespace tv {

namespace {

using View = LevelButtonView;

GameObject* ButtonIn(const ObjRef& list, const std::string& level) {
    GameObject* l = list.Get();
    return l ? l->FindChild(level) : nullptr;
}

// The button's first child shows its picture at the size of a library tile.
void ShowPicture(GameObject* button, const Sprite* picture, bool colour) {
    View::SetPicture(button, picture);
    View::SizePicture(button, LevelFlow::kButtonPictureSide);
    if (colour) View::RemoveGrayscale(button);
}

}  // namespace

void LevelFlow::UpdateLevelButtons(const Sprite* picture) {
    GameObject* all = ButtonIn(p_.tabs.LevelButtonContainer, Level());
    // A finished level is not new, in whichever list its buttons are.
    for (const ObjRef* list : {&p_.tabs.LevelButtonContainer, &p_.tabs.NewLevelsContainer,
                               &p_.tabs.MyWorkContainer_InProgress})
        View::ShowPart(ButtonIn(*list, Level()), View::kNewTag, false);
    if (all) {
        ShowPicture(all, picture, false);
        View::ShowPart(all, View::kCompleteIco, true);
        View::ShowPart(all, View::kPercentage, false);
    }
    if (GameObject* fresh = ButtonIn(p_.tabs.NewLevelsContainer, Level())) {
        ShowPicture(fresh, picture, true);
        View::ShowPart(fresh, View::kPercentage, false);
        View::ShowPart(fresh, View::kCompleteIco, true);
    }
    GameObject* done = p_.tabs.MyWorkContainer_Completed.Get();
    if (GameObject* working = ButtonIn(p_.tabs.MyWorkContainer_InProgress, Level())) {
        ShowPicture(working, picture, false);
        if (done) working->SetParent(done);
    } else if (all && done) {
        GameObject* copy = View::CloneInto(all, done);
        View::ShowPart(copy, View::kPercentage, false);
        View::ShowPart(copy, View::kCompleteIco, false);
        ShowPicture(copy, nullptr, true);
    }
    if (all) {
        ShowPicture(all, picture, true);
        // The category the level was opened from counts one more completed level.
        p_.categories.CountCategoryCompletion(session.category, +1);
    }
}

void LevelFlow::ShowNotStarted(const std::string& level) {
    GameObject* button = ButtonIn(p_.tabs.LevelButtonContainer, level);
    if (!button) return;
    View::ShowPart(button, View::kCompleteIco, false);
    View::ShowPart(button, View::kPercentage, false);
    if (auto* own = button->GetComponent<OpenLevel>())
        View::SetPicture(button, View::OwnPicture(level, own->Picture()));
    View::AddGrayscale(button);
    View::SizePicture(button, OpenLevel::kPictureSide);
}

}  // namespace tv
