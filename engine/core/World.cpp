#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <span>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/CloneRefs.h"
#include "engine/core/Time.h"

namespace tv {

World::World() {
    if (!current_) current_ = this;
    auto free = std::find(worlds_.begin(), worlds_.end(), nullptr);
    if (free == worlds_.end()) {
        if (worlds_.size() >= (1u << GameObject::kWorldIdBits))
            throw std::length_error("too many worlds at once");
        free = worlds_.insert(worlds_.end(), nullptr);
    }
    *free = this;
    id_ = std::uint16_t(free - worlds_.begin());
}

World::~World() {
    DestroyAll();
    scheduler_.Clear();
    if (current_ == this) current_ = nullptr;
    worlds_[id_] = nullptr;
}

// ---------------------------------------------------------------- creation

GameObject* World::Create(std::string_view name, GameObject* parent) {
    auto* o = new GameObject(this);
    if (!name.empty()) o->nameId_ = NameTable::Intern(name);
    Register(o);
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(o);
        ++GameObject::siblingsVersion_;
        o->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        roots_.push_back(o);
    }
    return o;
}

void World::Register(GameObject* o) {
    o->slot_ = objects_.Add(o).index;
}

void World::OnAttached(Component* c) {
    c->handle_ = components_.Add(c);
    if (batchDepth_ > 0) {
        pendingAwake_.push_back(c->handle_);
        return;
    }
    if (c->owner_->activeInHierarchy_) Awaken(c);
}

void World::EndBatch() {
    assert(batchDepth_ > 0);
    if (--batchDepth_ > 0) return;
    // Awake may create objects (and start a batch of its own): take the list first. It holds
    // handles, so a component removed during the batch is skipped, not read after its free.
    std::vector<Handle> pending;
    pending.swap(pendingAwake_);
    for (Handle h : pending) {
        Component* c = components_.Get(h);
        if (c && !c->awoken_ && c->owner_->activeInHierarchy_ && !c->owner_->destroyed_) Awaken(c);
    }
    if (pendingAwake_.empty() && pendingAwake_.capacity() < pending.capacity()) {
        pending.clear();
        pendingAwake_.swap(pending);  // keep the grown buffer for the next batch
    }
}

void World::Awaken(Component* c) {
    c->awoken_ = true;
    Handle h = c->handle_;
    c->OnAttach();
    if (c->WatchesDrawnFields()) watched_.Add(c);
    if (Behaviour* b = c->AsBehaviour()) {
        if (!b->BeforeAwake()) {
            b->awakeSkipped_ = true;
            b->enabled_ = false;
            return;
        }
        b->Awake();
        // Awake may destroy or deactivate its own object.
        if (components_.Get(h) && b->IsActiveAndEnabled()) Activate(b);
    }
}

void World::Activate(Behaviour* b) {
    if (b->enabledCalled_) return;
    b->enabledCalled_ = true;
    if (!b->started_ && !b->inStartQueue_) {
        b->inStartQueue_ = true;
        startQueue_.push_back(b->handle_);
    }
    b->OnEnable();
}

void World::Deactivate(Behaviour* b) {
    if (!b->enabledCalled_) return;
    b->enabledCalled_ = false;
    if (b->usedScheduler_) {  // most behaviours (a board's cells) never schedule
        scheduler_.StopAll(b);
        scheduler_.Cancel(b, "");
    }
    b->OnDisable();
}

void World::ActivationChanged(GameObject* o) {
    // A hook may add components to this object; they are appended, so the walk sees them.
    for (Component* c = o->firstComponent_; c; c = c->next_) {
        if (o->activeInHierarchy_) {
            if (!c->awoken_) {
                if (batchDepth_ == 0) Awaken(c);
                continue;
            }
            if (Behaviour* b = c->AsBehaviour(); b && b->enabled_) Activate(b);
        } else if (Behaviour* b = c->AsBehaviour()) {
            Deactivate(b);
        }
    }
}

GameObject* World::Instantiate(const GameObject* original, GameObject* parent) {
    return Instantiate(original, parent, original ? original->localPos_ : Vec3{});
}

