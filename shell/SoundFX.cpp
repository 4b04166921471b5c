/*
 * Each play call hands its own audio source to Play, or to PlayOneOf when the clip varies; a
 * reference that yields no source makes the call do nothing.
 */
#include "shell/SoundFX.h"

#include <random>

#include "engine/audio/AudioSource.h"
#include "platform/Prefs.h"
#include "shell/Settings.h"

namespace tv {

namespace {

const std::string& PickOne(const std::vector<std::string>& clips) {
    // Seeded once, on the first pick, then shared by both clip lists.
    static std::mt19937 rng{std::random_device{}()};
    // Both bounds are inclusive, so three clips give 0 to 2; an empty list would wrap size() - 1
    // to the largest size_t, so PlayOneOf checks for that first.
    std::uniform_int_distribution<size_t> pick(0, clips.size() - 1);
    return clips[pick(rng)];
}

}  // namespace

bool SoundFX::Enabled() {
    return Settings::IsOn(Settings::Switch::SFX);
}

void SoundFX::Play(const Ref<AudioSource>& player) {
    if (!Enabled()) return;
    if (AudioSource* p = player.Get()) p->Play();
}

void SoundFX::PlayOneOf(const Ref<AudioSource>& player, const std::vector<std::string>& clips) {
    if (!Enabled()) return;
    AudioSource* p = player.Get();
    if (!p) return;
    if (!clips.empty()) p->SetClip(PickOne(clips));
    p->Play();
}

void SoundFX::playButtonClick() {
    Play(ButtonClickAS);
}
void SoundFX::playDailyRewardsClaim() {
    Play(DailyRewardClaimAS);
}
void SoundFX::playPowerExp() {
    Play(PowerExpAS);
}
void SoundFX::playPowerMagic() {
    Play(PowerMagicAS);
}
void SoundFX::playPowerAuto() {
    Play(PowerAutoAS);
}
void SoundFX::playPowerTimer() {
    Play(PowerTimerAS);
}
void SoundFX::playColorSwatchComplete() {
    Play(ColorSwatchCompleteAS);
}
void SoundFX::playLevelComplete() {
    PlayOneOf(LevelCompleteAS, LevelComplete);
}
void SoundFX::playWrongFill() {
    PlayOneOf(WrongFillAS, WrongFill);
}

}  // namespace tv
