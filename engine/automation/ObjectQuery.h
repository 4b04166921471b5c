#pragma once
// Finds objects the way scripts name them: a plain object name ("PlayButton"), or a path of
// names separated by "/" that must match the end of the object's path ("Menu/PlayButton"
// matches "Canvas/Menu/PlayButton"). Results come in tree order: roots in creation order, each
// object before its children.
#include <string_view>
#include <vector>

namespace tv {

class GameObject;
class World;

class ObjectQuery {
public:
    static std::vector<GameObject*> FindAll(const World& world, std::string_view nameOrPath,
                                            bool includeHidden);
    static bool Matches(const GameObject& obj, std::string_view nameOrPath);
};

}  // namespace tv
