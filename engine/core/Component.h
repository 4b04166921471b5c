#pragma once
// Base of everything that can sit on a GameObject. Components are copied when their object is
// cloned; a component that holds references to other objects or components remaps them in
// RemapRefs so that a cloned template points at its own parts.
#include "engine/core/Handle.h"
#include "engine/core/Pool.h"

namespace tv {

class GameObject;
class CloneMap;
class Behaviour;

// One address per concrete component type, so GetComponent can match types without RTTI.
template <class T>
const void* ComponentKey() {
    static const char key = 0;
    return &key;
}

class Component {
public:
    Component() = default;
    // A copy is a new component: it gets its own handle and owner when it is attached.
    Component(const Component&) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject() const { return owner_; }
    Handle GetHandle() const { return handle_; }

    // Makes a copy of this component for a cloned object (attached by the caller).
    virtual Component* CloneComponent() const = 0;
    virtual const void* TypeKey() const = 0;
    virtual Behaviour* AsBehaviour() { return nullptr; }
    // Rewrites references that pointed into the cloned subtree to the clone's objects.
    virtual void RemapRefs(const CloneMap&) {}

    // Called once when the component is attached and its object is active (or later, at the
    // object's first activation). Plain components use it to cache parts.
    virtual void OnAttach() {}
    virtual void OnDetach() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    Component* next_ = nullptr;  // next component of the same object
    Handle handle_;
    bool awoken_ = false;

protected:
    bool IsAwoken() const { return awoken_; }
};

// CRTP helper: pooled storage and cloning for a concrete component type.
template <class Derived, class Base = Component>
class ComponentT : public Base, public PooledAlloc<Derived> {
public:
    using Base::Base;
    using PooledAlloc<Derived>::operator new;
    using PooledAlloc<Derived>::operator delete;
    Component* CloneComponent() const override {
        return new Derived(static_cast<const Derived&>(*this));
    }
    const void* TypeKey() const override { return ComponentKey<Derived>(); }
};

}  // namespace tv
