#pragma once
// Fixed-size block allocator per type: objects and components of a big board are allocated in
// chunks instead of one malloc each, and freed blocks are reused.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace tv {

template <size_t Size, size_t Align>
class BlockPool {
public:
    static BlockPool& Instance() {
        static BlockPool pool;
        return pool;
    }

    void* Alloc() {
        ++live_;
        if (free_) {
            FreeBlock* b = free_;
            free_ = b->next;
            // Reading a freed block's link is a cache miss, and each pop waits for the last:
            // fetch the next block now, while the caller fills this one.
            if (free_) __builtin_prefetch(free_, 1);
            return b;
        }
        if (next_ == end_) Grow();
        void* b = next_;
        next_ += kBlock;
        return b;
    }

    void Free(void* p) {
        auto* b = static_cast<FreeBlock*>(p);
        b->next = free_;
        free_ = b;
        --live_;
    }

    size_t Live() const { return live_; }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr size_t kBlock =
        ((Size < sizeof(FreeBlock) ? sizeof(FreeBlock) : Size) + Align - 1) / Align * Align;

    // Blocks of a new chunk are handed out in address order as they are asked for, never
    // threaded onto the free list up front: the chunk's untouched tail costs address space,
    // not resident memory, and a big board does not fault in pages it will never use.
    void Grow() {
        size_t count = chunks_.empty() ? 256 : std::min<size_t>(chunkCount_ * 2, 65536);
        chunkCount_ = count;
        auto* chunk =
            static_cast<std::byte*>(::operator new(kBlock* count, std::align_val_t(Align)));
        chunks_.push_back(chunk);
        next_ = chunk;
        end_ = chunk + kBlock * count;
    }

    ~BlockPool() {
        // Chunks are returned only at exit; live objects at that point are a leak of the caller.
        for (auto* c : chunks_) ::operator delete(c, std::align_val_t(Align));
    }

    FreeBlock* free_ = nullptr;
    std::byte* next_ = nullptr;  // the current chunk's first block never handed out
    std::byte* end_ = nullptr;
    std::vector<std::byte*> chunks_;
    size_t chunkCount_ = 0;
    size_t live_ = 0;
};

// Gives a class pooled operator new/delete. Derived classes of a pooled class must be pooled
// themselves (sizes differ), which PooledAlloc<Derived> does.
#if defined(__SANITIZE_ADDRESS__)
#define TV_POOLS_DISABLED 1  // let AddressSanitizer see every object on its own
#else
#define TV_POOLS_DISABLED 0
#endif

template <class T>
struct PooledAlloc {
    static void* operator new(size_t n) {
        if (TV_POOLS_DISABLED || n != sizeof(T)) return ::operator new(n);
        return BlockPool<sizeof(T), alignof(T)>::Instance().Alloc();
    }
    static void operator delete(void* p, size_t n) {
        if (TV_POOLS_DISABLED || n != sizeof(T)) return ::operator delete(p);
        BlockPool<sizeof(T), alignof(T)>::Instance().Free(p);
    }
};

}  // namespace tv
