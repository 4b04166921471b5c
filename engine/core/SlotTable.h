#pragma once
// Maps handles to live pointers. Slots are reused; the generation tells a reused slot from the
// one a handle was issued for.
#include <cassert>
#include <vector>

#include "engine/core/Handle.h"

namespace tv {

template <class T>
class SlotTable {
public:
    Handle Add(T* ptr) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.push_back({nullptr, 0});
        }
        Slot& s = slots_[index];
        s.ptr = ptr;
        s.gen = s.gen + 1 == 0 ? 1 : s.gen + 1;
        return {index, s.gen};
    }

    void Remove(Handle h) {
        assert(Get(h) != nullptr);
        slots_[h.index].ptr = nullptr;
        free_.push_back(h.index);
    }

    T* Get(Handle h) const {
        if (h.gen == 0 || h.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[h.index];
        return s.gen == h.gen ? s.ptr : nullptr;
    }

    // The handle of a live slot.
    Handle HandleAt(uint32_t index) const {
        assert(index < slots_.size() && slots_[index].ptr);
        return {index, slots_[index].gen};
    }

    size_t LiveCount() const { return slots_.size() - free_.size(); }
    // Room for n more handles than are live now, and some to spare: what comes after a big
    // batch (a board's palette after its cells) must not double a table of a million slots.
    // Untouched capacity costs address space, not memory.
    void ReserveMore(size_t n) {
        if (n > free_.size()) {
            const size_t more = n - free_.size();
            slots_.reserve(slots_.size() + more + more / 8);
        }
    }

private:
    // Twelve bytes, not sixteen: a board has eight slots per cell.
    struct __attribute__((packed, aligned(4))) Slot {
        T* ptr;
        uint32_t gen;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace tv