GameObject* World::Instantiate(const GameObject* original, GameObject* parent, Vec3 localPos) {
    if (!original) return nullptr;
    BeginBatch();
    CloneMap map;
    GameObject* copy = nullptr;
    {
        // Every reference the components' copy constructors make is collected, and pointed
        // at the clone's parts once they all exist. A clone made during another one's copy
        // collects apart, the outer one using the scratch buffer.
        CloneRefs refs(CloneRefs::AnyOpen() ? nullptr : &scratchRefs_);
        copy = CloneTree(original, parent, map);
        map.Seal();
        refs.Remap(*this, map);
    }
    copy->SetLocalPosition(localPos);
    EndBatch();
    return copy;
}

void World::ReserveCopies(const GameObject* original, size_t copies) {
    if (!original || copies == 0) return;
    size_t objects = 0, components = 0;
    std::vector<const GameObject*> stack{original};
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        ++objects;
        for (const Component* c = o->firstComponent_; c; c = c->next_) ++components;
        for (const GameObject* ch : o->children_) stack.push_back(ch);
    }
    objects_.ReserveMore(objects * copies);
    components_.ReserveMore(components * copies);
}

GameObject* World::CloneTree(const GameObject* src, GameObject* parent, CloneMap& map) {
    GameObject* o = Create({}, parent);
    o->nameId_ = src->nameId_;
    map.Add(const_cast<GameObject*>(src), o);
    o->activeSelf_ = src->activeSelf_;
    o->activeInHierarchy_ = src->activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
    if (src->tagId_) {
        o->tagId_ = src->tagId_;
        tagged_[o->tagId_].push_back(o);
    }
    o->localPos_ = src->localPos_;
    o->localRot_ = src->localRot_;
    o->localScale_ = src->localScale_;
    for (Component* c = src->firstComponent_; c; c = c->next_) {
        Component* cc = c->CloneComponent();
        map.Add(c, cc);
        o->Attach(cc);
    }
    o->children_.reserve(src->children_.size());
    for (GameObject* ch : src->children_) CloneTree(ch, o, map);
    return o;
}

// ---------------------------------------------------------------- destruction

void World::Destroy(GameObject* obj, float delay) {
    if (!obj || obj->destroyed_) return;
    pendingDestroy_.push_back({HandleOf(obj), Time::ScaledTime() + std::max(0.0f, delay)});
}

void World::DestroyImmediate(GameObject* obj) {
    if (obj && !obj->destroyed_) DestroyNow(obj);
}

void World::FlushDestroyed() {
    if (pendingDestroy_.empty()) return;
    const double now = Time::ScaledTime();
    // Take the due ones out first: their OnDestroy hooks may queue more, for the next flush.
    std::vector<Handle> due;
    due.swap(scratchDue_);
    due.clear();
    std::erase_if(pendingDestroy_, [&](const PendingDestroy& p) {
        if (p.due > now) return false;
        due.push_back(p.obj);
        return true;
    });
    DestroyMany(due);
    scratchDue_.swap(due);  // keep the grown buffer for the next frame
}

void World::DestroyNow(GameObject* o) {
    MarkRedraw();
    Handle h = HandleOf(o);
    DestroyMany({&h, 1});
}

