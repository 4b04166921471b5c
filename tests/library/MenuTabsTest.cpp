// The menu's tabs on the real screen: what the bottom-bar handlers, My Work's sub-tabs, the
// draw tab and the page tabs show, hide, colour and mark.
#include <gtest/gtest.h>

#include "engine/ui/PagedScrollView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "library/MainMenuTabsManager.h"
#include "library/MenuScreen.h"

namespace tv {
namespace {

using test::MenuScreen;
using test::TestApp;

// A null reference counts as not shown. Only the object's own flag is read, so something inside a
// hidden panel can still count as shown.
bool Shown(const ObjRef& o) {
    return o && o->ActiveSelf();
}

Color Colour(const Ref<Text>& label) {
    return label->color;
}

// The menu is declared after the app because it is built from it, and so it is also destroyed
// first. The manager is fetched on each call, since a relaunch replaces it.
class MenuTabsTest : public ::testing::Test {
protected:
    GameManager& gm() { return menu.gm(); }
    // Which of the bottom bar's three tabs is marked: "all", "work", "draw", or "" for none or
    // more than one; the labels must agree with the markers.
    std::string MarkedTab() {
        GameManager& g = gm();
        const std::pair<const char*, const ObjRef*> markers[] = {
            {"all", &g.AllLevelsActive}, {"work", &g.MyWorkActive}, {"draw", &g.DrawActive}};
        // Same order as the markers: entry i of both arrays belongs to one tab.
        const Ref<Text>* labels[] = {&g.AllLevelsText, &g.MyWorkText, &g.DrawText};
        std::string marked;
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            const bool on = Shown(*markers[i].second);
            if (on) marked = markers[i].first, ++count;
            // Requires the inactive colour exactly when the marker is hidden, so a lit label
            // without its marker fails, and so does the reverse.
            EXPECT_EQ(Colour(*labels[i]) == g.InactiveTextColor, !on) << markers[i].first;
        }
        return count == 1 ? marked : "";
    }
    int CurrentPage() {
        return gm().MainSideScroll->gameObject()->GetComponent<PagedScrollView>()->CurrentPage();
    }
    // Returns the marked tabs as a list, so that two marks at once, or none, fail the comparison
    // with a single name.
    std::vector<std::string> MarkedPageTabs() {
        std::vector<std::string> marked;
        for (GameObject* tab : MainMenuTabsManager::Instance->MainMenuTabs->Children())
            if (tab->FindChild("Active")->ActiveSelf()) marked.push_back(tab->Name());
        return marked;
    }

