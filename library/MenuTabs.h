#pragma once
// The menu around the library: the bottom bar (all levels, My Work, draw), My Work's two lists,
// the draw tab's grid choice, and the page tabs of the paged view with their five pages. It
// holds the menu's layout objects that the library's behaviours look things up in.
//   library/MenuTabs.cpp   the bottom bar and My Work
//   library/MenuPages.cpp  the page tabs and resetMainMenuTabs
#include <functional>

#include "common/Installed.h"
#include "common/StoragePermission.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace tv {

class Behaviour;
class PlayState;
class ScrollRect;
class Text;

class MenuTabs : public Installed<MenuTabs> {
public:
    static constexpr const char* kStoragePermission = kStoragePermissionName;
    enum MenuPage {
        kAllLevelsPage,
        kNewLevelsPage,
        kCategoriesPage,
        kDailyEventsPage,
        kStoriesPage
    };

    // `host` is the object whose world the tabs search; the play state's level name is
    // emptied by every tab.
    MenuTabs(Behaviour& host, PlayState& play) : host_(&host), play_(&play) {}

    ObjRef MainMenu;
    // The level lists: every level, the new ones, My Work's two.
    ObjRef LevelButtonContainer, NewLevelsContainer, MyWorkContainer_InProgress,
        MyWorkContainer_Completed;
    // The bottom bar, My Work and its two lists, the draw tab's grid choice.
    ObjRef AllLevelsPanel, MyWorkPanel, MyWorkPanel_InProgress, MyWorkPanel_Completed;
    ObjRef AllLevelsActive, MyWorkActive, DrawActive, ImgActive_InProgress, ImgActive_completed;
    Ref<Text> AllLevelsText, MyWorkText, DrawText;
    Color ActiveTextColorMain, ActiveTextColorWork, ActiveTextColorDraw, InactiveTextColor;
    ObjRef EmptyMessage, SelectGridPanel;
    // The five pages: the paged view and its horizontal scroll view.
    ObjRef MainMenuPages;
    Ref<ScrollRect> MainSideScroll;
    ObjRef PermissionPanel, DailyEventPlayButton;
    ObjRef NewAvailIco;  // the badge on the new-levels tab
    // The tiles downloaded levels and custom art are made from.
    ObjRef ServerLevelPrefab, CustomButtonPrefab;

    // The daily events page was selected: the calendar starts again on today's month.
    std::function<void()> resetCalendar;

    void btnAllLevels();
    void btnMyWork();
    void btnMyWork_Completed();
    void btnSelectGrid();
    void btnMainMenuAllLevels();
    void btnMainMenuNewLevels();
    void btnMainMenuCategories();
    void btnMainMenuDailyEvents();
    void btnMainMenuStories();
    void resetMainMenuTabs();
    // The paged view settled on another page after a swipe: that page's tab takes over.
    void MainMenuPageChanged(int page);

private:
    void SelectPage(int page);
    void ShowTabMarker(int page);
    void ShowMyWorkList(bool completed);
    void ColourBottomBar(const Ref<Text>& active, Color activeColour);

    Behaviour* host_;
    PlayState* play_;
    bool selectingPage_ = false;  // a tab handler is moving the pages itself
    int shownPage_ = kAllLevelsPage;
};

}  // namespace tv
