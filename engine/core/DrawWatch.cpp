#include "engine/core/DrawWatch.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace tv {

void DrawWatch::Add(const Component* c) {
    if (index_.contains(c)) return;
    index_.emplace(c, entries_.size());
    entries_.push_back({c, c->DrawStampValue()});
    added_ = true;
}

void DrawWatch::Remove(const Component* c) {
    auto it = index_.find(c);
    if (it == index_.end()) return;
    const std::size_t i = it->second;
    index_.erase(it);
    if (i + 1 != entries_.size()) {
        entries_[i] = entries_.back();
        index_[entries_[i].component] = i;
    }
    entries_.pop_back();
    added_ = true;
}

bool DrawWatch::Changed() {
    bool changed = added_;
    added_ = false;
    for (Entry& e : entries_) {
        // A hidden object draws nothing whatever its fields say, and showing it marks the
        // frame; its stamp catches up then (one extra look, no missed change).
        const GameObject* o = e.component->gameObject();
        if (o && !o->ActiveInHierarchy()) continue;
        const std::uint64_t now = e.component->DrawStampValue();
        if (now != e.stamp) {
            e.stamp = now;
            changed = true;
        }
    }
    return changed;
}

}  // namespace tv
