// Finishing a level: what completion shows and hides, what it stores and sends the first time
// and every time, the F key, reopening a completed level, and the replay.
#include <gtest/gtest.h>

#include <string>

#include "board/BoardTestScreen.h"
#include "common/LevelKind.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/world/ParticleBurst.h"
#include "library/LevelFlow.h"

namespace tv::test {
namespace {

// Drives small pictures to completion through taps, direct fills or shortcut keys, then reads the
// outcome from the manager's objects, the stored preferences and the analytics events. Each test
// builds its own TestApp and a board screen on top of it. Play and event counts keep growing while
// an app lives, so a test that expects no new ones takes the count first and compares afterwards.
// The manager survives Leave, so tests that open a second level clear its completion flag by hand.
// The replay tests instead count active cells frame by frame.
int ButtonClicks(const BoardTestScreen& s) {
    return s.Plays(&SoundFX::ButtonClickAS);
}

// Red and green have one cell each, so the first tap finishes red and moves the selection to
// green, and the second fills the last cell. The counts of exactly 1 show that the second route
// into completion adds no event and no sound.
TEST(Completion, FirstCompletionByTapSendsStoresAndCelebratesOnce) {
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Picture({"RG"}), "Level12");
    screen.TapCell(0, 0);
    // Taken after the first tap, so only a click caused by the finishing tap can break the later
    // comparison.
    const int clicks = ButtonClicks(screen);
    screen.TapCell(1, 0);  // the last cell: completion runs from the fill and from the tap

    GameManager& gm = screen.manager();
    EXPECT_TRUE(gm._levelCompleted);
    EXPECT_EQ(app.Prefs().GetString("Level12_Completed"), "Yes");
    // The level goes out in two forms: its number inside the event name, Level_12_Completed, and
    // its whole name at the end, Level_Completed_Level12.
    EXPECT_EQ(app.Analytics().Count("Level_12_Completed"), 1);
    EXPECT_TRUE(app.Analytics().Contains("Level_12_Completed", "Level_Complete"));
    EXPECT_EQ(app.Analytics().Count("Level_Completed_Level12"), 1);
    EXPECT_EQ(screen.Plays(&SoundFX::LevelCompleteAS), 1);
    EXPECT_EQ(ButtonClicks(screen), clicks) << "finishing is no button press: no click";

    for (const ObjRef* hidden : {&gm.ZoomBtns, &gm.SettingsButton, &gm.BackButton})
        EXPECT_FALSE((*hidden)->ActiveSelf()) << (*hidden)->Name();
    // The strip is checked by its scale, not by ActiveSelf like the three objects above:
    // completion shrinks it to nothing.
    EXPECT_EQ(gm.ColorsData->LocalScale(), (Vec3{0, 0, 0}));
    EXPECT_TRUE(gm.LevelCompletePanel->ActiveSelf());
    EXPECT_TRUE(gm.LevelCompleteParticles->ActiveSelf());
    EXPECT_EQ(screen.panZoom().TextOpacity, 0);
    EXPECT_FLOAT_EQ(screen.panZoom().SettingsIco->color.a, 0.66f);
    EXPECT_FLOAT_EQ(screen.panZoom().BackIco->color.a, 0.66f);
}

TEST(Completion, DownloadedLevelNamesUseTheServerPrefix) {
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Picture({"R"}), "Server7");
    // A direct fill with no tap is enough to complete the level.
    screen.cell(0, 0).Fill();
    EXPECT_TRUE(app.Analytics().Contains("Server_Level_7_Completed", "Level_Complete"));
    EXPECT_EQ(app.Analytics().Count("Level_Completed_Server7"), 1);
    EXPECT_EQ(LevelKind::AnalyticsCore("ServerLevel12"), "12");
}

