// The level flow on the real main screen: what opening, restarting and leaving a level show,
// hide and store, and when.
#include <gtest/gtest.h>

#include "board/Game.h"
#include "board/Pixel.h"
#include "engine/core/Screens.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "layout/screens/GameScreen.h"
#include "library/BoardLaunch.h"
#include "library/LevelFlow.h"
#include "library/OpenLevel.h"
#include "platform/Analytics.h"
#include "shell/GameManager.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::TestApp;

// Open and the tests that go through Flow().Open directly wait this long before they look at the
// board.
constexpr float kOpenSeconds = 1.8f;  // two steps of 0.5 s, the build, the fader going down

// gtest makes a new fixture for each test, so each one starts with its own app, event capture and
// picture. Open must run before gm() or AllLevelsButton is used: the screen it loads provides the
// GameManager, and it fills picture_.
class LevelFlowTest : public ::testing::Test {
protected:
    // Hands the board over before the screen is loaded, then waits out the opening. The ASSERT
    // checks need the void return type.
    void Open(const char* level) {
        // Tests sharing one process would otherwise register the screen a second time.
        if (!Screens::Exists(GameScreen::kName)) GameScreen::Register();
        Result<BoardPicture> board = BoardSource::Level(level, TILVANE_ASSET_DIR);
        ASSERT_TRUE(board.ok()) << board.error();
        // Copied first, because the next line moves the board away.
        picture_ = board->picture;
        BoardLaunch::SetPending(std::move(*board));
        app.Load(GameScreen::kName);
        app.Wait(kOpenSeconds);
        ASSERT_NE(Game::Instance, nullptr);
        ASSERT_GT(Game::Instance->allSwatchID, 0) << "the board was built";
    }
    GameManager& gm() { return *GameManager::Instance; }
    std::string Stored(const std::string& key) { return app.Prefs().GetString(key); }

    // An all-levels list holding this level's button, as the library lays it out.
    GameObject* AllLevelsButton(const std::string& level) {
        World& world = app.GetWorld();
        GameObject* list = world.Create("LevelButtonContainer", gm().MainMenu.Get());
        GameObject* button = world.Create(level, list);
        button->AddComponent<OpenLevel>()->tex = picture_;
        // Must stay the first child: the restart test reaches the picture by GetChild(0), not by
        // its name.
        GameObject* pic = world.Create("Picture", button);
        // Differs from the 300 that the restart test expects, so the size check there proves a
        // change.
        pic->AddComponent<RectTransform>()->sizeDelta = {400, 400};
        pic->AddComponent<Image>();
        world.Create("CompleteIco", button);
        world.Create("Percentage", button);
        // Replaces the list the manager held, so the flow finds this button when it looks for the
        // level.
        gm().LevelButtonContainer = list;
        return button;
    }

    TestApp app;
    AnalyticsCapture events;
    Bitmap picture_;
};

// A level without a stored shape counts as never opened. Opening it writes Square and sends the
// start event, whose name is the analytics name plus a suffix: Level1 gives Level_1, then
// Level_1_Started.
TEST_F(LevelFlowTest, TheFirstOpeningEverShowsHowToPlayAndRecordsTheStart) {
    ASSERT_FALSE(app.Prefs().HasKey("Level1_CurrentShapeGP"));
    Open("Level1");
    EXPECT_TRUE(gm().HelpPanel->ActiveSelf()) << "the how-to-play panel opens by itself";
    EXPECT_EQ(app.Prefs().GetInt("FTGP"), 5);
    EXPECT_EQ(Stored("Level1_CurrentShapeGP"), "Square");
    EXPECT_TRUE(events.Contains("Level_1_Started", "Level_Start"));
    EXPECT_EQ(gm().imgName, "Level1");
    EXPECT_TRUE(gm().BackButton->ActiveSelf());
}

// FTGP is left unset here, so nothing but the completed flag can keep the panel closed.
TEST_F(LevelFlowTest, ACompletedLevelOpensWithoutTheHelpPanelOrAStartEvent) {
    app.Prefs().SetString("Level1_Completed", "Yes");
    Open("Level1");
    EXPECT_FALSE(gm().HelpPanel->ActiveSelf());
    EXPECT_EQ(app.Prefs().GetInt("FTGP"), 0) << "a completed level does not use the panel up";
    EXPECT_EQ(events.Count("Level_1_Started"), 0);
}

