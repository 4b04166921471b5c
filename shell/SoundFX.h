#pragma once
// The one place that plays sound effects. Every operation checks the "SFX" setting first, so a
// change takes effect at once.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tv {

class AudioSource;

class SoundFX : public BehaviourT<SoundFX> {
public:
    static inline SoundFX* Instance = nullptr;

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

    void Awake() override;
    void OnDestroy() override;

private:
    void Play(const Ref<AudioSource>& player);
    // Puts a clip picked at random from `clips` on the player first (an empty list keeps its
    // own clip).
    void PlayOneOf(const Ref<AudioSource>& player, const std::vector<std::string>& clips);
};

}  // namespace tv
