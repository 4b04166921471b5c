#include "engine/core/DrawWatch.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace tv {

void DrawWatch::Add(const Component* c) {
    if (index_.contains(c)) return;
    index_.emplace(c, entries_.size());
    entries_.push_back({c, c->gameObject(), c->DrawStampValue()});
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
    // Between two frames the rest of the system runs and these components leave the caches;
    // the look is then bound by memory latency, so each entry's object and component are
    // fetched a few entries ahead of their use.
    constexpr std::size_t kAhead = 8;
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) {
            __builtin_prefetch(entries_[i + kAhead].object);
            __builtin_prefetch(entries_[i + kAhead].component);
        }
        Entry& e = entries_[i];
        // A hidden object draws nothing whatever its fields say, and showing it marks the
        // frame; its stamp catches up then (one extra look, no missed change). The insides of
        // a list entry its mask hides are alike: the scroll that brings them back is a change.
        if (e.object && (!e.object->ActiveInHierarchy() || e.object->HiddenByCulling())) continue;
        const std::uint64_t now = e.component->DrawStampValue();
        if (now != e.stamp) {
            e.stamp = now;
            changed = true;
        }
    }
    return changed;
}

}  // namespace tv