// Destroys many subtrees in one pass: hooks over all of them first while every part still
// exists, then each parent's child list is compacted once (a board's quarter million cells
// would otherwise shift the list once per cell, in whatever order they go), then the objects
// are freed and the update list is compacted once.
void World::DestroyMany(std::span<const Handle> handles) {
    MarkRedraw();
    std::vector<GameObject*> doomed;
    for (Handle h : handles)
        if (GameObject* o = objects_.Get(h); o && !o->destroyed_) {
            o->destroyed_ = true;
            doomed.push_back(o);
        }
    // A subtree whose ancestor goes too is freed with the ancestor.
    std::erase_if(doomed, [](GameObject* o) {
        for (GameObject* p = o->parent_; p; p = p->parent_)
            if (p->destroyed_) return true;
        return false;
    });
    if (doomed.empty()) return;
    ++GameObject::structureVersion_;  // their components go: caches of them must not survive
    std::vector<Handle> keep;
    keep.reserve(doomed.size());
    for (GameObject* o : doomed) keep.push_back(HandleOf(o));

    const bool holding = updating_;
    updating_ = true;  // hooks may destroy more; the update list is compacted once at the end
    // Handles, not pointers: a hook may destroy a component of another doomed object. Sized
    // first, so leaving a big board does not briefly hold two growing lists of a million.
    size_t count = 0;
    for (GameObject* o : doomed) ForEachComponent(o, [&count](Component*) { ++count; });
    std::vector<Handle> compHandles;
    compHandles.reserve(count);
    for (GameObject* o : doomed)
        ForEachComponent(o, [&compHandles](Component* c) { compHandles.push_back(c->handle_); });
    for (Handle h : compHandles)
        if (Component* c = components_.Get(h); c && c->AsBehaviour()) Deactivate(c->AsBehaviour());
    for (Handle h : compHandles)
        if (Component* c = components_.Get(h))
            if (Behaviour* b = c->AsBehaviour(); b && b->awoken_ && !b->awakeSkipped_) {
                b->OnDestroy();
                b->AfterDestroy();
            }

    // A hook may have destroyed some of them at once (DestroyImmediate): look them up again.
    doomed.clear();
    for (Handle h : keep)
        if (GameObject* o = objects_.Get(h)) doomed.push_back(o);
    std::vector<GameObject*> parents;
    bool roots = false;
    for (GameObject* o : doomed) {
        if (o->parent_)
            parents.push_back(o->parent_);
        else
            roots = true;
    }
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    for (GameObject* p : parents)
        p->children_.RemoveIf([](GameObject* c) { return c->destroyed_; });
    if (roots) std::erase_if(roots_, [](GameObject* r) { return r->destroyed_; });
    for (GameObject* o : doomed) {
        o->parent_ = nullptr;
        FreeTree(o);
    }
    updating_ = holding;
    if (!updating_) CompactUpdateList();
}

void World::FreeTree(GameObject* g) {
    for (GameObject* ch : g->children_) {
        ch->parent_ = nullptr;
        FreeTree(ch);
    }
    for (Component *c = g->firstComponent_, *next = nullptr; c; c = next) {
        next = c->next_;
        c->OnDetach();
        if (c->WatchesDrawnFields()) watched_.Remove(c);
        if (Behaviour* b = c->AsBehaviour()) {
            if (b->usedScheduler_) {  // most behaviours (a board's cells) never schedule
                scheduler_.StopAll(b);
                scheduler_.Cancel(b, "");
            }
            if (b->updateIndex_ >= 0) updateList_[b->updateIndex_] = nullptr;
        }
        components_.Remove(c->handle_);
        delete c;
    }
    if (g->tagId_) {
        auto& v = tagged_[g->tagId_];
        v.erase(std::find(v.begin(), v.end(), g));
    }
    objects_.Remove(HandleOf(g));
    delete g;
}

void World::DestroyComponentNow(Component* c) {
    GameObject* o = c->owner_;
    if (Behaviour* b = c->AsBehaviour()) {
        Deactivate(b);
        if (b->awoken_ && !b->awakeSkipped_) {
            b->OnDestroy();
            b->AfterDestroy();
        }
        if (b->usedScheduler_) {  // most behaviours (a board's cells) never schedule
            scheduler_.StopAll(b);
            scheduler_.Cancel(b, "");
        }
        if (b->updateIndex_ >= 0) {
            updateList_[b->updateIndex_] = nullptr;
            if (!updating_) CompactUpdateList();
        }
    }
    c->OnDetach();
    if (c->WatchesDrawnFields()) watched_.Remove(c);
    for (Component** link = &o->firstComponent_; *link; link = &(*link)->next_)
        if (*link == c) {
            *link = c->next_;
            break;
        }
    components_.Remove(c->handle_);
    delete c;
}

void World::KeepOnLoad(GameObject* root) {
    if (!root) return;
    if (root->parent_) root->SetParent(nullptr, true);
    root->keepOnLoad_ = true;
}

void World::DestroyScreenObjects() {
    std::vector<Handle> doomed;
    for (GameObject* r : roots_)
        if (!r->keepOnLoad_) doomed.push_back(HandleOf(r));
    DestroyMany(doomed);
    pendingDestroy_.erase(
        std::remove_if(pendingDestroy_.begin(), pendingDestroy_.end(),
                       [&](const PendingDestroy& p) { return !objects_.Get(p.obj); }),
        pendingDestroy_.end());
}

