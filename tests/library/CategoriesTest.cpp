// The category tiles and pages on the real main screen: the shipped level buttons register
// with their categories before their first frame, and the level flow counts completions.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "board/Game.h"
#include "board/Pixel.h"
#include "common/MainScreen.h"
#include "engine/core/Screens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "layout/screens/GameScreen.h"
#include "library/CategoryManager.h"
#include "library/CategoryPages.h"
#include "library/CategoryPanel.h"
#include "library/LevelButtonView.h"
#include "library/OpenLevel.h"
#include "library/SaveThumbnail.h"
#include "online/FirebaseLevels.h"
#include "shell/GameManager.h"
#include "support/BoardPlay.h"
#include "support/TestApp.h"

namespace tv::test {
namespace {

// The two waits take 1.0 s of the 1.8, which leaves 0.8 s for the board's build and the fader. A
// shorter wait could check the level before it has finished opening.
constexpr float kOpenSeconds = 1.8f;  // two steps of 0.5 s, the build, the fader going down

// Each test must call Launch before it uses gm() or a lookup built on it, because gm()
// dereferences GameManager::Instance. Preferences that the menu should find at creation are set
// through app before that call.
class Categories : public ::testing::Test {
protected:
    // Builds the main screen; `beforeFirstFrame` may change the laid-out buttons before they
    // register.
    void Launch(const std::function<void()>& beforeFirstFrame = {}) {
        // Stored before the load, so the screen finds it while it is being created.
        app.Prefs().SetInt("FTGP", 5);
        // A later test in the same process finds the screen registered already and must not
        // register it twice.
        if (!Screens::Exists(GameScreen::kName)) GameScreen::Register();
        app.Load(GameScreen::kName);
        // The buttons are laid out by now but register only in the frame below, so a category
        // changed here decides their tile and page. After that frame the change would come too
        // late.
        if (beforeFirstFrame) beforeFirstFrame();
        app.Frames(1);
    }
    GameManager& gm() { return *GameManager::Instance; }
    GameObject* AllLevels(const std::string& level) {
        return gm().LevelButtonContainer->FindChild(level);
    }
    // The first `count` shipped levels, moved into the category `name`.
    void Recategorise(int count, const std::string& name) {
        // Goes by position in the container, not by level name. The count must not exceed the
        // number of buttons, since neither the child nor its OpenLevel is checked for null.
        for (int i = 0; i < count; ++i)
            gm().LevelButtonContainer->GetChild(size_t(i))->GetComponent<OpenLevel>()->Category =
                name;
    }
    // Gives null when there is no such tile, so callers that expect one must assert it or know
    // that it exists.
    CategoryManager* Tile(const std::string& name) {
        GameObject* tile = gm().CategoriesContainer->FindChild(name);
        return tile ? tile->GetComponent<CategoryManager>() : nullptr;
    }
    // The placeholder lets a comparison fail with readable text when the tile is missing, instead
    // of dereferencing null.
    std::string Counter(const std::string& name) {
        CategoryManager* tile = Tile(name);
        return tile ? tile->ImagesCount->text : "<no tile>";
    }
    CategoryPanel* Page(const std::string& name) {
        return CategoryPanel::Find(gm().MainMenu.Get(), name);
    }
    // Looks at direct children only and skips objects already marked destroyed. Unlike FindChild,
    // which returns a single object, it reveals duplicates.
    int Count(const std::string& name, GameObject* parent) {
        int n = 0;
        for (GameObject* child : parent->Children())
            n += !child->IsDestroyed() && child->Name() == name;
        return n;
    }
    // Fills every cell of the open board, as taps would, then lets the completion and its
    // capture run.
    void CompleteTheBoard() {
        FillCells(app);
        WaitForTheCapture(app);
    }

