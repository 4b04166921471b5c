/*
 * Walks the object tree depth first with an explicit stack and compares the objects it visits with
 * the wanted path, from the last name upwards.
 */
#include "engine/automation/ObjectQuery.h"

#include "engine/core/World.h"

namespace tv {

bool ObjectQuery::Matches(const GameObject& obj, std::string_view path) {
    const GameObject* o = &obj;
    // For "Menu/PlayButton" the first round compares PlayButton with the object, the second Menu
    // with its parent; running out of parents fails.
    while (true) {
        size_t slash = path.rfind('/');
        std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!o || o->Name() != last) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        o = o->Parent();
    }
}

std::vector<GameObject*> ObjectQuery::FindAll(const World& world, std::string_view nameOrPath,
                                              bool includeHidden) {
    std::vector<GameObject*> found;
    // Pushed in reverse, since the stack pops from its back: the first root comes out first.
    std::vector<GameObject*> stack(world.Roots().rbegin(), world.Roots().rend());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // Skipping an object also skips its whole subtree, whose children are never pushed.
        if (o->IsDestroyed() || (!includeHidden && !o->ActiveInHierarchy())) continue;
        if (Matches(*o, nameOrPath)) found.push_back(o);
        const auto& kids = o->Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
    return found;
}

}  // namespace tv
