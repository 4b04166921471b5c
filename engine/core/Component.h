#pragma once
// Base of everything that can sit on a GameObject. Components are copied when their object is
// cloned; the references they hold (ObjRef, Ref<T>, in members or containers) are pointed at
// the clone's own parts by the cloning itself (see CloneRefs), so a component lists nothing.
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Pool.h"

namespace tv {

class GameObject;
class Behaviour;

// A dense number per component type, handed out on first use: GetComponent matches types by
// it, and it indexes the tables that remember which types derive from which (ComponentKinds).
std::uint32_t NextComponentTypeIndex();
template <class T>
std::uint32_t ComponentTypeIndex() {
    static const std::uint32_t index = NextComponentTypeIndex();
    return index;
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
    virtual std::uint32_t TypeIndex() const = 0;
    // TypeIndex, asked once per component and kept (lookups ask it for every component).
    std::uint32_t CachedTypeIndex() const {
        if (typeIndex_ == kNoTypeIndex) typeIndex_ = std::uint16_t(TypeIndex());
        return typeIndex_;
    }
    virtual Behaviour* AsBehaviour() { return nullptr; }

    // Called once when the component is attached and its object is active (or later, at the
    // object's first activation). Plain components use it to cache parts.
    virtual void OnAttach() {}
    virtual void OnDetach() {}
    // True for a component whose drawn state (or layout input) sits in public fields that
    // other code writes directly: its world keeps it on its DrawWatch while it is attached and
    // asks DrawStampValue() once a frame, so such a write still draws the frame.
    virtual bool WatchesDrawnFields() const { return false; }
    // A fingerprint of those fields (DrawStamp.h).
    virtual std::uint64_t DrawStampValue() const { return 0; }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    Component* next_ = nullptr;  // next component of the same object
    Handle handle_;
    // Sixteen bits: derived classes pack their first fields right behind these two.
    static constexpr std::uint16_t kNoTypeIndex = 0xffff;
    mutable std::uint16_t typeIndex_ = kNoTypeIndex;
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
    std::uint32_t TypeIndex() const override { return ComponentTypeIndex<Derived>(); }
};

}  // namespace tv
