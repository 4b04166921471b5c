// Audio players on objects and the music player, on SDL's dummy driver with the generated
// clips.
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/core/World.h"

namespace tv {
namespace {

// Runs real players in a world of their own against a headless audio system. Sources find the
// system through Assets and their objects live in the current world, so both are registered before
// a test makes a source.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(audio.Init(/*headless=*/true).ok());
        Assets::SetRoot(TILVANE_ASSET_DIR);
        Assets::BindAudio(&audio);
        World::SetCurrent(&world);
    }
    void TearDown() override {
        // Objects go first, while the audio system is still bound, since destroying a playing
        // source has to stop its voice.
        world.DestroyAll();
        World::SetCurrent(nullptr);
        Assets::BindAudio(nullptr);
    }
    // The world owns the object and its source. The returned pointer is good until that object is
    // destroyed, by the test or by TearDown.
    AudioSource* MakeSource(const char* clip, bool loop = false) {
        auto* s = world.Create("Cell")->AddComponent<AudioSource>();
        s->SetClip(clip);
        s->SetLoop(loop);
        return s;
    }
    AudioSystem audio;
    World world;
};

TEST_F(AudioSourceTest, PlayStopAndCountOnAPlayerAddedAtRunTime) {
    // A one-second clip: the checks below must not race the mixer on a loaded machine.
    AudioSource* source = MakeSource("hint");
    ASSERT_TRUE(source->Clip().Valid());
    EXPECT_FALSE(source->IsPlaying()) << "nothing plays until asked";
    source->SetVolume(0.3f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(audio.EffectiveVolume(source->Voice()), 0.3f, 0.01f);
    source->Play();  // restarts
    // The source and the audio system keep separate counts, and the restart has to show in both.
    EXPECT_EQ(source->PlayCount(), 2);
    EXPECT_EQ(audio.StartCount(source->Clip()), 2);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    AudioSource* silent = MakeSource("no_such_clip");
    silent->Play();
    EXPECT_FALSE(silent->IsPlaying());
    // A play that could not start is not counted.
    EXPECT_EQ(silent->PlayCount(), 0);
}

TEST_F(AudioSourceTest, MuteSilencesThePlayingSoundAndHidingOrDestroyingStopsIt) {
    AudioSource* source = MakeSource("music_1", /*loop=*/true);
    source->Play();
    source->SetMute(true);
    EXPECT_TRUE(source->IsPlaying()) << "a muted sound keeps running";
    // The volume is read from the audio system by voice id, so this shows that the mute got past
    // the component's own flag.
    EXPECT_EQ(audio.EffectiveVolume(source->Voice()), 0.0f);
    source->SetMute(false);
    EXPECT_GT(audio.EffectiveVolume(source->Voice()), 0.0f);

    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());

    AudioSource* other = MakeSource("music_1", true);
    other->Play();
    // The id is copied out because the source dies with its object, and afterwards only the audio
    // system can be asked about the voice.
    const VoiceId voice = other->Voice();
    world.DestroyImmediate(other->gameObject());
    EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheObjectComesAlive) {
    GameObject* o = world.Create("Sfx");
    // Hidden before the source is added, so that the clip and the flag are both in place by the
    // time the object comes alive.
    o->SetActive(false);
    auto* source = o->AddComponent<AudioSource>();
    source->SetClip("button_click");
    source->playOnAwake = true;
    EXPECT_EQ(source->PlayCount(), 0);
    o->SetActive(true);
    EXPECT_EQ(source->PlayCount(), 1);
}

TEST_F(AudioSourceTest, MusicPlaysOneTrackAndKeepsItWhenTheNextCannotLoad) {
    auto* music = world.Create("BGMusic")->AddComponent<MusicPlayer>();
    ASSERT_TRUE(music->Play("music_1"));
    EXPECT_TRUE(music->IsPlaying());
    // The failed call must leave music_1 both named as the track and still sounding, which the
    // next two checks tell apart.
    EXPECT_FALSE(music->Play("no_such_track"));
    EXPECT_EQ(music->Track(), "music_1");
    EXPECT_TRUE(music->IsPlaying());
    music->SetMute(true);
    EXPECT_EQ(audio.EffectiveMusicVolume(), 0.0f);
    music->SetMute(false);
    music->SetVolume(0.5f);
    EXPECT_NEAR(audio.EffectiveMusicVolume(), 0.5f, 0.01f);
    ASSERT_TRUE(music->Play("music_1"));
    // Two starts: the first call and this one, with the failed track in between adding none.
    EXPECT_EQ(audio.MusicStartCount("music_1"), 2) << "playing the same track restarts it";
    EXPECT_EQ(music->PlayCount(), 2) << "the track that could not load is not counted";
    world.DestroyImmediate(music->gameObject());
    EXPECT_FALSE(audio.IsMusicPlaying());
}

}  // namespace
}  // namespace tv
