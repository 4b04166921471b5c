// MenuTabs: the page tabs of the menu's paged view. Every tab handler resets the tabs
// (resetMainMenuTabs), glides the pages to its page, marks its tab and then does its own part:
//   0 all levels    -
//   1 new levels    only with the storage permission; without it the permission panel opens
//                   instead and nothing else happens
//   2 categories    the category counters are refreshed
//   3 daily events  the calendar is reset; its play button is hidden until it offers a picture
//   4 stories       -
// A swipe that settles on another page runs that page's handler, so the marks always match the
// page; a swipe to the new levels without the permission goes back to where it came from.
#include <array>

#include "engine/core/World.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "library/MainMenuTabsManager.h"
#include "library/MenuTabs.h"
#include "platform/services/Services.h"

#include "board/PlayState.h"
#include "engine/core/Behaviour.h"
#include "library/CategoryPages.h"

namespace tv {

namespace {

constexpr const char* kMarkerTag = "ActiveButton";
constexpr const char* kMarkerName = "Active";

PagedScrollView* Pager(const Ref<ScrollRect>& pages) {
    ScrollRect* scroll = pages.Get();
    return scroll ? scroll->gameObject()->GetComponent<PagedScrollView>() : nullptr;
}

}  // namespace

void MenuTabs::resetMainMenuTabs() {
    play_->imgName.clear();
    World& world = host_->gameObject()->GetWorld();
    for (GameObject* button : world.FindAllWithTag("EventButton"))
        if (!button->Parent()) world.Destroy(button);
    for (GameObject* marker : world.FindAllWithTag(kMarkerTag, true)) marker->SetActive(false);
    if (ScrollRect* pages = MainSideScroll.Get())
        if (RectTransform* content = pages->content.Get())
            for (GameObject* page : content->gameObject()->Children())
                if (auto* rt = page->GetComponent<RectTransform>())
                    LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    MainMenuTabsManager::Call(&MainMenuTabsManager::PinToTarget);
}

void MenuTabs::SelectPage(int page) {
    resetMainMenuTabs();
    if (PagedScrollView* pager = Pager(MainSideScroll)) {
        selectingPage_ = true;
        pager->GoToPage(page);
        selectingPage_ = false;
    }
    shownPage_ = page;
    ShowTabMarker(page);
}

void MenuTabs::ShowTabMarker(int page) {
    // The strip holds the tabs in page order, so this is the tab that was tapped, and also the
    // right one after a swipe or a call from code (when the selected element is something
    // else, or an older tab).
    MainMenuTabsManager* tabs = MainMenuTabsManager::Instance;
    GameObject* strip = tabs ? tabs->MainMenuTabs.Get() : nullptr;
    GameObject* tab = strip ? strip->GetChild(size_t(page)) : nullptr;
    if (GameObject* marker = tab ? tab->FindChild(kMarkerName) : nullptr) marker->SetActive(true);
}

void MenuTabs::btnMainMenuAllLevels() {
    SelectPage(kAllLevelsPage);
}

void MenuTabs::btnMainMenuNewLevels() {
    Permissions* permissions = Services::Current().permissions;
    if (!permissions || !permissions->Has(kStoragePermission)) {
        if (GameObject* panel = PermissionPanel.Get()) panel->SetActive(true);
        return;
    }
    SelectPage(kNewLevelsPage);
}

void MenuTabs::btnMainMenuCategories() {
    SelectPage(kCategoriesPage);
    if (CategoryPages* categories = CategoryPages::Current()) categories->UpdateCounterText();
}

void MenuTabs::btnMainMenuDailyEvents() {
    SelectPage(kDailyEventsPage);
    if (resetCalendar) resetCalendar();
    if (GameObject* play = DailyEventPlayButton.Get()) {
        if (auto* control = play->GetComponent<Selectable>()) control->interactable = false;
        play->SetActive(false);
    }
}

void MenuTabs::btnMainMenuStories() {
    SelectPage(kStoriesPage);
}

void MenuTabs::MainMenuPageChanged(int page) {
    if (selectingPage_ || page == shownPage_) return;
    using Handler = void (MenuTabs::*)();
    static constexpr std::array<Handler, 5> kHandlers{
        &MenuTabs::btnMainMenuAllLevels, &MenuTabs::btnMainMenuNewLevels,
        &MenuTabs::btnMainMenuCategories, &MenuTabs::btnMainMenuDailyEvents,
        &MenuTabs::btnMainMenuStories};
    if (page < 0 || page >= int(kHandlers.size())) return;
    const int before = shownPage_;
    (this->*kHandlers[size_t(page)])();
    if (shownPage_ == page) return;
    // The page was refused: back to the one the swipe left.
    if (PagedScrollView* pager = Pager(MainSideScroll)) {
        selectingPage_ = true;
        pager->GoToPage(before);
        selectingPage_ = false;
    }
}

}  // namespace tv
