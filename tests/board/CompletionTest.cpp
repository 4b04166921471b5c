// Finishing a level: what completion shows and hides, what it stores and sends the first time
// and every time, the F key, reopening a completed level, and the replay.
#include <gtest/gtest.h>

#include "board/BoardTestScreen.h"
#include "engine/ui/Image.h"
#include "engine/world/ParticleBurst.h"

namespace tv::test {
namespace {

int ButtonClicks(const BoardTestScreen& s) {
    return s.Plays(&SoundFX::ButtonClickAS);
}

TEST(Completion, FirstCompletionByTapSendsStoresAndCelebratesOnce) {
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Picture({"RG"}), "Level12");
    screen.TapCell(0, 0);
    const int clicks = ButtonClicks(screen);
    screen.TapCell(1, 0);  // the last cell: completion runs from the fill and from the tap

    GameManager& gm = screen.manager();
    EXPECT_TRUE(gm._levelCompleted);
    EXPECT_EQ(app.Prefs().GetString("Level12_Completed"), "Yes");
    EXPECT_EQ(app.Analytics().Count("Level_12_Completed"), 1);
    EXPECT_TRUE(app.Analytics().Contains("Level_12_Completed", "Level_Complete"));
    EXPECT_EQ(app.Analytics().Count("Level_Completed_Level12"), 1);
    EXPECT_EQ(screen.Plays(&SoundFX::LevelCompleteAS), 1);
    EXPECT_EQ(ButtonClicks(screen), clicks + 2) << "each entry into completion stops the timer";

    for (const ObjRef* hidden : {&gm.ZoomBtns, &gm.SettingsButton, &gm.BackButton})
        EXPECT_FALSE((*hidden)->ActiveSelf()) << (*hidden)->Name();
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
    screen.cell(0, 0).Fill();
    EXPECT_TRUE(app.Analytics().Contains("Server_Level_7_Completed", "Level_Complete"));
    EXPECT_EQ(app.Analytics().Count("Level_Completed_Server7"), 1);
    EXPECT_EQ(GameManager::AnalyticsCore("ServerLevel12"), "12");
}

TEST(Completion, FKeyFillsEveryCellAndCompletes) {
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Picture({"RGB", "W.Y"}), "Level14");
    app.Key(Key::F);
    for (int x = 0; x < 3; ++x) EXPECT_TRUE(screen.cell(x, 1).IsFilledIn());
    EXPECT_TRUE(screen.manager()._levelCompleted);
    EXPECT_EQ(app.Prefs().GetString("Level14_Completed"), "Yes");
    EXPECT_FLOAT_EQ(app.Prefs().GetFloat("Level14_fillPercentage"), 80)
        << "the white cell never counts";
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
    screen.Open(Picture({"RR"}), "Level16");
    screen.TapCell(0, 0);
    ASSERT_EQ(app.GetWorld().FindAllWithTag("ColorBlast").size(), 1u) << "one live burst";
    screen.TapCell(1, 0);
    app.Frames(1);
    EXPECT_TRUE(app.GetWorld().FindAllWithTag("ColorBlast").empty());
    EXPECT_TRUE(screen.manager().ColorBlastFXSquare) << "the template survives";
}

class Replay : public ::testing::TestWithParam<int> {};

TEST_P(Replay, RevealsTwoCellsPerFrameAfterTheDelay) {
    const int n = GetParam();
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Picture({std::string(size_t(n), 'R')}), "Level17");
    GameObject* holder = screen.game().PixelsHolder.Get();
    auto* replay = holder->GetComponent<ShowCompleteAnimation>();
    auto shown = [&] {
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
    while (shown() < n && frames < n) {
        const int before = shown();
        app.Frames(1);
        ++frames;
        if (before == 0) continue;  // the frame that crosses the delay may reveal already
        EXPECT_EQ(shown() - before, std::min(2, n - before)) << "frame " << frames;
    }
    EXPECT_EQ(shown(), n);
    EXPECT_LE(frames, n / 2 + 4);
}

INSTANTIATE_TEST_SUITE_P(Completion, Replay, ::testing::Values(1, 2, 9));

}  // namespace
}  // namespace tv::test