    // The fixture is constructed anew for each test, so a test body can set preferences on its own
    // app before launching.
    TestApp app;
};

TEST_F(Categories, ThreeLevelsOfANewCategoryMakeOneTileAndOnePage) {
    Launch([&] { Recategorise(3, "birds"); });
    GameObject* first = gm().LevelButtonContainer->GetChild(0);

    // Three buttons register under one name. If each made its own tile or page, these counts would
    // be 3, while a lookup by name would still succeed.
    EXPECT_EQ(Count("birds", gm().CategoriesContainer.Get()), 1);
    EXPECT_EQ(Count("birds", gm().MainMenu.Get()), 1);
    CategoryManager* tile = Tile("birds");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->CateroryName->text, "birds");
    EXPECT_EQ(Counter("birds"), "0/3");
    EXPECT_EQ(tile->ProgressFill->fillAmount, 0);
    // The expected picture comes from the first button's name and texture, so the tile must keep
    // the first level's picture although two more levels register after it.
    const Sprite* own =
        LevelButtonView::OwnPicture(first->Name(), first->GetComponent<OpenLevel>()->tex);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(tile->CategoryImage->sprite.texture, own->texture) << "the first level's picture";

    CategoryPanel* page = Page("birds");
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->gameObject()->ActiveSelf()) << "pages start hidden";
    EXPECT_EQ(page->gameObject()->Tag(), "CatPanel");
    EXPECT_EQ(page->Title->text, "birds");
    std::vector<std::string> entries;
    // Collected in child order, so the comparison also proves that the page keeps the order of the
    // all-levels container.
    for (GameObject* e : page->Container->Children()) entries.push_back(e->Name());
    EXPECT_EQ(entries, (std::vector<std::string>{first->Name(),
                                                 gm().LevelButtonContainer->GetChild(1)->Name(),
                                                 gm().LevelButtonContainer->GetChild(2)->Name()}));

    // The copies register when the page first shows, and count nothing more.
    gm().ShowCategoryLevels("birds");
    // Gives the copies, now active, their first frames. If they counted as new levels, the counter
    // would go from 0/3 to 0/6.
    app.Frames(2);
    EXPECT_EQ(page->Container->ChildCount(), 3u);
    EXPECT_EQ(Counter("birds"), "0/3");
}

TEST_F(Categories, CompletingALevelFromItsPageCountsOnceAndARestartTakesItBack) {
    // Two completed levels are stored before the launch, so the counter must start at 2/15 from
    // the keys alone.
    app.Prefs().SetString("Level1_InProgress", "Yes");
    app.Prefs().SetString("Level1_Completed", "Yes");
    app.Prefs().SetString("Level2_InProgress", "Yes");
    app.Prefs().SetString("Level2_Completed", "Yes");
    Launch([&] { Recategorise(15, "birds"); });
    // Recategorising goes by position and the keys go by name. This ties the two together at the
    // first button.
    ASSERT_EQ(AllLevels("Level1"), gm().LevelButtonContainer->GetChild(0));
    EXPECT_EQ(Counter("birds"), "2/15");

    ASSERT_TRUE(app.Click("CategoriesPageTab"));
    app.Wait(1);
    ASSERT_TRUE(app.Click("birds"));
    ASSERT_TRUE(Page("birds")->gameObject()->ActiveInHierarchy());
    app.Frames(1);
    // The path includes the parent because the all-levels container has a Level3 button as well,
    // and the tap must land on the page's copy.
    ASSERT_TRUE(app.Click("Container/Level3"));
    app.Wait(kOpenSeconds);
    ASSERT_EQ(gm().imgName, "Level3");
    EXPECT_EQ(gm().tmpCatName, "birds");
    CompleteTheBoard();
    EXPECT_EQ(app.Prefs().GetString("Level3_Completed"), "Yes");
    EXPECT_EQ(Counter("birds"), "3/15");
    // The gauge follows the same counts as the text: 3 of 15 fills 0.2 of it.
    EXPECT_FLOAT_EQ(Tile("birds")->ProgressFill->fillAmount, 3.0f / 15);

    gm().btnRestartLevel();
    // Read straight after the restart with no frame in between, so the counter must already have
    // dropped from 3 to 2.
    EXPECT_EQ(Counter("birds"), "2/15") << "a restarted level is no longer completed";
    CompleteTheBoard();
    EXPECT_EQ(Counter("birds"), "3/15") << "completed again, counted once";
}