TEST(Completion, FKeyFillsEveryCellAndCompletes) {
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Picture({"RGB", "W.Y"}), "Level14");
    app.Key(Key::F);
    // Picture lists its rows from the top while cells count y from the bottom, so RGB is y = 1 and
    // W.Y is y = 0.
    for (int x = 0; x < 3; ++x) EXPECT_TRUE(screen.cell(x, 1).IsFilledIn());
    EXPECT_TRUE(screen.manager()._levelCompleted);
    EXPECT_EQ(app.Prefs().GetString("Level14_Completed"), "Yes");
    // Four coloured cells out of five give 80: the white cell stays in the total without counting
    // as filled, and the dot is not in the total at all. With the dot included the result would be
    // about 67.
    EXPECT_FLOAT_EQ(app.Prefs().GetFloat("Level14_fillPercentage"), 80)
        << "the white cell never counts";
    // The key holds x, then y from the bottom: 0_0 is the white cell, which is not stored, and 2_0
    // is the yellow one.
    EXPECT_FALSE(app.Prefs().HasKey("Level14_0_0"));
    EXPECT_EQ(app.Prefs().GetInt("Level14_2_0"), 5);
}

TEST(Completion, ReopeningACompletedLevelShowsItFinishedWithoutCelebrating) {
    TestApp app;
    BoardTestScreen screen(app);
    const Bitmap picture = Picture({"RG"});
    screen.Open(picture, "Level15");
    app.Key(Key::F);
    ASSERT_EQ(app.Prefs().GetString("Level15_Completed"), "Yes");
    screen.Leave();
    GameManager& gm = screen.manager();
    // The same manager serves the next Open, so the traces of the first completion are cleared
    // here. Otherwise the checks after reopening would pass on leftovers.
    gm._levelCompleted = false;
    gm.LevelCompletePanel->SetActive(false);
    const int sounds = screen.Plays(&SoundFX::LevelCompleteAS);
    const size_t events = app.Analytics().Events().size();

    screen.Open(picture, "Level15");
    EXPECT_TRUE(gm._levelCompleted);
    EXPECT_TRUE(gm.LevelCompletePanel->ActiveSelf());
    EXPECT_TRUE(screen.cell(1, 0).IsFilledIn());
    EXPECT_EQ(screen.Plays(&SoundFX::LevelCompleteAS), sounds);
    EXPECT_EQ(app.Analytics().Events().size(), events);
}

TEST(Completion, FlyingEffectsGoButTheirTemplatesStay) {
    TestApp app;
    BoardTestScreen screen(app);
    app.Prefs().SetString("Level16_CurrentShapeGP", "Square");
    // Two cells of one number keep the level unfinished after the first tap, so its burst can be
    // seen alive before completion removes it.
    screen.Open(Picture({"RR"}), "Level16");
    screen.TapCell(0, 0);
    ASSERT_EQ(app.GetWorld().FindAllWithTag("ColorBlast").size(), 1u) << "one live burst";
    screen.TapCell(1, 0);
    app.Frames(1);
    // The template does not carry the tag while it waits: the search above found the one live
    // burst, and here it finds nothing although the template still exists.
    EXPECT_TRUE(app.GetWorld().FindAllWithTag("ColorBlast").empty());
    EXPECT_TRUE(screen.manager().ColorBlastFXSquare) << "the template survives";
}

// A library button as the level lists hold them: its picture first, then its two marks.
GameObject* LevelButton(GameObject* list, const char* level) {
    GameObject* button = Ui::Object(list, level)->gameObject();
    // The picture has to be created first, because the tests reach it as child 0.
    Image* picture = Ui::Image(button, "Image", Sprite{}, {200, 200});
    picture->gameObject()->AddComponent<Grayscale>();
    // The icon starts hidden and the percentage shown, the opposite of what completion leaves, so
    // both checks can notice a missing update.
    Ui::Object(button, "CompleteIco")->gameObject()->SetActive(false);
    Ui::Object(button, "Percentage");
    return button;
}

