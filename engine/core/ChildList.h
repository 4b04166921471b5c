#pragma once
// The ordered children of a GameObject. A board has a million objects, most with no children
// and the cells with three, so the list is twelve bytes inline (a pointer, a count and the
// capacity as a power of two) and small arrays come from block pools instead of malloc. Reads
// go through std::span, which is what Children() hands out.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

#include "engine/core/Pool.h"

namespace tv {

class GameObject;

class __attribute__((packed, aligned(4))) ChildList {
public:
    using Item = GameObject*;

    ChildList() = default;
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;
    ~ChildList() { Release(data_, Capacity()); }

    std::uint32_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Item* begin() const { return data_; }
    Item* end() const { return data_ + size_; }
    Item operator[](std::size_t i) const { return data_[i]; }
    std::span<Item const> Span() const { return {data_, size_}; }

    void reserve(std::size_t n) {
        if (n > Capacity()) Reallocate(std::bit_ceil(std::uint32_t(n)));
    }
    void push_back(Item item) { Insert(size_, item); }
    void Insert(std::uint32_t index, Item item) {
        if (size_ == Capacity()) Reallocate(size_ ? size_ * 2 : 1);
        std::memmove(data_ + index + 1, data_ + index, (size_ - index) * sizeof(Item));
        data_[index] = item;
        ++size_;
    }
    // Removes the first occurrence; false when it is not in the list.
    bool Remove(Item item) {
        Item* it = std::find(begin(), end(), item);
        if (it == end()) return false;
        std::memmove(it, it + 1, (end() - it - 1) * sizeof(Item));
        --size_;
        return true;
    }
    template <class Pred>
    void RemoveIf(Pred pred) {
        size_ = std::uint32_t(std::remove_if(begin(), end(), pred) - begin());
    }

private:
    // Arrays of up to 16 items come from one pool per power of two; bigger ones (a board's
    // cell holder) from the heap. A list keeps its capacity when it shrinks.
    std::uint32_t Capacity() const { return capLog_ ? 1u << (capLog_ - 1) : 0; }

    void Reallocate(std::uint32_t capacity) {  // a power of two
        Item* fresh = Allocate(capacity);
        if (size_) std::memcpy(fresh, data_, size_ * sizeof(Item));
        Release(data_, Capacity());
        data_ = fresh;
        capLog_ = std::uint32_t(std::countr_zero(capacity)) + 1;
    }

    static Item* Allocate(std::uint32_t capacity);
    static void Release(Item* data, std::uint32_t capacity);

    Item* data_ = nullptr;
    std::uint32_t size_ : 26 = 0;   // up to 64 million children
    std::uint32_t capLog_ : 6 = 0;  // capacity 2^(capLog_ - 1), none when 0
};

}  // namespace tv
