#pragma once
// The remote catalogue's object of the main screen: a root "FirebaseLevels" with its service.
// The first one lives for the whole run; the one each reload builds removes itself. It also
// gives the GameManager its catalogue step (fetch, or read the local copy).
namespace tv {

class GameManager;
class GameObject;
class World;

class RemoteCatalogue {
public:
    static GameObject* Build(World& world, GameManager& manager);
};

}  // namespace tv
