#include "layout/screens/RemoteCatalogue.h"

#include "engine/core/World.h"
#include "online/FirebaseLevels.h"
#include "shell/GameManager.h"

namespace tv {

GameObject* RemoteCatalogue::Build(World& world, GameManager& manager) {
    GameObject* o = world.Create(FirebaseLevels::kObjectName);
    o->AddComponent<FirebaseLevels>();
    // The living GameManager at the time of the call: the permission's answer can come after
    // a reload.
    manager.loadLevelCatalogue = [] {
        if (GameManager* gm = GameManager::Instance) FirebaseLevels::LoadCatalogueStep(*gm);
    };
    return o;
}

}  // namespace tv
