// A library larger than TileShelf's limit: its buttons keep their parts only near the screen,
// and every button, made again, shows exactly what a library kept whole shows. The shipped 62
// levels stand in for a large library by lowering the limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "library/LevelButtonView.h"
#include "library/MainMenuTabsManager.h"
#include "library/MenuScreen.h"
#include "library/OpenLevel.h"
#include "library/PictureLeases.h"
#include "library/ThumbnailImage.h"
#include "library/TileShelf.h"
#include "platform/ScratchDir.h"

namespace tv {
namespace {

using test::MenuScreen;
using test::ScratchDir;
using test::TestApp;
using View = LevelButtonView;

// The tests lower TileShelf's limit, build or relaunch a menu, and compare buttons that lost their
// parts with buttons that have them. The limit is set before the menu it should affect is built.
// Rules applied through LevelButtonView must hold while a button is shelved, and Unshelve must
// turn them back into real parts, which the MenuScreen helpers then read. Scrolling moves buttons
// on and off the shelf, and the asset lookups show which pictures are loaded as a result. With 8
// against 62 levels, the end of the list starts out shelved.
constexpr int kSmallLimit = 8;

// Every limit a test sets goes back afterwards.
class TileShelfTest : public ::testing::Test {
public:
    // Every entry of a list, each brought back from the shelf first.
    static std::vector<std::string> Looks(const ObjRef& list) {
        // An empty list reference gives an empty result, which the size checks in the caller then
        // report.
        std::vector<std::string> looks;
        if (GameObject* l = list.Get())
            for (GameObject* b : l->Children()) {
                // This changes the menu: afterwards the list's buttons have their parts, so check
                // Shelved before calling Looks.
                TileShelf::Unshelve(b);
                looks.push_back(b->Name() + ": " + Look(b));
            }
        return looks;
    }

protected:
    // The limit is static and would otherwise carry over into the next test, also when an
    // assertion ended this one early.
    void TearDown() override { TileShelf::wholeListLimit = saved_; }
    void Shelve(int limit) { TileShelf::wholeListLimit = limit; }

    // What a button shows, in one line: its picture, gray or not, its side, the parts shown,
    // the gauge and the title.
    static std::string Look(GameObject* button) {
        // A missing picture or title prints as "?" instead of crashing, so a lost part appears as
        // a difference in the text.
        std::ostringstream out;
        GameObject* pic = MenuScreen::Picture(button);
        const auto* img = pic ? pic->GetComponent<Image>() : nullptr;
        out << (img ? img->sprite.name : "?") << " w" << MenuScreen::PictureWidth(button)
            << (MenuScreen::IsGray(button) ? " gray" : " colour") << " side"
            << MenuScreen::Side(button);
        for (const char* part : {View::kImage, View::kWaitingImage, View::kCompleteIco,
                                 View::kPercentage, View::kNewTag})
            out << ' ' << part << '=' << MenuScreen::Shows(button, part);
        out << " gauge=" << MenuScreen::PercentageLabel(button) << '/'
            << MenuScreen::PercentageFill(button);
        // Only the title's text is compared here; its richText flag is checked in the test of
        // rules applied on the shelf.
        GameObject* footer = button->FindChild("Footer");
        GameObject* title = footer ? footer->FindChild("Title") : nullptr;
        out << " title=" << (title ? title->GetComponent<Text>()->text : "?");
        return out.str();
    }
    // Spreads the states over the list, Level2 near the top and Level40 and Level55 far down, so
    // both kept and shelved buttons carry them. The tests relaunch the menu afterwards to show
    // what was stored.
    static void Store(MenuScreen& menu) {
        for (const char* level : {"Level2", "Level40"}) menu.StoreCompleted(level);
        menu.StoreInProgress("Level12", 45.67f);
        menu.StoreInProgress("Level55", 3);
        menu.StoreInProgress("Level8", 20);  // never captured: no thumbnail
        menu.WriteThumbnail("Level12");
        menu.WriteThumbnail("Level55");
    }
    // On this scroll rect, position 1 is the top of the list and 0 its end.
    static ScrollRect* AllLevels() {
        return MainMenuTabsManager::Page(0)->GetComponent<ScrollRect>();
    }

