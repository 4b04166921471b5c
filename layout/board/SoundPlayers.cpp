/*
 * Creates one AudioSource per kind of sound under a "SoundFX" object and stores each in the
 * matching SoundFX field. Clips are given by name, with a volume set per player. The fill sounds
 * are different: they are only a list of names on the GameManager, and no player is made for them
 * here.
 */
#include "layout/board/SoundPlayers.h"

#include "common/SoundFX.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

// Makes a child object of `parent`, in the parent's world, to carry the source. Sounds play once
// unless `loop` is passed, as the timer does.
AudioSource* Player(GameObject* parent, const char* name, const char* clip, float volume,
                    bool loop = false) {
    GameObject* o = parent->GetWorld().Create(name, parent);
    auto* p = o->AddComponent<AudioSource>();
    p->SetClip(clip);
    p->SetVolume(volume);
    p->SetLoop(loop);
    return p;
}

}  // namespace

void SoundPlayers::Build(World& world, GameManager& manager) {
    GameObject* root = world.Create("SoundFX");
    auto* fx = root->AddComponent<SoundFX>();
    fx->ButtonClickAS = Player(root, "ButtonClick", "button_click", 0.6f);
    fx->DailyRewardClaimAS = Player(root, "DailyRewardClaim", "reward_claim", 0.8f);
    fx->PowerExpAS = Player(root, "PowerExplosion", "power_explosion", 0.8f);
    fx->PowerMagicAS = Player(root, "PowerMagic", "power_magic", 0.8f);
    fx->PowerAutoAS = Player(root, "PowerAuto", "power_auto", 0.8f);
    // The timer fill ticks for as long as it runs.
    fx->PowerTimerAS = Player(root, "PowerTimer", "power_timer", 0.6f, true);
    fx->ColorSwatchCompleteAS = Player(root, "ColorSwatchComplete", "swatch_complete", 0.8f);
    fx->LevelCompleteAS = Player(root, "LevelComplete", "level_complete", 0.9f);
    fx->WrongFillAS = Player(root, "WrongFill", "wrong_fill", 0.8f);
    // Several clips each, one picked at random per play, so repeats do not sound mechanical.
    fx->LevelComplete = {"level_complete", "level_complete_2", "level_complete_3"};
    // The first name in each list is also the clip its player was created with.
    fx->WrongFill = {"wrong_fill", "wrong_fill_2", "wrong_fill_3"};
    manager.FillSoundsFX = {"fill_1", "fill_2", "fill_3", "fill_4"};
}

}  // namespace tv
