#include "engine/core/ChildList.h"

#include <new>

namespace tv {

namespace {

template <std::uint32_t N>
using ArrayPool = BlockPool<N * sizeof(ChildList::Item), alignof(ChildList::Item)>;

}  // namespace

ChildList::Item* ChildList::Allocate(std::uint32_t capacity) {
    if (TV_POOLS_DISABLED) return static_cast<Item*>(::operator new(capacity * sizeof(Item)));
    void* p;
    switch (capacity) {
        case 1:
            p = ArrayPool<1>::Instance().Alloc();
            break;
        case 2:
            p = ArrayPool<2>::Instance().Alloc();
            break;
        case 4:
            p = ArrayPool<4>::Instance().Alloc();
            break;
        case 8:
            p = ArrayPool<8>::Instance().Alloc();
            break;
        case 16:
            p = ArrayPool<16>::Instance().Alloc();
            break;
        default:
            p = ::operator new(capacity * sizeof(Item));
    }
    return static_cast<Item*>(p);
}

void ChildList::Release(Item* data, std::uint32_t capacity) {
    if (!data) return;
    if (TV_POOLS_DISABLED) return ::operator delete(data);
    switch (capacity) {
        case 1:
            ArrayPool<1>::Instance().Free(data);
            break;
        case 2:
            ArrayPool<2>::Instance().Free(data);
            break;
        case 4:
            ArrayPool<4>::Instance().Free(data);
            break;
        case 8:
            ArrayPool<8>::Instance().Free(data);
            break;
        case 16:
            ArrayPool<16>::Instance().Free(data);
            break;
        default:
            ::operator delete(data);
    }
}

}  // namespace tv
