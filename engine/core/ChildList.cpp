#include "engine/core/ChildList.h"

#include <new>
#include <utility>

namespace tv {

namespace {

template <std::uint32_t N>
using ArrayPool = BlockPool<N * sizeof(ChildList::Item), alignof(ChildList::Item)>;

// The array sizes that come from pools; others come from the heap.
using PooledSizes = std::integer_sequence<std::uint32_t, 1, 2, 4, 8, 16>;

template <class Fn, std::uint32_t... N>
bool WithPoolOf(std::uint32_t capacity, Fn& fn, std::integer_sequence<std::uint32_t, N...>) {
    return ((capacity == N ? (fn(ArrayPool<N>::Instance()), true) : false) || ...);
}

// Calls fn with the pool for arrays of this capacity; false when such arrays come from the heap.
template <class Fn>
bool WithPool(std::uint32_t capacity, Fn&& fn) {
    return WithPoolOf(capacity, fn, PooledSizes{});
}

}  // namespace

ChildList::Item* ChildList::Allocate(std::uint32_t capacity) {
    void* p = nullptr;
    if (TV_POOLS_DISABLED || !WithPool(capacity, [&p](auto& pool) { p = pool.Alloc(); }))
        p = ::operator new(capacity * sizeof(Item));
    return static_cast<Item*>(p);
}

void ChildList::Release(Item* data, std::uint32_t capacity) {
    if (!data) return;
    if (TV_POOLS_DISABLED || !WithPool(capacity, [data](auto& pool) { pool.Free(data); }))
        ::operator delete(data);
}

}  // namespace tv
