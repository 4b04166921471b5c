#pragma once
// References held by components across frames. They read as empty once the target is
// destroyed. Cloning remaps references that point inside the cloned subtree.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tv {

class ObjRef {
public:
    ObjRef() = default;
    ObjRef(GameObject* o) : h_(o ? o->GetHandle() : Handle{}) {}  // NOLINT: implicit on purpose
    GameObject* Get() const {
        World* w = World::Current();
        return w ? w->Get(h_) : nullptr;
    }
    GameObject* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ObjRef& o) const { return h_ == o.h_; }
    void Remap(const CloneMap& map) {
        if (GameObject* o = Get()) *this = map.Map(o);
    }
    Handle GetHandle() const { return h_; }

private:
    Handle h_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* c) : h_(c ? static_cast<const Component*>(c)->GetHandle() : Handle{}) {}  // NOLINT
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
    void Remap(const CloneMap& map) {
        if (T* c = Get()) *this = static_cast<T*>(map.Map(static_cast<Component*>(c)));
    }

private:
    Handle h_;
};

}  // namespace tv
