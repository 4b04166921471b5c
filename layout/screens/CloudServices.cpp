#include "layout/screens/CloudServices.h"

#include <string>

#include "engine/core/World.h"
#include "online/GetFirebaseRemoteConfig.h"
#include "online/PushNotifications_Firebase.h"
#include "platform/BuildSettings.h"
#include "shell/GameManager.h"

namespace tv {

void CloudServices::Build(World& world, GameManager& manager) {
    auto* config =
        world.Create(GetFirebaseRemoteConfig::kObjectName)->AddComponent<GetFirebaseRemoteConfig>();
    config->versionCode = std::string(BuildSettings::BuildCode());
    world.Create(PushNotifications_Firebase::kObjectName)
        ->AddComponent<PushNotifications_Firebase>();
    // The living remote configuration when they run: the one from before a reload, once this
    // screen's copy has given way to it.
    manager.remoteConfigLoaded = [] {
        const GetFirebaseRemoteConfig* live = GetFirebaseRemoteConfig::Instance;
        return live && live->_loaded();
    };
    manager.showRemoteData = [] {
        GetFirebaseRemoteConfig::Call(&GetFirebaseRemoteConfig::ShowData);
    };
    manager.remoteVersionCode = [] {
        const GetFirebaseRemoteConfig* live = GetFirebaseRemoteConfig::Instance;
        return live ? live->versionCode : std::string();
    };
}

}  // namespace tv