// Fills five cells, restarts, then checks three places in turn: the stored keys, the cells on the
// board and the level's button in the all-levels list.
TEST_F(LevelFlowTest, RestartEmptiesTheBoardAndItsKeysAndGraysItsButton) {
    app.Prefs().SetInt("FTGP", 5);
    Open("Level1");
    GameObject* button = AllLevelsButton("Level1");
    // Switched on by hand, so that finding it hidden later is the restart's doing.
    button->FindChild("CompleteIco")->SetActive(true);
    Game& game = *Game::Instance;
    std::vector<Pixel*> filled;
    // Takes the first five cells whose reference still points to an object.
    for (const Ref<Pixel>& ref : game.Pixels)
        if (Pixel* p = ref.Get(); p && filled.size() < 5) {
            p->Fill();
            filled.push_back(p);
        }
    // Shows that filling did store something; without this the zero and No checks after the
    // restart could pass on keys never written. A filled cell is stored as 5.
    ASSERT_EQ(Stored("Level1_InProgress"), "Yes");
    ASSERT_TRUE(gm()._canSave);
    const std::string firstCell = filled.front()->PlayerPrefID();
    ASSERT_EQ(app.Prefs().GetInt(firstCell), 5);

    gm().btnRestartLevel();
    // The two flags are expected as No, not as missing keys, while the percentage and the cell
    // read as 0.
    EXPECT_EQ(Stored("Level1_Completed"), "No");
    EXPECT_EQ(Stored("Level1_InProgress"), "No");
    EXPECT_EQ(app.Prefs().GetFloat("Level1_fillPercentage"), 0.0f);
    EXPECT_EQ(app.Prefs().GetInt(firstCell), 0);
    // The pointers were taken before the restart, so the test relies on the same cells being
    // emptied in place and not built anew.
    for (Pixel* p : filled) EXPECT_FALSE(p->IsFilledIn());
    EXPECT_EQ(game.FilledPixelsCount, 0);
    EXPECT_FALSE(gm()._canSave);
    EXPECT_TRUE(events.Contains("Level_1_Restarted", "Level_Restart"));

    EXPECT_FALSE(button->FindChild("CompleteIco")->ActiveSelf());
    EXPECT_FALSE(button->FindChild("Percentage")->ActiveSelf());
    GameObject* pic = button->GetChild(0);
    EXPECT_NE(pic->GetComponent<Grayscale>(), nullptr);
    EXPECT_EQ(pic->GetComponent<RectTransform>()->sizeDelta, Vec2(300, 300));
}

// Circle is stored beforehand because a first opening writes Square itself, and the check after
// leaving would then prove nothing.
TEST_F(LevelFlowTest, LeavingAnUntouchedLevelCapturesNothingAndResetsItsShape) {
    app.Prefs().SetInt("FTGP", 5);
    app.Prefs().SetString("Level1_CurrentShapeGP", "Circle");
    Open("Level1");
    ASSERT_FALSE(gm()._canSave);
    gm().callBackButton();
    EXPECT_EQ(Stored("Level1_CurrentShapeGP"), "Square");
    EXPECT_FALSE(gm()._saveThumbnail);
    // Passes both when there is no saving text and when there is one that is hidden.
    EXPECT_FALSE(gm().SavingText && gm().SavingText->ActiveSelf());
    EXPECT_FALSE(gm().BackButton->ActiveSelf());
    EXPECT_TRUE(gm().imgName.empty()) << "straight back to the menu";
    // The picture and the cells are dropped after a delay, so they are checked only once it has
    // passed.
    app.Wait(1);
    EXPECT_TRUE(gm().Flow().Picture().Empty());
    EXPECT_TRUE(Game::Instance->Pixels.empty()) << "the cells went 0.5 s later";
}

// Finishes Level2, goes home and opens Level1 on the same screen. The save flag raised by Level2
// must not carry over, or leaving the untouched Level1 would start a capture.
TEST_F(LevelFlowTest, ALevelOpenedAfterAFinishedOneHasNothingToSave) {
    app.Prefs().SetInt("FTGP", 5);
    Open("Level2");
    for (const Ref<Pixel>& ref : Game::Instance->Pixels)
        if (Pixel* p = ref.Get()) p->Fill();
    // Gives the level time to be marked as completed, which the next line requires.
    app.Wait(1);
    ASSERT_TRUE(gm()._levelCompleted);
    gm().btnRestart();  // the completion card's way home, which leaves the flag alone
    app.Wait(0.5f);
    // Opened through the flow and not through Open(), which would load the screen again and lose
    // the state left by Level2.
    gm().Flow().Open({"Level1", picture_});
    app.Wait(kOpenSeconds);
    EXPECT_FALSE(gm()._canSave) << "nothing filled or restored on the new board";
    gm().callBackButton();
    EXPECT_FALSE(gm()._saveThumbnail) << "so leaving it captures nothing";
}

// Level1 is already on the board when Level2 is asked for. The test still waits the full opening
// time, so a late switch would show up in the name or the cell count.
TEST_F(LevelFlowTest, ASecondOpeningWhileOneRunsIsIgnored) {
    app.Prefs().SetInt("FTGP", 5);
    Open("Level1");
    const int cells = int(Game::Instance->Pixels.size());
    gm().Flow().Open({"Level2", picture_});
    app.Wait(kOpenSeconds);
    EXPECT_EQ(gm().imgName, "Level1");
    EXPECT_EQ(int(Game::Instance->Pixels.size()), cells);
}

}  // namespace
}  // namespace tv
