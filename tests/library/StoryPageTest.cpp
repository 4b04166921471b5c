// The stories page of the real menu: one entry per story of the build's list with its parts in
// order, a part tapped and played there and back through the level flow, a part named at
// launch opening through its button, and the parts' own progress on the card.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "board/Game.h"
#include "board/Pixel.h"
#include "common/FillPercentage.h"
#include "engine/assets/PictureFile.h"
#include "engine/core/Screens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "layout/screens/GameScreen.h"
#include "library/BoardLaunch.h"
#include "library/LevelFlow.h"
#include "library/MenuScreen.h"
#include "library/OpenLevel.h"
#include "library/SaveThumbnail.h"
#include "library/ShippedStories.h"
#include "library/StoryLevelManager.h"
#include "support/BoardPlay.h"

namespace tv {
namespace {

using test::MenuScreen;
using test::TestApp;

// Drives the stories page through the built menu and compares its cards and part buttons with the
// build's story list, the picture files and the stored preferences. Progress reaches a card in two
// ways here: by filling cells on the board and going back, or by writing stored values and
// relaunching the menu. The last test starts with a pending board instead of a tap. The tests
// share only the helpers, as each gets its own fixture and so its own app, and steps that open or
// close the board must be followed by a wait.
class StoryPageTest : public ::testing::Test {
protected:
    // Looks the story up by object name in the whole world and gives null both for an unknown name
    // and for an object without the component. The name passed must therefore be a listed story
    // wherever the result is used directly.
    StoryLevelManager* Entry(const std::string& story) {
        GameObject* entry = app.GetWorld().Find(story);
        return entry ? entry->GetComponent<StoryLevelManager>() : nullptr;
    }
    // The placeholder for an unset reference makes a text comparison fail with a readable value
    // instead of dereferencing null.
    static std::string Label(const Ref<Text>& text) { return text ? text->text : "<none>"; }
    static std::string Title(StoryLevelManager* entry) {
        GameObject* label = entry->gameObject()->FindPath("Card/Header/Title");
        return label ? label->GetComponent<Text>()->text : "<none>";
    }
    void Fill(int count) { test::FillCells(app, count); }
    void WaitForTheCapture() { test::WaitForTheCapture(app); }

