/*
 * Pairs originals with their copies by address, scanning small maps in insertion order and
 * binary-searching larger ones once Seal has sorted them.
 */
#include "engine/core/CloneMap.h"

#include <algorithm>

namespace tv {

// After a sort no pair may be added: it would land behind the ordered range, where Lookup could
// miss it.
void CloneMap::Seal() {
    if (pairs_.size() > 32) {
        std::sort(pairs_.begin(), pairs_.end());
        sorted_ = true;
    }
}

const void* CloneMap::Lookup(const void* from) const {
    if (sorted_) {
        auto it = std::lower_bound(pairs_.begin(), pairs_.end(), Pair{from, nullptr});
        return it != pairs_.end() && it->from == from ? it->to : nullptr;
    }
    for (const Pair& p : pairs_)
        if (p.from == from) return p.to;
    return nullptr;
}

GameObject* CloneMap::Map(GameObject* original) const {
    auto* to = static_cast<GameObject*>(const_cast<void*>(Lookup(original)));
    return to ? to : original;
}

Component* CloneMap::Map(Component* original) const {
    auto* to = static_cast<Component*>(const_cast<void*>(Lookup(original)));
    return to ? to : original;
}

}  // namespace tv