void World::DestroyAll() {
    while (!roots_.empty()) {
        std::vector<Handle> all;
        for (GameObject* r : roots_) all.push_back(HandleOf(r));
        DestroyMany(all);
    }
    pendingDestroy_.clear();
    startQueue_.clear();
}

// ---------------------------------------------------------------- roots and tags

void World::RemoveRoot(GameObject* o) {
    auto it = std::find(roots_.begin(), roots_.end(), o);
    if (it != roots_.end()) roots_.erase(it);
}

void World::AddRoot(GameObject* o) {
    roots_.push_back(o);
}

void World::TagChanged(GameObject* o, uint32_t oldTag) {
    if (oldTag) {
        auto& v = tagged_[oldTag];
        v.erase(std::find(v.begin(), v.end(), o));
    }
    if (o->tagId_) tagged_[o->tagId_].push_back(o);
}

GameObject* World::FindWithTag(std::string_view tag) const {
    auto it = tagged_.find(NameTable::Find(tag));
    if (it == tagged_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (o->activeInHierarchy_ && !o->destroyed_) return o;
    return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag, bool includeInactive) const {
    std::vector<GameObject*> out;
    auto it = tagged_.find(NameTable::Find(tag));
    if (it == tagged_.end()) return out;
    for (GameObject* o : it->second)
        if ((includeInactive || o->activeInHierarchy_) && !o->destroyed_) out.push_back(o);
    return out;
}

GameObject* World::Find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        for (GameObject* r : roots_)
            if (r->Name() == rootName && r->activeInHierarchy_)
                if (GameObject* o = r->FindPath(nameOrPath.substr(slash + 1));
                    o && o->activeInHierarchy_)
                    return o;
        return nullptr;
    }
    uint32_t id = NameTable::Find(nameOrPath);
    if (id == NameTable::kMissing) return nullptr;
    std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy_) continue;
        if (o->nameId_ == id) return o;
        for (auto it = o->children_.end(); it != o->children_.begin();) stack.push_back(*--it);
    }
    return nullptr;
}

// ---------------------------------------------------------------- frame phases

void World::RunStarts() {
    // Behaviours made during these Starts wait for the next frame's pass.
    std::vector<Handle> queue;
    queue.swap(startQueue_);
    for (Handle h : queue) {
        auto* b = static_cast<Behaviour*>(components_.Get(h));
        if (!b) continue;
        b->inStartQueue_ = false;
        if (b->started_ || !b->IsActiveAndEnabled()) continue;
        b->started_ = true;
        if (b->receivesUpdate_) {
            b->updateIndex_ = int(updateList_.size());
            updateList_.push_back(b);
        }
        b->Start();
    }
}

void World::RunUpdates() {
    updating_ = true;
    // Snapshot of the count: behaviours that start during this pass update next frame.
    size_t n = updateList_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = updateList_[i];
        if (b && b->enabledCalled_) b->Update();
    }
    updating_ = false;
    CompactUpdateList();
}

// Destroyed behaviours leave holes while the list is walked; close them and renumber.
void World::CompactUpdateList() {
    if (std::find(updateList_.begin(), updateList_.end(), nullptr) == updateList_.end()) return;
    std::erase(updateList_, nullptr);
    for (size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->updateIndex_ = int(i);
}

// Hooks may destroy behaviours: walk a snapshot of handles.
static std::vector<Handle> Snapshot(const std::vector<Behaviour*>& list) {
    std::vector<Handle> out;
    out.reserve(list.size());
    for (Behaviour* b : list)
        if (b) out.push_back(b->GetHandle());
    return out;
}

void World::BroadcastFocus(bool focused) {
    for (Handle h : Snapshot(updateList_))
        if (Component* c = components_.Get(h); c && c->AsBehaviour()->enabledCalled_)
            c->AsBehaviour()->OnApplicationFocus(focused);
}

void World::BroadcastPause(bool paused) {
    for (Handle h : Snapshot(updateList_))
        if (Component* c = components_.Get(h); c && c->AsBehaviour()->enabledCalled_)
            c->AsBehaviour()->OnApplicationPause(paused);
}

}  // namespace tv