TEST_F(Categories, PagesOpenCloseAndIgnoreUnknownNames) {
    Launch();
    GameObject* animals = Page("Animals")->gameObject();
    GameObject* food = Page("Food")->gameObject();

    Tile("Animals")->btnSelectCategory();
    EXPECT_TRUE(animals->ActiveInHierarchy());
    EXPECT_EQ(gm().tmpCatName, "Animals");
    // The same call both opens and closes, depending on whether the page is showing.
    Tile("Animals")->btnSelectCategory();
    EXPECT_FALSE(animals->ActiveSelf()) << "a second tap closes the page";

    gm().ShowCategoryLevels("Animals");
    gm().ShowCategoryLevels("Food");
    // Two pages were asked for and one close follows, so no page may stay behind, whichever was
    // opened last.
    gm().CloseCategoryPanel();
    EXPECT_FALSE(animals->ActiveSelf());
    EXPECT_FALSE(food->ActiveSelf());

    gm().ShowCategoryLevels("Food");
    app.Frames(1);
    ASSERT_TRUE(app.Click("CloseCategoryButton"));
    EXPECT_FALSE(food->ActiveSelf());

    // Neither a name without a page nor another part of the menu opens anything.
    for (const char* name : {"no such category", "Header"}) {
        // A known value set before each try, so an unwanted change by ShowCategoryLevels would
        // show. Header is a real child of the menu, so finding a child of that name is not enough
        // to treat it as a page.
        gm().tmpCatName = "Food";
        gm().ShowCategoryLevels(name);
        EXPECT_EQ(gm().tmpCatName, "Food") << name;
        EXPECT_TRUE(gm().MainMenu->FindChild("Header")->ActiveSelf()) << name;
    }
}

TEST_F(Categories, WithoutTheCatalogueNothingRegistersAndNoCounterChanges) {
    // Destroyed at once and before the first frame, so Instance is already null when the buttons
    // would register.
    Launch([&] { app.GetWorld().DestroyImmediate(FirebaseLevels::Instance->gameObject()); });
    ASSERT_EQ(FirebaseLevels::Instance, nullptr);
    EXPECT_EQ(gm().CategoriesContainer->ChildCount(), 0u);
    EXPECT_EQ(Page("Animals"), nullptr);
    gm().UpdateCounterText();  // nothing to show, nothing to fail
    gm().btnMainMenuCategories();
    EXPECT_EQ(gm().CategoriesContainer->ChildCount(), 0u);
}

TEST_F(Categories, AReloadBuildsTheSameTilesWithTheSameCounters) {
    app.Prefs().SetString("Level1_InProgress", "Yes");
    app.Prefs().SetString("Level1_Completed", "Yes");
    Launch();
    // Calls gm() afresh each time, so the second use reads the reloaded screen's tiles and not
    // pointers kept from the old one.
    auto tiles = [&] {
        std::vector<std::string> shown;
        for (GameObject* tile : gm().CategoriesContainer->Children())
            shown.push_back(tile->Name() + " " + Counter(tile->Name()));
        return shown;
    };
    const std::vector<std::string> before = tiles();
    ASSERT_FALSE(before.empty());
    FirebaseLevels* kept = FirebaseLevels::Instance;

    MainScreen::Reload();
    app.Frames(2);
    EXPECT_EQ(FirebaseLevels::Instance, kept) << "the catalogue lives on";
    // The catalogue survives the reload, so registering the same levels again must not add to
    // earlier counts. A tile at 1/8 would otherwise turn into 2/16.
    EXPECT_EQ(tiles(), before);
    EXPECT_EQ(CategoryPages::Current()->Names.size(), before.size());
    int pages = 0;
    // Counts by tag, so a leftover page would raise the total whatever its name.
    for (GameObject* child : gm().MainMenu->Children()) pages += child->Tag() == "CatPanel";
    EXPECT_EQ(pages, int(before.size())) << "one page per category, none left from before";
}

}  // namespace
}  // namespace tv::test
