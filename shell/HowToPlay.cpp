// GameManager: btnHelp, the how-to-play panel's control, from the menu header, the panel's own
// close controls and the first opening of a level. A second press closes the panel.
#include "common/SoundFX.h"
#include "engine/ui/PagedScrollView.h"
#include "platform/Analytics.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

// The pages are laid out by the frame after the panel shows; jumping before that would
// measure pages of no size.
constexpr float kFirstPageDelay = 0.05f;

}  // namespace

void GameManager::btnHelp() {
    SoundFX::Click();
    if (IsShown(HelpPanel)) {
        SetShown(HelpPanel, false);
        return;
    }
    Analytics::Event("How_To_Play_Opened", "type", "Clicked");
    SetShown(SettingsPanel, false);
    SetShown(HelpPanel, true);
    Ref<PagedScrollView> pages = HelpScroller;
    Invoke("HelpFirstPage", kFirstPageDelay, [pages] {
        if (PagedScrollView* p = pages.Get()) p->JumpToPage(0);
    });
}

}  // namespace tv