TEST(Completion, FirstCompletionUpdatesTheLevelsButtonsInEveryList) {
    TestApp app;
    BoardTestScreen screen(app);
    GameManager& gm = screen.manager();
    GameObject* canvas = gm.ColorsData->Parent();
    auto list = [&](const char* name) { return Ui::Object(canvas, name)->gameObject(); };
    gm.LevelButtonContainer = list("All");
    gm.NewLevelsContainer = list("New");
    gm.MyWorkContainer_InProgress = list("InProgress");
    gm.MyWorkContainer_Completed = list("Completed");
    GameObject* all = LevelButton(gm.LevelButtonContainer.Get(), "Level40");
    GameObject* fresh = LevelButton(gm.NewLevelsContainer.Get(), "Level40");
    // Level41 has a button only in the in-progress list, while Level40 has none in My Work. This
    // gives the two cases below: a copy is made, or the existing button moves.
    GameObject* working = LevelButton(gm.MyWorkContainer_InProgress.Get(), "Level41");

    const Bitmap picture = Picture({"RG"});
    gm.Flow().session.picture = picture;
    screen.Open(picture, "Level40");
    app.Key(Key::F);
    for (GameObject* b : {all, fresh}) {
        GameObject* pic = b->GetChild(0);
        // The new sprite is 2 by 1 pixels, the size of the level's picture, where the button began
        // with an empty sprite.
        EXPECT_EQ(pic->GetComponent<Image>()->sprite.pixelSize, (IntSize{2, 1})) << b->Path();
        EXPECT_EQ(pic->GetComponent<RectTransform>()->sizeDelta, (Vec2{300, 300}));
        EXPECT_EQ(pic->GetComponent<Grayscale>(), nullptr);
        EXPECT_TRUE(b->FindChild("CompleteIco")->ActiveSelf());
        EXPECT_FALSE(b->FindChild("Percentage")->ActiveSelf());
    }
    // Never started in My Work: a copy of the all-levels button joins the completed list.
    GameObject* done = gm.MyWorkContainer_Completed->FindChild("Level40");
    ASSERT_NE(done, nullptr);
    EXPECT_NE(done, all);
    // Unlike the buttons in the other lists, the copy in the completed list shows neither mark.
    EXPECT_FALSE(done->FindChild("CompleteIco")->ActiveSelf());
    EXPECT_FALSE(done->FindChild("Percentage")->ActiveSelf());
    EXPECT_EQ(done->GetChild(0)->GetComponent<Grayscale>(), nullptr);

    // In progress in My Work: the button itself moves to the completed list.
    screen.Leave();
    gm._levelCompleted = false;
    screen.Open(Picture({"RB"}), "Level41");
    app.Key(Key::F);
    // Comparing the parent of the original pointer proves a move; a copy would leave this button
    // in its old list.
    EXPECT_EQ(working->Parent(), gm.MyWorkContainer_Completed.Get());
    EXPECT_EQ(working->GetChild(0)->GetComponent<RectTransform>()->sizeDelta, (Vec2{300, 300}));
}

// The parameter is the number of cells in a one-row board.
class Replay : public ::testing::TestWithParam<int> {};

TEST_P(Replay, RevealsTwoCellsPerFrameAfterTheDelay) {
    const int n = GetParam();
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Picture({std::string(size_t(n), 'R')}), "Level17");
    GameObject* holder = screen.game().PixelsHolder.Get();
    auto* replay = holder->GetComponent<ShowCompleteAnimation>();
    auto shown = [&] {
        // Each active child adds 1, so this is the number of cells visible now.
        int k = 0;
        for (GameObject* c : holder->Children()) k += c->ActiveSelf();
        return k;
    };
    app.Key(Key::A);  // the shortcut starts it in the frame the key goes down
    EXPECT_TRUE(replay->fill);
    EXPECT_EQ(shown(), 0);
    app.Wait(replay->animDelay - 0.05f);
    EXPECT_EQ(shown(), 0) << "nothing before the delay";
    int frames = 0;
    // The frame limit also ends the loop, so a replay that stalls fails the checks below instead
    // of hanging.
    while (shown() < n && frames < n) {
        const int before = shown();
        app.Frames(1);
        ++frames;
        if (before == 0) continue;  // the frame that crosses the delay may reveal already
        // The last step may be short: with 9 cells and 7 shown two more appear, but with 8 shown
        // only one is left.
        EXPECT_EQ(shown() - before, std::min(2, n - before)) << "frame " << frames;
    }
    EXPECT_EQ(shown(), n);
    // For 9 cells the limit is 9 / 2 + 4 = 8 frames: five to reveal them in pairs and three to
    // spare for the rest of the delay.
    EXPECT_LE(frames, n / 2 + 4);
}

// The sizes cover less than a pair, exactly one pair, and four pairs with one cell over.
INSTANTIATE_TEST_SUITE_P(Completion, Replay, ::testing::Values(1, 2, 9),
                         [](const auto& info) { return "Cells" + std::to_string(info.param); });

}  // namespace
}  // namespace tv::test
