// The menu as laid out on the main screen: the level buttons of every shipped level and their
// parts, the bands the panels sit in, the five pages with their tab slots, the tab strip's
// tagged markers, and the fields the handlers use.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "library/BoardSource.h"
#include "library/CheckProgress.h"
#include "library/LevelButtonView.h"
#include "library/MainMenuTabsManager.h"
#include "library/MenuScreen.h"
#include "library/OpenLevel.h"
#include "library/ShippedLevels.h"

namespace tv {
namespace {

using test::MenuScreen;
using test::TestApp;

// Gives the object's rectangle in screen pixels, with y growing upwards: yMax() is the top edge
// and y the bottom one, as the band checks below rely on. The object must have a RectTransform,
// since the result of GetComponent is used unchecked.
Rect OnScreen(const ObjRef& o) {
    return o->GetComponent<RectTransform>()->ScreenRect();
}

// Reads the level list from the asset directory and compares it with the buttons index by index,
// so the order of the buttons is checked as well as their number.
TEST(MainMenuLayoutTest, EveryShippedLevelHasAButtonWithItsPictureThemeAndWait) {
    TestApp app;
    MenuScreen menu(app);
    const std::vector<ShippedLevel> levels = ShippedLevels::Read(TILVANE_ASSET_DIR);
    // An exact count: adding or removing a shipped level means changing it here. The loop below
    // takes its bounds from the list, so without this an empty list and an empty menu would pass
    // it.
    ASSERT_EQ(levels.size(), 62u);
    GameObject* list = menu.gm().LevelButtonContainer.Get();
    ASSERT_EQ(list->ChildCount(), levels.size());
    EXPECT_NE(list->GetComponent<CheckProgress>(), nullptr);
    EXPECT_EQ(list->GetComponent<GridLayoutGroup>()->constraintCount, 3);
    std::set<std::string> themes;
    for (size_t i = 0; i < levels.size(); ++i) {
        GameObject* button = list->GetChild(i);
        SCOPED_TRACE(levels[i].name);
        EXPECT_EQ(button->Name(), levels[i].name) << "in the build's order";
        auto* level = button->GetComponent<OpenLevel>();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->Category, levels[i].theme);
        EXPECT_EQ(level->startAnim, levels[i].startAnim);
        // The picture is loaded from the assets again, so the button's texture is compared with
        // the files and not with the menu's own copy.
        Result<BoardPicture> board = BoardSource::Level(levels[i].name, TILVANE_ASSET_DIR);
        ASSERT_TRUE(board.ok());
        EXPECT_EQ(level->tex, board->picture) << "the board is built from this picture";
        EXPECT_EQ(MenuScreen::PictureWidth(button), board->picture.Width());
        // The side is 300 for every button, whatever the width of the level's picture checked just
        // above.
        EXPECT_EQ(MenuScreen::Side(button), 300);
        themes.insert(level->Category);
    }
    // The set keeps each theme once, so this counts different themes and not levels.
    EXPECT_GE(themes.size(), 6u);
}

TEST(MainMenuLayoutTest, TheButtonTemplateHasThePartsTheDisplayRulesFind) {
    TestApp app;
    MenuScreen menu(app);
    // Level1 stands for the template here. No progress is stored for it first, so the four state
    // parts below must all be hidden.
    GameObject* button = menu.Button("Level1");
    EXPECT_EQ(button->GetChild(0), button->FindChild("Image")) << "the picture comes first";
    auto* picture = button->GetChild(0)->GetComponent<Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->preserveAspect);
    EXPECT_NE(button->GetComponent<Button>(), nullptr);
    for (const char* hidden : {"WaitingImage", "CompleteIco", "Percentage", "NewTag"})
        EXPECT_FALSE(MenuScreen::Shows(button, hidden)) << hidden;
    // Hidden is not absent: the gauge must still be found as a child, with its text below it,
    // while the button does not show it.
    GameObject* gauge = button->FindChild("Percentage");
    EXPECT_EQ(gauge->GetComponent<Image>()->type, Image::Type::Filled);
    ASSERT_NE(gauge->FindChild("Text"), nullptr);
    EXPECT_NE(gauge->FindChild("Text")->GetComponent<Text>(), nullptr);

    // The picture keeps its centre at any size: a 400 x 400 thumbnail shows its middle.
    const Vec2 centre = OnScreen(button->GetChild(0)).Center();
    // The centre was measured before this call. The frame after it lets the layout take up the new
    // size before the picture is measured again.
    LevelButtonView::SizePicture(button, 400);
    app.Frames(1);
    EXPECT_NEAR(OnScreen(button->GetChild(0)).Center().x, centre.x, 0.5f);
    EXPECT_NEAR(OnScreen(button->GetChild(0)).Center().y, centre.y, 0.5f);
}

