#pragma once
// References held by components across frames. They read as empty once the target is
// destroyed. Cloning points the references that a clone's components copied from the original
// at the clone's own parts when they named a part of the cloned subtree (see CloneRefs); no
// component lists its references for that.
#include "engine/core/CloneRefs.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tv {

class ObjRef {
public:
    ObjRef() noexcept { Made(); }
    ObjRef(GameObject* o) : h_(o ? o->GetHandle() : Handle{}) { Made(); }  // NOLINT: implicit
    ObjRef(const ObjRef& o) noexcept : h_(o.h_) { Made(); }
    ObjRef& operator=(const ObjRef&) = default;
    // Not through a temporary: a board assigns a reference per cell as it is built.
    ObjRef& operator=(GameObject* o) {
        h_ = o ? o->GetHandle() : Handle{};
        return *this;
    }
    ~ObjRef() { CloneRefs::Gone(&h_); }

    GameObject* Get() const {
        World* w = World::Current();
        return w ? w->Get(h_) : nullptr;
    }
    GameObject* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ObjRef& o) const { return h_ == o.h_; }
    Handle GetHandle() const { return h_; }

private:
    void Made() noexcept { CloneRefs::Made(&h_, CloneRefs::Kind::Object); }
    Handle h_;
};

template <class T>
class Ref {
public:
    Ref() noexcept { Made(); }
    Ref(T* c) : h_(c ? static_cast<const Component*>(c)->GetHandle() : Handle{}) {  // NOLINT
        Made();
    }
    Ref(const Ref& o) noexcept : h_(o.h_) { Made(); }
    Ref& operator=(const Ref&) = default;
    Ref& operator=(T* c) {
        h_ = c ? static_cast<const Component*>(c)->GetHandle() : Handle{};
        return *this;
    }
    ~Ref() { CloneRefs::Gone(&h_); }

    T* Get() const {
        World* w = World::Current();
        return w ? static_cast<T*>(w->GetComponent(h_)) : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return h_ == o.h_; }
    GameObject* gameObject() const {
        T* t = Get();
        return t ? static_cast<Component*>(t)->gameObject() : nullptr;
    }

private:
    void Made() noexcept { CloneRefs::Made(&h_, CloneRefs::Kind::Component); }
    Handle h_;
};

// Shows or hides the object a reference names; a missing object is skipped, as everywhere.
inline void SetShown(const ObjRef& ref, bool shown) {
    if (GameObject* o = ref.Get()) o->SetActive(shown);
}

// True when the object exists and is shown, parents included.
inline bool IsShown(const ObjRef& ref) {
    GameObject* o = ref.Get();
    return o && o->ActiveInHierarchy();
}

}  // namespace tv
