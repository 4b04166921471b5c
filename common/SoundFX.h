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

    // The calls other code makes: an effect plays through the live SoundFX, and a screen
    // without one (a test board, a tool) stays silent instead of every caller checking.
    static void Play(void (SoundFX::*effect)());
    static void Click() { Play(&SoundFX::playButtonClick); }
    // The timer fill's looping tick stops when the power ends.
    static void StopTimerSound();

private:
    void PlayOn(const Ref<AudioSource>& player);
    // Puts a clip picked at random from `clips` on the player first (an empty list keeps its
    // own clip).
    void PlayOneOf(const Ref<AudioSource>& player, const std::vector<std::string>& clips);
};

}  // namespace tv