TEST(MainMenuLayoutTest, PanelsSitBetweenTheHeaderAndTheBottomBar) {
    for (TestApp::Options size : {TestApp::Options{540, 960}, TestApp::Options{720, 1560}}) {
        TestApp app(size);
        MenuScreen menu(app);
        GameManager& gm = menu.gm();
        gm.btnMyWork();
        app.Frames(1);
        // The smaller ratio to the 1080 x 1920 design wins. 540 x 960 gives 0.5 both ways; 720 x
        // 1560 gives 0.667 by width and 0.8125 by height, so 0.667 counts.
        const float scale = std::min(size.width / 1080.0f, size.height / 1920.0f);
        const Rect whole = OnScreen(gm.MainMenu);
        EXPECT_EQ(whole.w, float(size.width));
        EXPECT_EQ(whole.h, float(size.height));
        // Distances from the screen's top and bottom edges in design units, multiplied by scale
        // before comparing. The panel is held by pointer into the GameManager, which outlives the
        // loop.
        struct Band {
            const ObjRef* panel;
            float top, bottom;
        };
        // Two of the three panels are switched on directly, past the menu's handlers, so that all
        // three are active when measured. The frame that follows gives the layout time to place
        // them.
        gm.MyWorkPanel_Completed->SetActive(true);
        gm.AllLevelsPanel->SetActive(true);
        app.Frames(1);
        for (Band b :
             {Band{&gm.AllLevelsPanel, 150, 200}, Band{&gm.MyWorkPanel_InProgress, 300, 200},
              Band{&gm.MyWorkPanel_Completed, 300, 200}}) {
            const Rect r = OnScreen(*b.panel);
            SCOPED_TRACE((*b.panel)->Name());
            // The gap above the panel: a top of 150 is 75 pixels at scale 0.5 and 100 at 0.667.
            // The 0.6 leaves room for edges that fall between pixels, such as a bottom of 200 at
            // 0.667, which is 133.3.
            EXPECT_NEAR(whole.yMax() - r.yMax(), b.top * scale, 0.6f);
            EXPECT_NEAR(r.y - whole.y, b.bottom * scale, 0.6f);
            EXPECT_NEAR(r.w, whole.w, 0.6f) << "no side margins";
        }
    }
}

// The header holds the logo or the update control, the title and five controls, none of them
// over another or over the title's text, whether or not an update was offered.
TEST(MainMenuLayoutTest, HeaderControlsLeaveTheTitleClearWithTheUpdateControlToo) {
    TestApp app;
    MenuScreen menu(app);
    GameManager& gm = menu.gm();
    GameObject* header = gm.MainMenu->FindChild("Header");
    ASSERT_NE(header, nullptr);
    // Turns the title's preferred width from design units into pixels for a screen 540 wide, so a
    // width of 400 would take 200 pixels. It has to change if this test runs at another size.
    const float scale = 540 / 1080.0f;
    for (bool offered : {false, true}) {
        SCOPED_TRACE(offered ? "an update offered" : "no update");
        // Only the update control is switched here. The logo has to give way, or stay, by the
        // menu's own doing within the next frame.
        gm.UpdateButton->SetActive(offered);
        app.Frames(1);
        EXPECT_EQ(header->FindChild("Logo")->ActiveSelf(), !offered) << "one in the other's place";
        GameObject* title = header->FindChild("Title");
        Rect text = title->GetComponent<RectTransform>()->ScreenRect();
        // The title's rectangle may be wider than its words, so the width is replaced by that of
        // the text. The left edge is kept, which fits text that starts at that edge.
        text.w = title->GetComponent<Text>()->PreferredSize().x * scale;
        std::vector<std::pair<std::string, Rect>> shown{{"Title", text}};
        // Hidden children take no part, and the title is left out because it is already in the
        // list with its narrowed rectangle.
        for (GameObject* child : header->Children())
            if (child != title && child->ActiveSelf())
                shown.emplace_back(child->Name(),
                                   child->GetComponent<RectTransform>()->ScreenRect());
        EXPECT_EQ(shown.size(), 7u) << "the title, the logo or the update, five controls";
        // Each pair is compared once: seven rectangles make 21 pairs for each of the two states.
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t k = i + 1; k < shown.size(); ++k)
                EXPECT_FALSE(shown[i].second.Overlaps(shown[k].second))
                    << shown[i].first << " and " << shown[k].first;
    }
}

