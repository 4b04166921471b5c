#pragma once
// The components of one world whose drawn state lives in public fields, with the stamp each had
// at the last look. Changed() recomputes every stamp and says whether any moved, so a write
// such as `image->color.a = 0.5f` still makes the frame dirty. Only small lists belong here
// (UI components, cameras, renderers outside a TileLayer): a board's cells are adopted by a
// TileLayer and leave the list, and whoever writes their fields marks the frame (Redraw).
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tv {

class Component;
class GameObject;

class DrawWatch {
public:
    void Add(const Component* c);
    void Remove(const Component* c);
    // Recomputes every stamp; true when one differs from the last call (or was added since).
    bool Changed();
    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        const Component* component;
        const GameObject* object;  // its owner, which never changes
        std::uint64_t stamp;
    };
    std::vector<Entry> entries_;
    std::unordered_map<const Component*, std::size_t> index_;
    bool added_ = false;  // or removed: the list itself changed what is drawn
};

}  // namespace tv
