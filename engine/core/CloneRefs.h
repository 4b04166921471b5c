#pragma once
// The references (ObjRef, Ref<T>) made while World::Instantiate copies a subtree's components,
// collected so that once every copy exists the ones that named a part of the original can be
// pointed at the clone's own part. Nothing lists a component's references: each reference
// reports its own construction and destruction, but only while a collection is open on this
// thread, so outside cloning the report is one test of a thread-local pointer.
//
// A reference that goes before the collection is remapped (a temporary of a copy constructor,
// the old storage of a vector that grew) is forgotten again, so remapping never writes to
// memory that has been freed.
//
// Every reference constructed during the copy counts as part of the clone, wherever it lives:
// a copy constructor that appended to a list of references shared by many objects would have
// that list's entries remapped when it regrows. No component does that; keep it so.
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"

namespace tv {

class CloneMap;
class World;

class CloneRefs {
public:
    // Whether a reference names an object or a component: they are looked up in different
    // tables.
    enum class Kind : std::uintptr_t { Object = 0, Component = 1 };

    // Opens a collection on this thread until Remap or destruction. A clone made while one is
    // open (a copy constructor that clones) collects on its own, and the outer one resumes
    // after it. `storage` is a buffer kept from clone to clone (what it holds is scratch); null
    // collects in one of its own.
    explicit CloneRefs(std::vector<std::uintptr_t>* storage = nullptr);
    ~CloneRefs();
    CloneRefs(const CloneRefs&) = delete;
    CloneRefs& operator=(const CloneRefs&) = delete;

    // Ends the collection and points every collected reference that is still alive and names
    // an original in the map at its copy. Null references and those naming anything outside
    // the map are left as they are.
    void Remap(const World& world, const CloneMap& map);
    // Whether a collection is open on this thread (and so using its storage).
    static bool AnyOpen() { return open_ != nullptr; }

    // Called by every constructor and the destructor of ObjRef and Ref<T>.
    static void Made(Handle* h, Kind kind) noexcept {
        if (CloneRefs* c = open_) [[unlikely]]
            c->Add(h, kind);
    }
    static void Gone(Handle* h) noexcept {
        if (CloneRefs* c = open_) [[unlikely]]
            c->Drop(h);
    }

private:
    // Entries are handle addresses (aligned to 4) with the kind and "gone" in the low bits.
    static constexpr std::uintptr_t kComponentBit = 1;
    static constexpr std::uintptr_t kGoneBit = 2;
    static constexpr std::uintptr_t kTagBits = kComponentBit | kGoneBit;

    void Add(Handle* h, Kind kind) noexcept;
    void Drop(Handle* h) noexcept;
    void Push(std::uintptr_t entry) noexcept {
        if (size_ == log_.size()) [[unlikely]]
            Grow();
        log_[size_++] = entry;
    }
    void Grow() noexcept;
    void Close() noexcept;
    // Leaves only the references that are still alive; the departures of references this
    // collection never saw made go to the outer collection, which may have seen them.
    void KeepLive();

    static inline constinit thread_local CloneRefs* open_ = nullptr;
    CloneRefs* outer_ = nullptr;
    // Entries are log_[0, size_): the vector is only storage, grown by Grow, so adding an
    // entry is a compare and a store.
    std::vector<std::uintptr_t> own_;
    std::vector<std::uintptr_t>& log_;
    std::size_t size_ = 0;
    bool collecting_ = true;
    bool anyGone_ = false;
};

}  // namespace tv