TEST(MainMenuLayoutTest, TheGridSizeChoiceDimsTheHeaderAndTheBottomBarToo) {
    TestApp app;
    MenuScreen menu(app);
    GameManager& gm = menu.gm();
    gm.btnSelectGrid();
    app.Frames(1);
    ASSERT_TRUE(gm.SelectGridPanel->ActiveInHierarchy());
    const Rect whole = OnScreen(gm.MainMenu);
    const Rect dim = OnScreen(gm.SelectGridPanel);
    GameObject* menuObj = gm.MainMenu.Get();
    // Pairs a bar of the menu with the shade that covers it. The shade is looked up below the grid
    // panel, so it comes and goes with that panel.
    struct Bar {
        const char* bar;
        const char* dim;
    };
    for (const Bar b : {Bar{"Header", "DimHeader"}, Bar{"BottomBar", "DimBottomBar"}}) {
        SCOPED_TRACE(b.bar);
        GameObject* bar = menuObj->FindChild(b.bar);
        GameObject* shade = gm.SelectGridPanel->FindChild(b.dim);
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(shade, nullptr);
        // A sibling index counts within one parent, so this says something about drawing order
        // only while the panel and the bar share theirs.
        EXPECT_GT(gm.SelectGridPanel->GetSiblingIndex(), bar->GetSiblingIndex()) << "drawn over";
        const Rect r = shade->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_EQ(r.w, whole.w);
        EXPECT_FALSE(shade->GetComponent<Image>()->raycastTarget) << "the bar keeps its taps";
        // Together with the panel, the shades cover the screen from edge to edge.
        if (r.y >= dim.yMax() - 0.5f) {
            // A shade that starts at or above the panel's top edge is the upper one and must reach
            // the top of the screen; otherwise it must reach the bottom.
            EXPECT_NEAR(r.yMax(), whole.yMax(), 0.6f);
        } else {
            EXPECT_NEAR(r.y, whole.y, 0.6f);
        }
        // The shade is exactly as high as the strip the panel leaves free on its side, so it
        // neither leaves a gap nor overlaps the panel and darkens part of it twice.
        EXPECT_NEAR(r.h,
                    std::string(b.bar) == "Header" ? whole.yMax() - dim.yMax() : dim.y - whole.y,
                    0.6f);
    }
}

TEST(MainMenuLayoutTest, FivePagesEachAVerticalListWithATabSlot) {
    TestApp app;
    MenuScreen menu(app);
    GameManager& gm = menu.gm();
    ASSERT_TRUE(gm.MainSideScroll);
    EXPECT_EQ(gm.MainSideScroll->gameObject(), gm.MainMenuPages.Get());
    EXPECT_TRUE(gm.MainSideScroll->horizontal);
    const char* pages[] = {"AllLevelsPage", "NewLevelsPage", "CategoriesPage", "DailyEventsPage",
                           "StoriesPage"};
    // The index is the page's place in the pager, and the names above are in that order. Moving a
    // page breaks this test and the fixed indexes used below.
    for (int i = 0; i < 5; ++i) {
        GameObject* page = MainMenuTabsManager::Page(i);
        ASSERT_NE(page, nullptr) << i;
        EXPECT_EQ(page->Name(), pages[i]);
        auto* scroll = page->GetComponent<ScrollRect>();
        ASSERT_NE(scroll, nullptr) << pages[i];
        EXPECT_TRUE(scroll->vertical && !scroll->horizontal) << pages[i];
        GameObject* slot = MainMenuTabsManager::Slot(page);
        ASSERT_NE(slot, nullptr) << pages[i];
        // As the first child of the scrolled content, the slot moves with the page, and so does
        // the tab strip while it sits there.
        EXPECT_EQ(slot, scroll->content->gameObject()->GetChild(0)) << "the slot comes first";
    }
    EXPECT_TRUE(gm.LevelButtonContainer->IsChildOf(MainMenuTabsManager::Page(0)));
    EXPECT_TRUE(gm.NewLevelsContainer->IsChildOf(MainMenuTabsManager::Page(1)));
    EXPECT_TRUE(gm.DailyEventPlayButton->IsChildOf(MainMenuTabsManager::Page(3)));

    GameObject* strip = MainMenuTabsManager::Instance->MainMenuTabs.Get();
    ASSERT_EQ(strip->ChildCount(), 5u);
    // The search covers the whole world. Five markers here and one confirmed in each of the five
    // tabs below leave no tagged object outside the strip.
    std::vector<GameObject*> markers = app.GetWorld().FindAllWithTag("ActiveButton", true);
    EXPECT_EQ(markers.size(), 5u);
    for (GameObject* tab : strip->Children()) {
        GameObject* marker = tab->FindChild("Active");
        ASSERT_NE(marker, nullptr) << tab->Name();
        EXPECT_EQ(marker->Tag(), "ActiveButton") << tab->Name();
        EXPECT_NE(tab->GetComponent<Button>(), nullptr) << tab->Name();
    }
}

}  // namespace
}  // namespace tv
