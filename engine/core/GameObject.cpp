/*
 * Keeps an object's place in the tree, its effective activity, its cached world matrix and its
 * component list in step, and tells the World about the changes it must act on. State flows down:
 * a change of activity or transform recurses into the children, while world matrices are computed
 * on demand by climbing to the nearest clean ancestor. Edits to the hierarchy and components also
 * raise shared version counters that let callers reuse cached lookups. Links and fields are
 * updated before the World is told, so its handlers see the new state.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace tv {

// Four per cell of a board: growing this costs megabytes on the biggest boards.
static_assert(sizeof(GameObject) <= 96);

GameObject::GameObject(World* world) : worldId_(world->Id()) {}

GameObject::~GameObject() = default;

Handle GameObject::GetHandle() const {
    return GetWorld().HandleOf(this);
}

World& GameObject::GetWorld() const {
    return *World::FromId(worldId_);
}

void GameObject::SetTag(std::string_view tag) {
    uint32_t id = NameTable::Intern(tag);
    if (id == tagId_) return;
    uint32_t old = tagId_;
    tagId_ = id;
    GetWorld().TagChanged(this, old);
}

std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> out;
    for (Component* c = firstComponent_; c; c = c->next_) out.push_back(c);
    return out;
}

size_t GameObject::ComponentCount() const {
    size_t n = 0;
    for (Component* c = firstComponent_; c; c = c->next_) ++n;
    return n;
}

// Under an inactive parent only the object's own flag changes: false && true stays false in
// RefreshActive, so no hooks run until the parent is activated.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    ++siblingsVersion_;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Recomputes the effective activity of this subtree and runs the hooks of the objects whose
// activity changed. Parents first, so an enabled child sees an active parent.
void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        GetWorld().MarkRedraw();
        GetWorld().ActivationChanged(this);
    }
    // Indexed, with the size read again each round, because hooks run during the walk may add or
    // remove children and move the array.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(now);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) {
        if (parent == parent_ && parent) SetSiblingIndex(-1);
        return;
    }
    // A parent from the object's own subtree would close a loop, and the walks up and down the
    // tree would not end.
    assert(!parent || !parent->IsChildOf(this));
    // Copied before relinking, since WorldMatrix returns a reference to a cache that depends on
    // the current parent.
    Affine oldWorld = WorldMatrix();
    ++structureVersion_;
    if (parent_) {
        parent_->children_.Remove(this);
    } else {
        GetWorld().RemoveRoot(this);
    }
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    else
        GetWorld().AddRoot(this);
    if (worldPositionStays) {
        // With an unrotated parent at x = 10 and scale 2, an object at world x = 14 gets local x =
        // (14 - 10) / 2 = 2.
        Affine local = parent_ ? parent_->WorldMatrix().Inverse() * oldWorld : oldWorld;
        localPos_ = {local.tx, local.ty, local.tz};
        localRot_ = local.RotationDeg();
        Vec2 s = local.Scale();
        // Scale() yields only x and y, so z keeps its local value.
        localScale_ = {s.x, s.y, localScale_.z};
    }
    Moved();
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
    ClearHiddenByCulling();  // it may leave a hidden entry, or become a shown one
}

void GameObject::ClearHiddenByCulling() {
    hiddenByCulling_ = false;
    for (GameObject* c : children_) c->ClearHiddenByCulling();
}

GameObject* GameObject::FindChild(std::string_view name) const {
    uint32_t id = NameTable::Find(name);
    // A name missing from the table belongs to no object, so the children need not be searched.
    if (id == NameTable::kMissing) return nullptr;
    for (GameObject* c : children_)
        if (c->nameId_ == id) return c;
    return nullptr;
}

// For "A/B" it finds child A, then B below it. An empty path gives this object, and a missing part
// gives null.
GameObject* GameObject::FindPath(std::string_view path) const {
    const GameObject* cur = this;
    while (cur && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        cur = cur->FindChild(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

int GameObject::GetSiblingIndex() const {
    const std::span<GameObject* const> sib =
        parent_ ? parent_->children_.Span() : std::span<GameObject* const>(GetWorld().Roots());
    auto it = std::find(sib.begin(), sib.end(), this);
    return it == sib.end() ? -1 : int(it - sib.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;  // root order carries no meaning
    ChildList& sib = parent_->children_;
    // Removed first, so the index counts the remaining siblings: moving A to 2 in [A, B, C] leaves
    // [B, C], then gives [B, C, A]. The freed place also means Insert need not grow the array.
    sib.Remove(this);
    if (index < 0 || size_t(index) > sib.size()) index = int(sib.size());
    sib.Insert(uint32_t(index), this);
    ++siblingsVersion_;
    GetWorld().MarkRedraw();  // later siblings draw on top
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

std::string GameObject::Path() const {
    std::string p = Name();
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->Name() + "/" + p;
    return p;
}

// A dirty object implies a dirty subtree (a clean child needs a clean parent to be computed),
// so marking stops at the first object already dirty.
void GameObject::Moved() {
    GetWorld().MarkRedraw();
    MarkDirty();
}

void GameObject::MarkDirty() {
    if (worldDirty_) return;
    worldDirty_ = true;
    for (GameObject* c : children_) c->MarkDirty();
}

// Refreshes stale ancestors on the way, then caches the result; the reference shows later
// recomputations too.
const Affine& GameObject::WorldMatrix() const {
    if (worldDirty_) {
        Affine local = Affine::Make(localPos_, localRot_, localScale_);
        worldMatrix_ = parent_ ? parent_->WorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return worldMatrix_;
}

Vec3 GameObject::Position() const {
    const Affine& m = WorldMatrix();
    return {m.tx, m.ty, m.tz};
}

void GameObject::SetPosition(Vec3 p) {
    if (!parent_) return SetLocalPosition(p);
    const Affine& pm = parent_->WorldMatrix();
    Vec2 local = pm.Inverse().Apply(Vec2{p.x, p.y});
    SetLocalPosition({local.x, local.y, p.z - pm.tz});
}

void GameObject::Attach(Component* c) {
    ++structureVersion_;
    c->owner_ = this;
    c->next_ = nullptr;
    // Appended at the tail because GetComponent returns the first match, which makes the order of
    // addition matter.
    Component** tail = &firstComponent_;
    while (*tail) tail = &(*tail)->next_;
    *tail = c;
    GetWorld().MarkRedraw();
    GetWorld().OnAttached(c);
}

void GameObject::RemoveComponent(Component* c) {
    if (!c || c->owner_ != this) return;
    ++structureVersion_;
    GetWorld().MarkRedraw();
    GetWorld().DestroyComponentNow(c);
}

}  // namespace tv
