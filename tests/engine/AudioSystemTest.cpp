// The audio layer on SDL's dummy driver, with the clips the build synthesised.
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"

namespace tv {
namespace {

using namespace std::chrono_literals;

// Polls every 2 ms until the condition holds or the limit has passed. The condition is tested
// before the clock, so one that already holds succeeds even with a limit of zero. The steady clock
// keeps a change of the system time from stretching or cutting the wait.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// Each test gets a fresh audio system on the dummy driver. There is no TearDown: the member's
// destructor ends its use of the device.
class AudioSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(audio.Init(/*headless=*/true).ok());
        // The folder is joined to the macro by the compiler, which works only while
        // TILVANE_ASSET_DIR expands to a string literal.
        audio.SetSoundFolder(TILVANE_ASSET_DIR "/sounds");
    }

    // Uses EXPECT because ASSERT needs a function returning void. After a failure the test
    // therefore goes on with an invalid id.
    ClipId Load(const char* name) {
        const ClipId clip = audio.LoadClip(name);
        EXPECT_TRUE(clip.Valid()) << name;
        return clip;
    }

    AudioSystem audio;
};

TEST_F(AudioSystemTest, HeadlessRunsOnTheDummyDriverAndHoldsTheDeviceAlone) {
    EXPECT_EQ(audio.DriverName(), "dummy");
    AudioSystem second;
    // The same call fails here and succeeds after the Shutdown below, so the refusal comes from
    // the first system holding the device and not from the second one's own state.
    EXPECT_FALSE(second.Init(true).ok());
    audio.Shutdown();
    EXPECT_TRUE(second.Init(true).ok());
}

TEST_F(AudioSystemTest, EveryGeneratedClipLoadsWithItsIntendedLength) {
    // A range in seconds rather than an exact length, so a clip can be retuned a little without
    // touching the table.
    struct Case {
        const char* name;
        float minSeconds, maxSeconds;
    };
    const std::vector<Case> cases = {
        {"fill_1", 0.06f, 0.15f},
        {"fill_2", 0.06f, 0.15f},
        {"fill_3", 0.06f, 0.15f},
        {"fill_4", 0.06f, 0.15f},
        {"wrong_fill", 0.12f, 0.18f},
        {"swatch_complete", 0.3f, 1.2f},
        {"level_complete", 1.2f, 2.0f},
        {"button_click", 0.005f, 0.06f},
        {"power_explosion", 0.3f, 1.5f},
        {"power_magic", 0.3f, 1.5f},
        {"power_auto", 0.1f, 0.5f},
        {"power_timer", 0.9f, 1.1f},
        {"hint", 0.3f, 1.5f},
        {"toggle", 0.03f, 0.15f},
        {"page_swipe", 0.1f, 0.5f},
        {"reward_claim", 0.3f, 1.2f},
        {"music_1", 30.0f, 45.0f},
        {"music_2", 30.0f, 45.0f},
        {"music_3", 30.0f, 45.0f},
    };
    for (const Case& c : cases) {
        const ClipId clip = Load(c.name);
        EXPECT_GE(audio.ClipSeconds(clip), c.minSeconds) << c.name;
        EXPECT_LE(audio.ClipSeconds(clip), c.maxSeconds) << c.name;
        // Loading the name again must give the same id, not a second copy under a new one.
        EXPECT_EQ(audio.LoadClip(c.name), clip) << c.name << " must be loaded only once";
    }
}

TEST_F(AudioSystemTest, UnknownClipGivesAnInvalidIdAndOneWarning) {
    LogCapture log;
    EXPECT_FALSE(audio.LoadClip("no_such_clip").Valid());
    EXPECT_FALSE(audio.LoadClip("no_such_clip").Valid());
    // Both loads of the name together give one warning, so the failure is remembered.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("no_such_clip"));
    // A default ClipId is invalid. Playing it gives an invalid voice, and asking for its count
    // gives 0.
    EXPECT_FALSE(audio.Play(ClipId{}).Valid());
    EXPECT_EQ(audio.StartCount(ClipId{}), 0);
}

TEST_F(AudioSystemTest, OneShotPlaysForItsDurationThenEnds) {
    // The dummy driver consumes samples in real time, never faster; a loaded machine only makes
    // it slower. So each check below leaves a clip's worth of slack: level_complete lasts
    // 1.55 s, page_swipe 0.28 s, far longer than the time between the calls.
    const ClipId longClip = Load("level_complete");
    const VoiceId voice = audio.Play(longClip);
    ASSERT_TRUE(voice.Valid());
    EXPECT_EQ(audio.StartCount(longClip), 1);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(audio.IsPlaying(voice));
    audio.Stop(voice);
    EXPECT_FALSE(audio.IsPlaying(voice));

    const VoiceId swipe = audio.Play(Load("page_swipe"));
    EXPECT_TRUE(audio.IsPlaying(swipe));
    // Waits for the end instead of sleeping a fixed time: a quick machine moves on at once, and a
    // slow one has up to 3 s for a clip of 0.28 s.
    EXPECT_TRUE(WaitFor([&] { return !audio.IsPlaying(swipe); }, 3s));
}