    TestApp app;

private:
    // Read while the fixture is constructed, before a test body can lower the limit.
    int saved_ = TileShelf::wholeListLimit;
};

// The all-levels list, My Work's in-progress and completed lists, in that order.
std::vector<std::vector<std::string>> ListLooks(const GameManager& gm) {
    // Goes through Looks, so it unshelves all three lists as it reads them.
    std::vector<std::vector<std::string>> looks;
    for (const ObjRef* list :
         {&gm.LevelButtonContainer, &gm.MyWorkContainer_InProgress, &gm.MyWorkContainer_Completed})
        looks.push_back(TileShelfTest::Looks(*list));
    return looks;
}

TEST_F(TileShelfTest, EveryButtonShowsWhatTheWholeListShows) {
    MenuScreen menu(app);
    Store(menu);
    menu.Relaunch();
    // The reference is taken before the limit is lowered; taken later, it would compare shelved
    // buttons with themselves.
    const auto whole = ListLooks(menu.gm());
    ASSERT_EQ(whole[0].size(), 62u);
    ASSERT_EQ(whole[1].size(), 2u) << "Level12 and Level55 are in progress with thumbnails";

    Shelve(kSmallLimit);
    menu.Relaunch();
    // Must come before ListLooks, which brings this button back.
    EXPECT_TRUE(TileShelf::Shelved(menu.Button("Level60"))) << "far below the screen";
    const auto shelved = ListLooks(menu.gm());
    for (size_t i = 0; i < shelved.size(); ++i) {
        // Fatal on purpose, since the inner loop indexes both lists with the same k.
        ASSERT_EQ(shelved[i].size(), whole[i].size()) << "list " << i;
        for (size_t k = 0; k < shelved[i].size(); ++k) EXPECT_EQ(shelved[i][k], whole[i][k]);
    }
}

TEST_F(TileShelfTest, OnlyButtonsNearTheScreenKeepPartsAndFarPicturesAreFreed) {
    Shelve(kSmallLimit);
    MenuScreen menu(app);
    Store(menu);
    menu.Relaunch();
    app.Frames(2);
    // Level4 is not the first level of its category, whose tile shows the first one's picture.
    const std::string ownTop = View::OwnPictureName("Level4");
    const std::string categoryPicture = View::OwnPictureName("Level1");
    EXPECT_FALSE(TileShelf::Shelved(menu.Button("Level4")));
    EXPECT_TRUE(TileShelf::Shelved(menu.Button("Level62")));
    EXPECT_NE(Assets::Find(ownTop), nullptr);
    EXPECT_EQ(Assets::Find(View::OwnPictureName("Level62")), nullptr) << "never decoded";
    // Store wrote this thumbnail and Level55 is listed in My Work too, yet no entry may have
    // loaded it so far.
    EXPECT_EQ(Assets::Find(ThumbnailImage::SpriteName("Level55.png")), nullptr);

    AllLevels()->SetVerticalNormalizedPosition(0);  // the end of the list
    app.Frames(3);
    EXPECT_FALSE(TileShelf::Shelved(menu.Button("Level62")));
    EXPECT_FALSE(TileShelf::Shelved(menu.Button("Level55")));
    EXPECT_NE(Assets::Find(ThumbnailImage::SpriteName("Level55.png")), nullptr);
    EXPECT_TRUE(TileShelf::Shelved(menu.Button("Level4")));
    // The lease count explains the next check: at zero holders the picture is dropped from the
    // assets.
    EXPECT_EQ(PictureLeases::Holders(ownTop), 0);
    EXPECT_EQ(Assets::Find(ownTop), nullptr) << "freed once no button with parts shows it";
    ASSERT_NE(Assets::Find(categoryPicture), nullptr);
    EXPECT_TRUE(Assets::Find(categoryPicture)->IsValid()) << "the category's tile still shows it";

    AllLevels()->SetVerticalNormalizedPosition(1);  // and back to the top
    app.Frames(3);
    EXPECT_FALSE(TileShelf::Shelved(menu.Button("Level4")));
    EXPECT_NE(Assets::Find(ownTop), nullptr) << "made again";
}

TEST_F(TileShelfTest, RulesAppliedOnTheShelfShowWhenTheButtonComesBack) {
    Shelve(kSmallLimit);
    MenuScreen menu(app);
    GameObject* button = menu.Button("Level61");
    // If the button had its parts, the calls below would act on them directly and prove nothing
    // about the shelf.
    ASSERT_TRUE(TileShelf::Shelved(button));
    EXPECT_TRUE(View::IsGray(button));
    View::RemoveGrayscale(button);
    View::ShowPart(button, View::kCompleteIco, true);
    View::ShowPart(button, View::kImage, false);
    View::SetPercentage(button, 12.5f);
    View::ShowPart(button, View::kPercentage, true);
    View::SizePicture(button, 400);
    // The false turns rich text off, so the tags must survive as plain characters in the title.
    View::SetTitle(button, "<b>Kept</b>", false);
    EXPECT_TRUE(View::PartShown(button, View::kCompleteIco));

    TileShelf::Unshelve(button);
    EXPECT_FALSE(MenuScreen::IsGray(button));
    EXPECT_TRUE(MenuScreen::Shows(button, View::kCompleteIco));
    EXPECT_FALSE(MenuScreen::Shows(button, View::kImage));
    EXPECT_TRUE(MenuScreen::Shows(button, View::kPercentage));
    // 12.5 is expected back as "12%", without a decimal and not rounded up to 13.
    EXPECT_EQ(MenuScreen::PercentageLabel(button), "12%");
    EXPECT_EQ(MenuScreen::Side(button), 400);
    Text* title = button->FindChild("Footer")->FindChild("Title")->GetComponent<Text>();
    EXPECT_EQ(title->text, "<b>Kept</b>");
    EXPECT_FALSE(title->richText);

    // And back on the shelf: the record is read from the parts as they are now.
    TileShelf::Shelve(button);
    // A second round trip shows that the state set on the shelf had really reached the parts.
    TileShelf::Unshelve(button);
    EXPECT_TRUE(MenuScreen::Shows(button, View::kCompleteIco));
    EXPECT_EQ(MenuScreen::Side(button), 400);
}

TEST_F(TileShelfTest, AShelvedLevelsBoardSizeIsReadWithoutDecodingItsPicture) {
    Shelve(kSmallLimit);
    MenuScreen menu(app);
    GameObject* button = menu.Button("Level61");
    ASSERT_TRUE(TileShelf::Shelved(button));
    OpenLevel* level = button->GetComponent<OpenLevel>();
    // Empty beforehand, so that the same check after BoardOf can tell whether that call decoded
    // the picture.
    ASSERT_TRUE(level->tex.Empty());
    const IntSize board = View::BoardOf(button);
    EXPECT_TRUE(level->tex.Empty()) << "the header is enough";
    // Asked for last, because this call does fetch the picture; its size is the reference for the
    // one read from the header.
    const Bitmap& picture = level->Picture();
    ASSERT_FALSE(picture.Empty());
    EXPECT_EQ(board.w, picture.Width());
    EXPECT_EQ(board.h, picture.Height());
}

// A listed level whose picture is missing gets no button, whole or shelved, and the rest of
// the list is kept: assets with three levels, the second one's picture gone.
TEST_F(TileShelfTest, ALevelWithoutItsPictureGetsNoButton) {
    namespace fs = std::filesystem;
    ScratchDir assets;
    // Links the shipped assets except the levels folder, which must be a real directory here to
    // hold its own list and pictures.
    for (const fs::directory_entry& e : fs::directory_iterator(TILVANE_ASSET_DIR))
        if (e.path().filename() != "levels")
            fs::create_symlink(e.path(), assets.File(e.path().filename().string()));
    const fs::path levels = assets.File("levels");
    fs::create_directories(levels);
    // Level2 is left out while levels.json below still names it.
    for (const char* level : {"Level1", "Level3"})
        fs::create_symlink(fs::path(TILVANE_ASSET_DIR) / "levels" / (std::string(level) + ".png"),
                           levels / (std::string(level) + ".png"));
    std::ofstream(levels / "levels.json")
        << R"([{"name":"Level1","title":"One","theme":"Food","startAnim":false},)"
        << R"({"name":"Level2","title":"Two","theme":"Food","startAnim":false},)"
        << R"({"name":"Level3","title":"Three","theme":"Food","startAnim":false}])";
    // The root is shared by later tests. The loop uses EXPECT, so a failed comparison still
    // reaches the line that restores it.
    const std::string shipped = Assets::Root();
    Assets::SetRoot(assets.Path());
    // With three levels listed, 1000 keeps the list whole and 1 puts it over the limit.
    for (int limit : {1000, 1}) {
        SCOPED_TRACE(limit == 1 ? "shelved" : "whole");
        Shelve(limit);
        MenuScreen menu(app);
        EXPECT_EQ(MenuScreen::Entries(menu.gm().LevelButtonContainer),
                  (std::vector<std::string>{"Level1", "Level3"}));
    }
    Assets::SetRoot(shipped);
}

TEST_F(TileShelfTest, ALevelFarDownTheListOpensFromItsPicture) {
    Shelve(kSmallLimit);
    MenuScreen menu(app);
    // Brings the last button near the screen, so it has its parts again and can be clicked.
    AllLevels()->SetVerticalNormalizedPosition(0);
    app.Frames(3);
    ASSERT_TRUE(app.Click("Level62"));
    app.Wait(MenuScreen::kOpenSeconds);
    EXPECT_EQ(menu.gm().imgName, "Level62");
    // Reads tex directly, since calling Picture() could load the bitmap itself and hide that
    // opening had not.
    const Bitmap& picture = menu.Button("Level62")->GetComponent<OpenLevel>()->tex;
    EXPECT_FALSE(picture.Empty()) << "read from its file when the board was built";
}

}  // namespace
}  // namespace tv
