/*
 * Other code enters through the static calls, which do nothing without a live instance. Each
 * effect then ends in PlayOn or PlayOneOf, where the setting is tested before the player is
 * touched.
 */
#include "common/SoundFX.h"

#include <random>

#include "common/Settings.h"
#include "engine/audio/AudioSource.h"
#include "platform/Prefs.h"

namespace tv {

namespace {

const std::string& PickOne(const std::vector<std::string>& clips) {
    // One generator serves the whole process, seeded on first use. The distribution includes both
    // ends, hence size() - 1; an empty list would wrap that around, so PlayOneOf calls this only
    // with clips.
    static std::mt19937 rng{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, clips.size() - 1);
    return clips[pick(rng)];
}

}  // namespace

void SoundFX::Play(void (SoundFX::*effect)()) {
    if (Instance) (Instance->*effect)();
}

void SoundFX::StopTimerSound() {
    // The setting is not asked here: a tick begun before the player switched effects off must
    // still stop.
    if (!Instance) return;
    if (AudioSource* timer = Instance->PowerTimerAS.Get()) timer->Stop();
}

bool SoundFX::Enabled() {
    return Settings::IsOn(Settings::Switch::SFX);
}

void SoundFX::PlayOn(const Ref<AudioSource>& player) {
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
    PlayOn(ButtonClickAS);
}
void SoundFX::playDailyRewardsClaim() {
    PlayOn(DailyRewardClaimAS);
}
void SoundFX::playPowerExp() {
    PlayOn(PowerExpAS);
}
void SoundFX::playPowerMagic() {
    PlayOn(PowerMagicAS);
}
void SoundFX::playPowerAuto() {
    PlayOn(PowerAutoAS);
}
void SoundFX::playPowerTimer() {
    PlayOn(PowerTimerAS);
}
void SoundFX::playColorSwatchComplete() {
    PlayOn(ColorSwatchCompleteAS);
}
void SoundFX::playLevelComplete() {
    PlayOneOf(LevelCompleteAS, LevelComplete);
}
void SoundFX::playWrongFill() {
    PlayOneOf(WrongFillAS, WrongFill);
}

}  // namespace tv
