#pragma once
// Maps the objects and components of a cloned subtree to their copies. Most clones are small
// templates (a cell is four objects), so a flat list beats a hash map; big subtrees switch to
// sorted lookup.
#include <vector>

namespace tv {

class GameObject;
class Component;

class CloneMap {
public:
    // The copy of an original of the subtree, or the argument itself when it is not one.
    GameObject* Map(GameObject* original) const;
    Component* Map(Component* original) const;
    void Add(GameObject* from, GameObject* to) { pairs_.push_back({from, to}); }
    void Add(Component* from, Component* to) { pairs_.push_back({from, to}); }
    void Seal();

private:
    const void* Lookup(const void* from) const;
    struct Pair {
        const void* from;
        void* to;
        bool operator<(const Pair& o) const { return from < o.from; }
    };
    std::vector<Pair> pairs_;
    bool sorted_ = false;
};

}  // namespace tv
