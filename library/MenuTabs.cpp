// MenuTabs: the menu's bottom bar (all levels, My Work, draw) and My Work's two lists.
//
//                        all-levels panel  My Work panel  list shown   bottom-bar marker, label
//   btnAllLevels         shown             hidden         -            all levels
//   btnMyWork            hidden            shown          in progress  My Work
//   btnMyWork_Completed  hidden            shown          completed    unchanged
//   btnSelectGrid        -                 -              -            draw (a second tap: back
//                                                                      to all levels)
// Each empties imgName; the My Work ones show EmptyMessage exactly when their list is empty.
// The grid choice covers the pages, so the other tabs close it.
#include "library/MenuTabs.h"
#include "common/SoundFX.h"
#include "engine/ui/Text.h"

#include "board/PlayState.h"
#include "engine/core/Behaviour.h"
#include "library/CategoryPages.h"

namespace tv {

namespace {

// Entries on their way out (destroyed this frame) no longer count.
bool HasEntries(const ObjRef& list) {
    GameObject* l = list.Get();
    if (!l) return false;
    for (GameObject* entry : l->Children())
        if (!entry->IsDestroyed()) return true;
    return false;
}

}  // namespace

void MenuTabs::ColourBottomBar(const Ref<Text>& active, Color activeColour) {
    for (const Ref<Text>* label : {&AllLevelsText, &MyWorkText, &DrawText})
        if (Text* t = label->Get())
            t->color = (*label == active) ? activeColour : InactiveTextColor;
}

void MenuTabs::btnAllLevels() {
    SoundFX::Click();
    SetShown(AllLevelsPanel, true);
    for (const ObjRef* o : {&MyWorkPanel, &MyWorkPanel_Completed, &MyWorkPanel_InProgress,
                            &ImgActive_completed, &ImgActive_InProgress, &SelectGridPanel})
        SetShown(*o, false);
    SetShown(AllLevelsActive, true);
    SetShown(MyWorkActive, false);
    SetShown(DrawActive, false);
    ColourBottomBar(AllLevelsText, ActiveTextColorMain);
    play_->imgName.clear();
}

void MenuTabs::btnMyWork() {
    SoundFX::Click();
    ShowMyWorkList(false);
    SetShown(MyWorkActive, true);
    SetShown(AllLevelsActive, false);
    SetShown(DrawActive, false);
    ColourBottomBar(MyWorkText, ActiveTextColorWork);
}

void MenuTabs::btnMyWork_Completed() {
    SoundFX::Click();
    ShowMyWorkList(true);
}

void MenuTabs::ShowMyWorkList(bool completed) {
    SetShown(AllLevelsPanel, false);
    SetShown(SelectGridPanel, false);
    SetShown(MyWorkPanel, true);
    SetShown(MyWorkPanel_Completed, completed);
    SetShown(MyWorkPanel_InProgress, !completed);
    SetShown(ImgActive_completed, completed);
    SetShown(ImgActive_InProgress, !completed);
    play_->imgName.clear();
    SetShown(EmptyMessage,
             !HasEntries(completed ? MyWorkContainer_Completed : MyWorkContainer_InProgress));
}

void MenuTabs::btnSelectGrid() {
    SoundFX::Click();
    if (IsShown(SelectGridPanel)) {
        SetShown(SelectGridPanel, false);
        btnAllLevels();
        return;
    }
    SetShown(SelectGridPanel, true);
    SetShown(MyWorkActive, false);
    SetShown(AllLevelsActive, false);
    SetShown(DrawActive, true);
    ColourBottomBar(DrawText, ActiveTextColorDraw);
    play_->imgName.clear();
}

}  // namespace tv
