#include "layout/screens/RemoteCatalogue.h"

#include "engine/core/World.h"
#include "library/ServerLevelButtons.h"
#include "online/FirebaseLevels.h"
#include "shell/GameManager.h"

namespace tv {

GameObject* RemoteCatalogue::Build(World& world, GameManager& manager) {
    GameObject* o = world.Create(FirebaseLevels::kObjectName);
    // The living catalogue (this new one, or the one from before a reload, which this copy
    // gives way to once awake) hands its levels to the menu; the functions find the menu that
    // lives when they run.
    for (FirebaseLevels* catalogue : {o->AddComponent<FirebaseLevels>(), FirebaseLevels::Instance})
        if (catalogue) {
            catalogue->levelArrived = &ServerLevelButtons::Make;
            catalogue->listStarting = &ServerLevelButtons::Begin;
            catalogue->listComplete = &ServerLevelButtons::End;
        }
    // The living GameManager at the time of the call: the permission's answer can come after
    // a reload.
    manager.loadLevelCatalogue = [] {
        if (GameManager* gm = GameManager::Instance) FirebaseLevels::LoadCatalogueStep(*gm);
    };
    return o;
}

}  // namespace tv
