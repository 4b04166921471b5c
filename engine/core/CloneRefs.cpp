#include "engine/core/CloneRefs.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace tv {

static_assert(alignof(Handle) >= 4, "entries keep two tag bits below a handle's address");

CloneRefs::CloneRefs(std::vector<std::uintptr_t>* storage)
    : outer_(open_), log_(storage ? *storage : own_) {
    open_ = this;
}

CloneRefs::~CloneRefs() {
    Close();
}

void CloneRefs::Close() noexcept {
    if (!collecting_) return;
    collecting_ = false;
    open_ = outer_;
}

// Out of line: the test in Made is all that every reference outside cloning pays for.
void CloneRefs::Add(Handle* h, Kind kind) noexcept {
    Push(reinterpret_cast<std::uintptr_t>(h) | std::uintptr_t(kind));
}

void CloneRefs::Drop(Handle* h) noexcept {
    Push(reinterpret_cast<std::uintptr_t>(h) | kGoneBit);
    anyGone_ = true;
}

// A failed allocation here ends the program: references are copied without exceptions.
void CloneRefs::Grow() noexcept {
    log_.resize(std::max<std::size_t>(64, log_.size() * 2));
}

void CloneRefs::KeepLive() {
    // Walked from the newest entry back, the first thing seen at an address is its last word:
    // a departure there hides every earlier construction at that address up to the one it
    // ends (addresses are reused: a temporary made in a loop).
    std::unordered_set<std::uintptr_t> ended;
    std::size_t kept = size_;
    for (std::size_t i = size_; i-- > 0;) {
        const std::uintptr_t entry = log_[i];
        const std::uintptr_t address = entry & ~kTagBits;
        if (entry & kGoneBit) {
            ended.insert(address);
        } else if (ended.erase(address) == 0) {
            log_[--kept] = entry;
        }
    }
    std::copy(log_.begin() + std::ptrdiff_t(kept), log_.begin() + std::ptrdiff_t(size_),
              log_.begin());
    size_ -= kept;
    // Departures left over ended references made before this collection opened.
    if (outer_)
        for (std::uintptr_t address : ended) outer_->Drop(reinterpret_cast<Handle*>(address));
}

void CloneRefs::Remap(const World& world, const CloneMap& map) {
    Close();
    if (anyGone_) KeepLive();
    for (std::size_t i = 0; i < size_; ++i) {
        const std::uintptr_t entry = log_[i];
        auto* h = reinterpret_cast<Handle*>(entry & ~kTagBits);
        if (entry & kComponentBit) {
            if (Component* c = world.GetComponent(*h))
                if (Component* copy = map.Map(c); copy != c) *h = copy->GetHandle();
        } else if (GameObject* o = world.Get(*h)) {
            if (GameObject* copy = map.Map(o); copy != o) *h = world.HandleOf(copy);
        }
    }
    size_ = 0;
    anyGone_ = false;
}

}  // namespace tv
