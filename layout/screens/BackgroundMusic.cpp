/*
 * Creates the tagged music object and sets the player's volume before the MusicManager joins it on
 * the same object.
 */
#include "layout/screens/BackgroundMusic.h"

#include "engine/audio/MusicPlayer.h"
#include "engine/core/World.h"
#include "shell/MusicManager.h"

namespace tv {

GameObject* BackgroundMusic::Build(World& world) {
    GameObject* o = world.Create("BGMusic");
    o->SetTag(MusicManager::kTag);
    o->AddComponent<MusicPlayer>()->SetVolume(kVolume);
    o->AddComponent<MusicManager>();
    return o;
}

}  // namespace tv
