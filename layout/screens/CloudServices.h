#pragma once
// The main screen's two cloud service objects: "GetFirebaseRemoteConfig" (the remote values and
// the build code) and "PushNotifications_Firebase" (the launch permissions and push). The first
// of each lives for the whole run; the ones each reload builds remove themselves. It also gives
// the GameManager its start-up hooks to the remote configuration.
namespace tv {

class GameManager;
class World;

class CloudServices {
public:
    static void Build(World& world, GameManager& manager);
};

}  // namespace tv
