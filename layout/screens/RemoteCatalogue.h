#pragma once
// The remote catalogue's object of the main screen: a root "FirebaseLevels" with its service.
// The first one lives for the whole run; the one each reload builds removes itself.
namespace tv {

class GameObject;
class World;

class RemoteCatalogue {
public:
    static GameObject* Build(World& world);
};

}  // namespace tv