    TestApp app;
};

TEST_F(StoryPageTest, ThePageHasOneEntryPerListedStoryWithItsPartsRenamedInOrder) {
    MenuScreen menu(app);
    const std::vector<ShippedStory> stories = ShippedStories::Read(TILVANE_ASSET_DIR);
    // Also guards the use of the first story just below, which an empty list would not have.
    ASSERT_EQ(stories.size(), 3u) << "the build's stories";

    GameObject* page = Entry(stories[0].name)->gameObject()->Parent();
    std::vector<std::string> entries;
    // The page may hold children that are not stories, so only those with a story component count
    // towards the order.
    for (GameObject* child : page->Children())
        if (child->GetComponent<StoryLevelManager>()) entries.push_back(child->Name());
    ASSERT_EQ(entries.size(), stories.size());
    for (size_t s = 0; s < stories.size(); ++s) {
        SCOPED_TRACE(stories[s].name);
        EXPECT_EQ(entries[s], stories[s].name) << "in the list's order";
        StoryLevelManager* entry = Entry(stories[s].name);
        EXPECT_EQ(Title(entry), stories[s].title);
        // The card's own label is the bare number, while a part's gauge label carries the percent
        // sign, as in "40%".
        EXPECT_EQ(Label(entry->PercentageText), "0");
        EXPECT_TRUE(entry->PercentageIco->ActiveSelf());
        EXPECT_FALSE(entry->CompletedIco->ActiveSelf());
        const auto children = entry->StoriesButtons->Children();
        const std::vector<GameObject*> parts(children.begin(), children.end());
        ASSERT_EQ(parts.size(), stories[s].parts.size());
        for (size_t p = 0; p < parts.size(); ++p) {
            // Part names count from 1 while the index counts from 0, so index 0 of StoryAppleTree
            // is StoryAppleTreePart1.
            const std::string level = stories[s].name + "Part" + std::to_string(p + 1);
            EXPECT_EQ(parts[p]->Name(), level);
            auto* button = parts[p]->GetComponent<OpenLevel>();
            ASSERT_NE(button, nullptr) << "a level button";
            EXPECT_TRUE(button->Category.empty());
            Result<PixelBuffer> picture =
                PictureFile::Load(std::string(TILVANE_ASSET_DIR) + "/stories/" + level + ".png");
            ASSERT_TRUE(picture.ok());
            EXPECT_EQ(button->tex.Width(), picture->width) << "the part's own picture";
            EXPECT_TRUE(MenuScreen::IsGray(parts[p])) << "not started";
        }
    }
    EXPECT_EQ(Title(Entry("StoryAppleTree")), "The Apple Tree") << "from its story.txt";
}

// Follows one part through the whole round trip: tap, board, filled cells, back, then the saved
// picture, the stored percentage and the card.
TEST_F(StoryPageTest, APartTappedIsPlayedAndLeavingItWithCellsFilledShowsOnItsCard) {
    MenuScreen menu(app);
    GameManager& gm = menu.gm();
    const std::string part = "StoryAppleTreePart2";
    ASSERT_TRUE(app.Click("StoriesPageTab"));
    app.Wait(1);
    ASSERT_TRUE(app.Click(part));
    EXPECT_EQ(gm.imgName, part);
    app.Wait(MenuScreen::kOpenSeconds);
    GameObject* button = StoryLevelManager::FindPart(part);
    ASSERT_NE(Game::Instance, nullptr);
    EXPECT_EQ(Game::Instance->Texture, button->GetComponent<OpenLevel>()->tex);
    EXPECT_FALSE(gm.MainMenu->ActiveSelf());

    Fill(12);
    ASSERT_TRUE(app.Click("BackButton"));
    app.Wait(0.7f);
    // The part's picture file is read next, so the capture has to be finished first.
    WaitForTheCapture();

    ASSERT_TRUE(std::filesystem::exists(app.DataFile(part + ".png")));
    Result<PixelBuffer> shot = PictureFile::Load(app.DataFile(part + ".png"));
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot->width, shot->height) << "taken through the story's square frame";
    const float stored = app.Prefs().GetFloat(part + "_fillPercentage");
    // At zero the card checks below would also pass on a card that was never updated, since a
    // fresh one reads "0" too.
    ASSERT_GT(stored, 0);
    StoryLevelManager* entry = Entry("StoryAppleTree");
    // The label rounds the mean and the filler takes it as a fraction: a stored 12 gives 12 / 5 =
    // 2.4, so "2" on the label and 0.024 on the filler.
    EXPECT_EQ(Label(entry->PercentageText), std::to_string(std::lround(stored / 5)))
        << "the mean of five parts";
    EXPECT_FLOAT_EQ(entry->PercentageFiller->fillAmount, stored / 5 / 100);
    EXPECT_FALSE(MenuScreen::IsGray(button));
    EXPECT_EQ(MenuScreen::Side(button), StoryLevelManager::kPartSide);
    EXPECT_TRUE(MenuScreen::Shows(button, "Percentage"));
    EXPECT_EQ(MenuScreen::PercentageLabel(button), FillPercentage::Text(stored));
    EXPECT_TRUE(gm.MainMenu->ActiveInHierarchy());
    EXPECT_TRUE(gm.imgName.empty());
    EXPECT_EQ(gm.MyWorkContainer_InProgress->ChildCount(), 0u) << "story parts stay on the card";
}

// Progress is written straight to storage and shows after a relaunch, so no board is opened. Part
// 1 is complete, part 2 is at 40 and the others are untouched.
TEST_F(StoryPageTest, EachPartShowsItsOwnProgressAndTheCardItsMark) {
    MenuScreen menu(app);
    const std::string story = "StoryMoonTrip";
    auto part = [&](int n) { return story + "Part" + std::to_string(n); };
    menu.StoreCompleted(part(1));
    menu.WriteThumbnail(part(1));
    menu.StoreInProgress(part(2), 40);
    menu.WriteThumbnail(part(2));
    menu.Relaunch();
    // A finished part swaps its gauge for the mark, a started one has only the gauge, and an
    // untouched one has neither and stays gray.
    const struct {
        int part;
        bool gauge, mark, gray;
    } expected[] = {{1, false, true, false}, {2, true, false, false}, {3, false, false, true}};
    for (const auto& e : expected) {
        SCOPED_TRACE(part(e.part));
        GameObject* button = StoryLevelManager::FindPart(part(e.part));
        EXPECT_EQ(MenuScreen::Shows(button, "Percentage"), e.gauge);
        EXPECT_EQ(MenuScreen::Shows(button, "CompleteIco"), e.mark);
        EXPECT_EQ(MenuScreen::IsGray(button), e.gray);
    }
    EXPECT_EQ(MenuScreen::PercentageLabel(StoryLevelManager::FindPart(part(2))), "40%");
    // The mean runs over all four parts, with untouched ones counting as zero: (100 + 40 + 0 + 0)
    // / 4 = 35.
    EXPECT_EQ(Label(Entry(story)->PercentageText), "35");

    // Completes part 2 over its stored 40 as well, so the last check shows that completion hides a
    // gauge that was there before.
    for (int n = 1; n <= 4; ++n) {
        menu.StoreCompleted(part(n));
        menu.WriteThumbnail(part(n));
    }
    menu.Relaunch();
    EXPECT_TRUE(Entry(story)->CompletedIco->ActiveSelf());
    EXPECT_FALSE(Entry(story)->PercentageIco->ActiveSelf());
    EXPECT_FALSE(MenuScreen::Shows(StoryLevelManager::FindPart(part(2)), "Percentage"));
}

// Loads the screen directly instead of through the menu helper, because the pending board has to
// be set before the screen starts.
TEST_F(StoryPageTest, APartNamedAtLaunchOpensThroughItsButton) {
    app.Prefs().SetInt("FTGP", 5);
    if (!Screens::Exists(GameScreen::kName)) GameScreen::Register();
    Result<BoardPicture> board = BoardSource::Level("StoryAppleTreePart2", TILVANE_ASSET_DIR);
    ASSERT_TRUE(board.ok()) << board.error();
    // Another picture under the part's name: only the button's own picture can reach the board.
    board->picture = Bitmap(3, 3);
    // The board is moved away here and must not be read afterwards.
    BoardLaunch::SetPending(std::move(*board));
    app.Load(GameScreen::kName);
    app.Wait(MenuScreen::kOpenSeconds);
    GameManager& gm = *GameManager::Instance;
    EXPECT_EQ(gm.imgName, "StoryAppleTreePart2");
    GameObject* button = StoryLevelManager::FindPart("StoryAppleTreePart2");
    ASSERT_NE(button, nullptr);
    // The 3 by 3 picture handed over at launch would fail this comparison if it had been used.
    EXPECT_EQ(gm.Flow().Picture(), button->GetComponent<OpenLevel>()->tex);
    EXPECT_TRUE(gm.tmpCatName.empty()) << "a part belongs to no category";
    EXPECT_FALSE(gm.MainMenu->ActiveSelf());
}

}  // namespace
}  // namespace tv