    TestApp app;
    MenuScreen menu{app};
};

TEST_F(MenuTabsTest, StartUpMarksTheAllLevelsTab) {
    EXPECT_EQ(MarkedTab(), "all");
    EXPECT_EQ(Colour(gm().AllLevelsText), gm().ActiveTextColorMain);
    EXPECT_TRUE(Shown(gm().AllLevelsPanel));
    EXPECT_FALSE(Shown(gm().MyWorkPanel));
    EXPECT_EQ(MarkedPageTabs(), std::vector<std::string>{"AllPageTab"});
}

// One screen goes through all the rows in order, each click starting from the state the row before
// left. The last row returns to My Work from the all-levels tab and expects the in-progress list
// with its empty message again.
TEST_F(MenuTabsTest, BottomBarAndMyWorkTabsShowTheirPanelsAndTheEmptyMessage) {
    menu.StoreCompleted("Level1");
    // The lists are built with the screen, so the stored level shows up in them only after a
    // relaunch.
    menu.Relaunch();
    struct Case {
        const char* tab;
        bool allLevels, inProgress, completed;
        bool emptyMessage;
        const char* marked;
    };
    // In-progress is empty, completed holds Level1.
    const Case cases[] = {
        {"MyWorkButton", false, true, false, true, "work"},
        {"CompletedTab", false, false, true, false, "work"},
        {"InProgressTab", false, true, false, true, "work"},
        {"AllLevelsButton", true, false, false, false, "all"},
        {"MyWorkButton", false, true, false, true, "work"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // Planted before each click to show that the handler clears the name.
        gm().imgName = "Leftover";
        ASSERT_TRUE(app.Click(c.tab));
        EXPECT_EQ(Shown(gm().AllLevelsPanel), c.allLevels);
        EXPECT_EQ(Shown(gm().MyWorkPanel), !c.allLevels);
        EXPECT_EQ(Shown(gm().MyWorkPanel_InProgress), c.inProgress);
        EXPECT_EQ(Shown(gm().ImgActive_InProgress), c.inProgress);
        EXPECT_EQ(Shown(gm().MyWorkPanel_Completed), c.completed);
        EXPECT_EQ(Shown(gm().ImgActive_completed), c.completed);
        if (!c.allLevels) {
            // Asks for the whole chain of parents, because the message is on view only if the
            // panels around it are shown too.
            EXPECT_EQ(gm().EmptyMessage->ActiveInHierarchy(), c.emptyMessage);
        }
        EXPECT_EQ(MarkedTab(), c.marked);
        EXPECT_TRUE(gm().imgName.empty());
    }
    EXPECT_EQ(Colour(gm().MyWorkText), gm().ActiveTextColorWork);
}

// The handler is called directly while the draw tab is marked, so a change it made to the bottom
// bar would show as a different mark or colour.
TEST_F(MenuTabsTest, TheCompletedSubTabLeavesTheBottomBarAsItWas) {
    ASSERT_TRUE(app.Click("DrawButton"));
    ASSERT_EQ(MarkedTab(), "draw");
    gm().btnMyWork_Completed();
    EXPECT_EQ(MarkedTab(), "draw") << "markers and label colours unchanged";
    EXPECT_EQ(Colour(gm().DrawText), gm().ActiveTextColorDraw);
    EXPECT_TRUE(Shown(gm().MyWorkPanel_Completed));
}

// Starts from My Work, so ending on all levels shows that the second tap goes there and not back
// to the previous tab.
TEST_F(MenuTabsTest, TheDrawTabOpensTheGridChoiceAndASecondTapGoesBackToAllLevels) {
    ASSERT_TRUE(app.Click("MyWorkButton"));
    ASSERT_TRUE(app.Click("DrawButton"));
    EXPECT_TRUE(Shown(gm().SelectGridPanel));
    EXPECT_EQ(MarkedTab(), "draw");
    for (const char* size : {"Draw16Button", "Draw32Button", "Draw64Button"})
        EXPECT_NE(app.Find(size), nullptr) << size;
    ASSERT_TRUE(app.Click("DrawButton"));
    EXPECT_FALSE(Shown(gm().SelectGridPanel));
    EXPECT_EQ(MarkedTab(), "all");
    EXPECT_TRUE(Shown(gm().AllLevelsPanel));

    // The other tabs close it too, or it would stay over the page they show.
    ASSERT_TRUE(app.Click("DrawButton"));
    ASSERT_TRUE(app.Click("MyWorkButton"));
    EXPECT_FALSE(Shown(gm().SelectGridPanel));
}

// Starts with the farthest page and ends on page 0, so that every click is a real change of page.
// The number and the mark are read right after the click and must already be those of the target,
// before the glide is over.
TEST_F(MenuTabsTest, PageTabsGlideToTheirPageAndMoveTheMark) {
    struct Case {
        const char* tab;
        int page;
    };
    for (Case c : {Case{"StoriesPageTab", 4}, Case{"CategoriesPageTab", 2}, Case{"NewPageTab", 1},
                   Case{"AllPageTab", 0}}) {
        SCOPED_TRACE(c.tab);
        gm().imgName = "Leftover";
        ASSERT_TRUE(app.Click(c.tab));
        EXPECT_EQ(CurrentPage(), c.page);
        EXPECT_EQ(MarkedPageTabs(), std::vector<std::string>{c.tab});
        EXPECT_TRUE(gm().imgName.empty());
        EXPECT_EQ(MainMenuTabsManager::Instance->MainMenuTabs->Parent(),
                  MainMenuTabsManager::Instance->MainMenuTabsTarget.Get())
            << "a switch starts pinned";
        // Lets the glide end before the next tab is clicked.
        app.Wait(0.5f);
    }
}

// Goes through refusal by tab, refusal by page change and then success once the permission is
// granted. In both refusals the page must stay at 0, with the mark checked as well after the tab
// click.
TEST_F(MenuTabsTest, NewLevelsNeedTheStoragePermission) {
    app.Desktop().permissions.SetState(GameManager::kStoragePermission, Permissions::State::Denied);
    ASSERT_TRUE(app.Click("NewPageTab"));
    EXPECT_TRUE(Shown(gm().PermissionPanel));
    EXPECT_EQ(CurrentPage(), 0) << "nothing else happens";
    EXPECT_EQ(MarkedPageTabs(), std::vector<std::string>{"AllPageTab"});
    // Closes the panel, so that seeing it again below is due to the second attempt.
    ASSERT_TRUE(app.Click("PermissionPanel/Card/NoButton"));

    // A swipe to the page is refused the same way and goes back.
    gm().MainSideScroll->gameObject()->GetComponent<PagedScrollView>()->GoToPage(1);
    // GoToPage(1) stands in for the swipe here: the page is asked for without its tab being
    // clicked.
    EXPECT_TRUE(Shown(gm().PermissionPanel));
    EXPECT_EQ(CurrentPage(), 0);

    app.Desktop().permissions.SetState(GameManager::kStoragePermission,
                                       Permissions::State::Granted);
    // Hidden by hand, so the last check shows that a granted permission does not bring the panel
    // up again.
    gm().PermissionPanel->SetActive(false);
    ASSERT_TRUE(app.Click("NewPageTab"));
    EXPECT_EQ(CurrentPage(), 1);
    EXPECT_FALSE(Shown(gm().PermissionPanel));
}

// The button is first made visible and clickable, otherwise finding it hidden and disabled would
// not prove that opening the page did it.
TEST_F(MenuTabsTest, DailyEventsHideTheirPlayButtonUntilTheCalendarOffersAPicture) {
    GameObject* play = gm().DailyEventPlayButton.Get();
    ASSERT_NE(play, nullptr);
    play->SetActive(true);
    play->GetComponent<Selectable>()->interactable = true;
    ASSERT_TRUE(app.Click("DailyPageTab"));
    EXPECT_EQ(CurrentPage(), 3);
    EXPECT_FALSE(play->ActiveSelf());
    EXPECT_FALSE(play->GetComponent<Selectable>()->interactable);
}

// Drags 420 pixels to the left in 0.15 s for the next page and the same way back for the first.
// The tab mark has to follow although no tab was clicked.
TEST_F(MenuTabsTest, ASwipeToAnotherPageMarksItsTab) {
    const float y = 700;
    app.Drag(480, y, 60, y, 0.15f);
    // Time for the page to settle after the finger is lifted.
    app.Wait(0.5f);
    EXPECT_EQ(CurrentPage(), 1);
    EXPECT_EQ(MarkedPageTabs(), std::vector<std::string>{"NewPageTab"});
    app.Drag(60, y, 480, y, 0.15f);
    app.Wait(0.5f);
    EXPECT_EQ(CurrentPage(), 0);
    EXPECT_EQ(MarkedPageTabs(), std::vector<std::string>{"AllPageTab"});
}

}  // namespace
}  // namespace tv