TEST_F(AudioSystemTest, LoopOutlivesItsClipUntilStoppedAndStaleIdsStayInert) {
    const ClipId click = Load("button_click");
    const VoiceId loop = audio.Play(click, 1.0f, true);
    // The table above caps button_click at 0.06 s, so 200 ms spans at least three rounds of it.
    std::this_thread::sleep_for(200ms);  // several times the clip's length
    EXPECT_TRUE(audio.IsPlaying(loop));
    audio.Stop(loop);
    EXPECT_FALSE(audio.IsPlaying(loop));

    // The next sound reuses the freed channel; the old id must not reach it.
    const VoiceId next = audio.Play(click, 1.0f, true);
    audio.Stop(loop);
    audio.SetMute(loop, true);
    EXPECT_TRUE(audio.IsPlaying(next));
    // The mute sent through the old id would show here as a volume of 0.
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(next), 1.0f);
    EXPECT_EQ(audio.StartCount(click), 2);
}

TEST_F(AudioSystemTest, VolumeAndMuteReachTheMixer) {
    const VoiceId voice = audio.Play(Load("power_timer"), 0.5f, true);
    constexpr float kStep = 1.0f / 128.0f;  // the mixer's resolution
    // The mixer keeps volume in whole steps, so what is read back may differ from what was set by
    // up to one step.
    EXPECT_NEAR(audio.EffectiveVolume(voice), 0.5f, kStep);
    audio.SetMute(voice, true);
    EXPECT_EQ(audio.EffectiveVolume(voice), 0.0f);
    // The new volume is kept while muted and appears at the unmute below, where 0.25 is expected
    // and not the earlier 0.5.
    audio.SetVolume(voice, 0.25f);
    EXPECT_EQ(audio.EffectiveVolume(voice), 0.0f) << "a volume change must not unmute";
    audio.SetMute(voice, false);
    EXPECT_NEAR(audio.EffectiveVolume(voice), 0.25f, kStep);
    audio.SetVolume(voice, 7.0f);
    // A volume above the range is cut to 1.
    EXPECT_EQ(audio.EffectiveVolume(voice), 1.0f);
    EXPECT_TRUE(audio.IsPlaying(voice)) << "muting must not stop the voice";
}

// When no channel is free, the oldest one-shot is stopped for the new sound. Loops are passed
// over, and if they hold every channel the new sound is refused.
TEST_F(AudioSystemTest, FullChannelsGiveWayOldestOneShotFirstButNeverALoop) {
    const ClipId longClip = Load("level_complete");
    const VoiceId loop = audio.Play(longClip, 1.0f, true);
    std::vector<VoiceId> shots;
    // Starts at 1 because the loop already holds a channel, so this fills the rest exactly.
    for (int i = 1; i < AudioSystem::kChannels; ++i) shots.push_back(audio.Play(longClip));
    // Checked before the extra sound starts, so that a shot found stopped later was stopped by it
    // and had not simply run out.
    for (const VoiceId& v : shots) ASSERT_TRUE(audio.IsPlaying(v));

    const VoiceId extra = audio.Play(longClip);
    EXPECT_TRUE(audio.IsPlaying(extra));
    EXPECT_TRUE(audio.IsPlaying(loop));
    // The loop is older than this shot and still plays, so age alone does not decide.
    EXPECT_FALSE(audio.IsPlaying(shots.front()));
    EXPECT_TRUE(audio.IsPlaying(shots[1]));
    // One loop, kChannels - 1 shots and the extra one make kChannels + 1 starts. The shot that was
    // cut short still counts.
    EXPECT_EQ(audio.StartCount(longClip), AudioSystem::kChannels + 1);

    audio.StopAll();
    for (int i = 0; i < AudioSystem::kChannels; ++i) audio.Play(longClip, 1.0f, true);
    // Captured only after the channels are full, so the single warning belongs to the refused
    // play.
    LogCapture log;
    EXPECT_FALSE(audio.Play(longClip).Valid());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(AudioSystemTest, MusicStreamsRestartsAndSwitchesTracks) {
    ASSERT_TRUE(audio.PlayMusic("music_1", true, 0.5f));
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_NEAR(audio.EffectiveMusicVolume(), 0.5f, 1.0f / 128.0f);
    ASSERT_TRUE(audio.PlayMusic("music_1", true, 0.5f));
    EXPECT_EQ(audio.MusicStartCount("music_1"), 2) << "the same track starts again";

    audio.SetMusicMute(true);
    EXPECT_EQ(audio.EffectiveMusicVolume(), 0.0f);
    ASSERT_TRUE(audio.PlayMusic("music_2", true, 0.8f));
    // The mute belongs to the music as a whole, not to a track, so it outlasts the switch even
    // though PlayMusic was given a volume of 0.8.
    EXPECT_EQ(audio.EffectiveMusicVolume(), 0.0f) << "a new track stays muted";
    EXPECT_EQ(audio.CurrentMusic(), "music_2");
    EXPECT_TRUE(audio.IsMusicPlaying());

    LogCapture log;
    EXPECT_FALSE(audio.PlayMusic("no_such_track", true, 1.0f));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    // A track that cannot load must not stop or replace the one that is playing.
    EXPECT_EQ(audio.CurrentMusic(), "music_2");
    EXPECT_TRUE(audio.IsMusicPlaying());

    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
}

}  // namespace
}  // namespace tv
