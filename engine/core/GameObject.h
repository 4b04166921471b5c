#pragma once
// An object of a screen: name, tag, active flag, parent, ordered children, a transform and
// components. Objects are created, cloned and destroyed through the World; destruction is
// deferred to the end of the frame.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/ChildList.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentKinds.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/NameTable.h"
#include "engine/core/Pool.h"

namespace tv {

class World;

class GameObject : public PooledAlloc<GameObject> {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // How many worlds can exist at once (see World::Id).
    static constexpr int kWorldIdBits = 8;

    // --- identity
    const std::string& Name() const { return NameTable::Get(nameId_); }
    void SetName(std::string_view name) { nameId_ = NameTable::Intern(name); }
    uint32_t NameId() const { return nameId_; }
    const std::string& Tag() const { return NameTable::Get(tagId_); }
    bool HasTag() const { return tagId_ != NameTable::kEmpty; }
    void SetTag(std::string_view tag);
    Handle GetHandle() const;
    World& GetWorld() const;
    bool IsDestroyed() const { return destroyed_; }

    // --- activity
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Set by the UI layout on the insides of a list entry its mask hides, where nothing is
    // drawn and nothing the layout reads: the world's DrawWatch need not look at them. Moving
    // an object clears it for the whole moved subtree (the layout sets it again if it must).
    bool HiddenByCulling() const { return hiddenByCulling_; }
    void SetHiddenByCulling(bool hidden) { hiddenByCulling_ = hidden; }

    // --- hierarchy
    GameObject* Parent() const { return parent_; }
    // Appends the object as last child of the new parent (nullptr: a root). The local transform
    // is kept unless worldPositionStays, in which case the world position is kept.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    size_t ChildCount() const { return children_.size(); }
    GameObject* GetChild(size_t index) const {
        return index < children_.size() ? children_[index] : nullptr;
    }
    std::span<GameObject* const> Children() const { return children_.Span(); }
    // For a parent about to receive many children (a board's cell holder).
    void ReserveChildren(size_t n) { children_.reserve(n); }
    GameObject* FindChild(std::string_view name) const;
    // Clears HiddenByCulling on this object and everything below it.
    void ClearHiddenByCulling();
    // A path of child names separated by "/", from this object.
    GameObject* FindPath(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const GameObject* ancestor) const;
    // Full path from the root, names joined by "/".
    std::string Path() const;

    // --- transform (one world unit per board cell; UI objects use canvas pixels)
    Vec3 LocalPosition() const { return localPos_; }
    void SetLocalPosition(Vec3 p) {
        if (localPos_ == p) return;  // the layout pass writes the same value every frame
        localPos_ = p;
        Moved();
    }
    float LocalRotation() const { return localRot_; }  // degrees about z
    void SetLocalRotation(float degrees) {
        if (localRot_ == degrees) return;  // the layout pass writes the same value every frame
        localRot_ = degrees;
        Moved();
    }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        if (localScale_ == s) return;  // the layout pass writes the same value every frame
        localScale_ = s;
        Moved();
    }
    const Affine& WorldMatrix() const;
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Vec2 LossyScale() const { return WorldMatrix().Scale(); }
    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

    // --- components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        T* c = new T(std::forward<Args>(args)...);
        Attach(c);
        return c;
    }
    // A component of exactly this type first, else the first of a subclass.
    template <class T>
    T* GetComponent() const {
        const std::uint32_t exact = ComponentTypeIndex<T>();
        Component* family = nullptr;
        for (Component* c = firstComponent_; c; c = c->next_) {
            if (c->CachedTypeIndex() == exact) return static_cast<T*>(c);
            if (!family && ComponentKinds<T>::Is(c)) family = c;
        }
        return static_cast<T*>(family);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (GameObject* ch : children_) {
            if (!includeInactive && !ch->activeSelf_) continue;
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (Component* c = firstComponent_; c; c = c->next_)
            if (ComponentKinds<T>::Is(c)) out.push_back(static_cast<T*>(c));
        for (GameObject* ch : children_)
            if (includeInactive || ch->activeSelf_)
                ch->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // A copy of the component list, in the order they were added.
    std::vector<Component*> Components() const;
    Component* FirstComponent() const { return firstComponent_; }
    size_t ComponentCount() const;
    // Removes and deletes one component now (its OnDestroy runs first).
    void RemoveComponent(Component* c);

    // Changes whenever an object changes parent or gains or loses a component, so a component
    // may cache what it found on its parent for as long as the number stays the same.
    static std::uint64_t StructureVersion() { return structureVersion_; }
    // Changes whenever an object is switched on or off, made under a parent or moved among
    // its siblings: with StructureVersion (parents, components), a list of an object's active
    // children made at both versions holds while neither moves.
    static std::uint64_t SiblingsVersion() { return siblingsVersion_; }

    // Survives a reload of the screen (service objects). Only root objects can be kept.
    bool KeepOnLoad() const { return keepOnLoad_; }

private:
    friend class World;
    explicit GameObject(World* world);
    ~GameObject();

    void Attach(Component* c);
    // The transform changed: the frame is dirty and the subtree's world matrices are stale.
    void Moved();
    void MarkDirty();
    void RefreshActive(bool parentActive);

    static inline std::uint64_t structureVersion_ = 1;
    static inline std::uint64_t siblingsVersion_ = 1;

    // A board has four of these per cell: the fields are ordered to pack into 96 bytes, with
    // the interned name and tag, the world id and the flags sharing one 64-bit word.
    GameObject* parent_ = nullptr;
    Component* firstComponent_ = nullptr;  // intrusive list: most objects have one component
    ChildList children_;
    std::uint32_t slot_ = 0;  // index in the world's object table; the generation lives there
    Vec3 localPos_;
    float localRot_ = 0;
    Vec3 localScale_{1, 1, 1};
    mutable Affine worldMatrix_;
    std::uint64_t nameId_ : NameTable::kIdBits = 0;
    std::uint64_t tagId_ : NameTable::kIdBits = 0;
    std::uint64_t worldId_ : kWorldIdBits;  // World::FromId
    mutable bool worldDirty_ : 1 = true;
    bool activeSelf_ : 1 = true;
    bool activeInHierarchy_ : 1 = true;
    bool destroyed_ : 1 = false;
    bool keepOnLoad_ : 1 = false;
    bool hiddenByCulling_ : 1 = false;
};

}  // namespace tv
