#pragma once
// The one place that plays sound effects. Every operation checks the "SFX" setting first, so a
// change takes effect at once.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SingletonBehaviour.h"

namespace tv {

class AudioSource;

class SoundFX : public SingletonBehaviour<SoundFX> {
public:
    Ref<AudioSource> ButtonClickAS, DailyRewardClaimAS, PowerExpAS, PowerMagicAS, PowerAutoAS,
        PowerTimerAS, ColorSwatchCompleteAS, LevelCompleteAS, WrongFillAS;
    std::vector<std::string> LevelComplete;  // clip names, one picked at random
    std::vector<std::string> WrongFill;

    void playButtonClick();
    void playDailyRewardsClaim();
    void playPowerExp();
    void playPowerMagic();
    void playPowerAuto();
    void playPowerTimer();
    void playColorSwatchComplete();
    void playLevelComplete();
    void playWrongFill();
    static bool Enabled();  // "SFX" is not "OFF"

private:
    void Play(const Ref<AudioSource>& player);
    // Puts a clip picked at random from `clips` on the player first (an empty list keeps its
    // own clip).
    void PlayOneOf(const Ref<AudioSource>& player, const std::vector<std::string>& clips);
};

}  // namespace tv
