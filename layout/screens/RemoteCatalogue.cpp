#include "layout/screens/RemoteCatalogue.h"

#include "engine/core/World.h"
#include "online/FirebaseLevels.h"

namespace tv {

GameObject* RemoteCatalogue::Build(World& world) {
    GameObject* o = world.Create(FirebaseLevels::kObjectName);
    o->AddComponent<FirebaseLevels>();
    return o;
}

}  // namespace tv
