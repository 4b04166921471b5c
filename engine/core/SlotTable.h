#pragma once
// Maps handles to live pointers. Slots are reused; the generation tells a reused slot from the
// one a handle was issued for.
//
// Free slots are chained through the slots themselves (last freed, first reused), so freeing a
// whole board's million handles allocates nothing.
#include <cassert>
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"

namespace tv {

template <class T>
class SlotTable {
public:
    Handle Add(T* ptr) {
        uint32_t index;
        if (freeHead_ != kNoFree) {
            index = freeHead_;
            freeHead_ = slots_[index].nextFree;
            --freeCount_;
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.push_back(Slot{});
        }
        Slot& s = slots_[index];
        s.ptr = ptr;
        s.gen = NextGen(s.gen);
        return {index, s.gen};
    }

    void Remove(Handle h) {
        assert(Get(h) != nullptr);
        Slot& s = slots_[h.index];
        s.gen = NextGen(s.gen);  // even: free
        s.nextFree = freeHead_;
        freeHead_ = h.index;
        ++freeCount_;
    }

    T* Get(Handle h) const {
        if ((h.gen & 1) == 0 || h.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[h.index];
        return s.gen == h.gen ? s.ptr : nullptr;
    }

    // The handle of a live slot.
    Handle HandleAt(uint32_t index) const {
        assert(index < slots_.size() && Get({index, slots_[index].gen}));
        return {index, slots_[index].gen};
    }

    size_t LiveCount() const { return slots_.size() - freeCount_; }
    // Room for n more handles than are live now, and some to spare: what comes after a big
    // batch (a board's palette after its cells) must not double a table of a million slots.
    // Untouched capacity costs address space, not memory.
    void ReserveMore(size_t n) {
        if (n > freeCount_) {
            const size_t more = n - freeCount_;
            slots_.reserve(slots_.size() + more + more / 8);
        }
    }

private:
    static constexpr uint32_t kNoFree = 0xffffffffu;
    // Live slots have odd generations and free ones even (0 is a slot never used), so handles
    // are always odd and no handle, however made up, reads a free slot's link as a pointer.
    static uint32_t NextGen(uint32_t gen) { return gen + 1; }

    // Twelve bytes with 64-bit pointers, not sixteen: a board has eight slots per cell.
    struct __attribute__((packed, aligned(4))) Slot {
        union {
            T* ptr;             // live
            uint32_t nextFree;  // free: the next free slot, or kNoFree
        };
        uint32_t gen;
    };
    static_assert(sizeof(Slot) == sizeof(T*) + sizeof(uint32_t));
    std::vector<Slot> slots_;
    uint32_t freeHead_ = kNoFree;
    size_t freeCount_ = 0;
};

}  // namespace tv
