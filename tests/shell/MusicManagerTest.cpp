// The background music of the main screen: the track the stored number chooses (the first one
// when it chooses none), muted but running when music is switched off, and one music object
// for the whole run that a reload of the main screen neither restarts nor copies.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/LevelKeys.h"
#include "common/MainScreen.h"
#include "common/Settings.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/core/Ref.h"
#include "engine/core/Screens.h"
#include "layout/screens/GameScreen.h"
#include "shell/GameManager.h"
#include "shell/MusicManager.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::TestApp;

class MusicManagerTest : public ::testing::Test {
protected:
    void SetUp() override { GameScreen::Register(); }
    void StartMainScreen() {
        app.Load(MainScreen::kName);
        app.Frames(1);
        ASSERT_NE(MusicManager::Instance, nullptr);
        ASSERT_NE(MusicManager::Instance->Player(), nullptr);
    }
    MusicPlayer& Player() { return *MusicManager::Instance->Player(); }
    AudioSystem& Audio() { return app.GetEngine().Audio(); }
    size_t MusicObjects() {
        return app.GetWorld().FindAllWithTag(MusicManager::kTag, /*includeInactive=*/true).size();
    }
    TestApp app;
};

TEST(MusicManagerTrack, PlaysTheTrackTheStoredNumberChooses) {
    GameScreen::Register();
    struct Case {
        const char* name;
        std::optional<int32_t> musicNumber;
        const char* track;
    };
    const Case cases[] = {
        {"absent", std::nullopt, "music_1"}, {"first", 0, "music_1"},     {"third", 2, "music_3"},
        {"past the last", 3, "music_1"},     {"negative", -1, "music_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp fresh;  // one launch each: the music starts once per run
        if (c.musicNumber) fresh.Prefs().SetInt(LevelKeys::kMusicNumber, *c.musicNumber);
        fresh.Load(MainScreen::kName);
        fresh.Frames(1);
        ASSERT_NE(MusicManager::Instance, nullptr);
        MusicPlayer* player = MusicManager::Instance->Player();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->Track(), c.track);
        EXPECT_TRUE(player->IsPlaying());
        EXPECT_EQ(fresh.GetEngine().Audio().CurrentMusic(), c.track);
        EXPECT_EQ(GameManager::Instance->BGMusics,
                  (std::vector<std::string>{"music_1", "music_2", "music_3"}));
    }
}

TEST_F(MusicManagerTest, MusicSwitchedOffPlaysSilently) {
    Settings::Set(Settings::Switch::Music, false);
    StartMainScreen();
    EXPECT_TRUE(Player().IsPlaying()) << "running, so switching music on is heard at once";
    EXPECT_TRUE(Player().Mute());
    EXPECT_EQ(Audio().EffectiveMusicVolume(), 0.0f);

    Player().SetMute(false);
    EXPECT_GT(Audio().EffectiveMusicVolume(), 0.0f);
    EXPECT_LT(Audio().EffectiveMusicVolume(), 1.0f) << "under the sound effects";
}

TEST_F(MusicManagerTest, OneMusicObjectLivesThroughEveryReloadAndKeepsPlaying) {
    StartMainScreen();
    MusicManager* manager = MusicManager::Instance;
    ObjRef music(manager->gameObject());
    ObjRef controller(GameManager::Instance->gameObject());
    EXPECT_TRUE(music->KeepOnLoad());
    // A track chosen after the start is not picked up by a reload: the music goes on.
    app.Prefs().SetInt(LevelKeys::kMusicNumber, 1);

    for (int reload = 0; reload < 3; ++reload) {
        SCOPED_TRACE(reload);
        MainScreen::Reload();
        app.Frames(1);  // the frame that rebuilds the screen
        EXPECT_EQ(app.GetWorld().FindWithTag(MusicManager::kTag), music.Get())
            << "the kept object is the one found while the new copy is on its way out";
        app.Frames(1);
        EXPECT_EQ(MusicManager::Instance, manager);
        EXPECT_TRUE(music) << "the same object";
        EXPECT_EQ(MusicObjects(), 1u) << "the copy the reload brought removed itself";
    }
    EXPECT_FALSE(controller) << "the rest of the main screen was made anew";
    EXPECT_EQ(Player().Track(), "music_1");
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_EQ(Player().PlayCount(), 1);
    EXPECT_EQ(Audio().MusicStartCount("music_1"), 1) << "never restarted";
    EXPECT_EQ(Audio().MusicStartCount("music_2"), 0);
}

}  // namespace
}  // namespace tv
