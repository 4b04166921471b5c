#include "online/FirebaseLevels.h"

#include <algorithm>

#include "engine/core/World.h"

namespace tv {

bool FirebaseLevels::KnowsCategory(std::string_view name) const {
    return std::find(Categories.begin(), Categories.end(), name) != Categories.end();
}

void FirebaseLevels::ForgetCategories() {
    if (Instance) Instance->Categories.clear();
}

void FirebaseLevels::Awake() {
    SetReceivesUpdate(false);
    if (World* world = World::Current()) world->KeepOnLoad(gameObject());
}

}  // namespace tv
