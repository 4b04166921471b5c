#pragma once
// Owns every object of the running program: creation, cloning, deferred destruction, lookup by
// name and tag, the behaviour hooks and the sequences. One World is current at a time; game
// code reaches it through World::Current() or the static shorthands on Object.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/DrawWatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SlotTable.h"

namespace tv {

class Behaviour;
class CloneMap;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current() { return current_; }
    // Objects name their world by a small id instead of a pointer (see GameObject).
    std::uint16_t Id() const { return id_; }
    static World* FromId(std::uint16_t id) { return worlds_[id]; }
    static void SetCurrent(World* w) { current_ = w; }

    // --- objects
    GameObject* Create(std::string_view name, GameObject* parent = nullptr);
    // Copies a template or any live subtree under parent at a local position.
    GameObject* Instantiate(const GameObject* original, GameObject* parent, Vec3 localPos);
    GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
    // Destroys at the end of this frame (or once delay seconds of scaled time have passed).
    void Destroy(GameObject* obj, float delay = 0);
    void DestroyImmediate(GameObject* obj);
    void KeepOnLoad(GameObject* root);

    GameObject* Get(Handle h) const { return objects_.Get(h); }
    Handle HandleOf(const GameObject* o) const { return objects_.HandleAt(o->slot_); }
    Component* GetComponent(Handle h) const { return components_.Get(h); }

    // --- lookup
    // First active object with this tag (or every one); roots included.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag,
                                            bool includeInactive = false) const;
    // An active object by name, or by a path "Parent/Child" from a root.
    GameObject* Find(std::string_view nameOrPath) const;
    const std::vector<GameObject*>& Roots() const { return roots_; }
    size_t ObjectCount() const { return objects_.LiveCount(); }

    // --- frame phases, called by the engine loop in this order
    void RunStarts();
    void RunUpdates();
    void RunScheduler() { scheduler_.RunFrame(); }
    void RunEndOfFrame() { scheduler_.RunEndOfFrame(); }
    void FlushDestroyed();

    // Application focus and pause reach every active behaviour that takes per-frame updates.
    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);

    // While building a screen or cloning, Awake/OnEnable wait until the whole tree exists and
    // its fields are wired; then they run in creation order.
    void BeginBatch() { ++batchDepth_; }
    // Makes room for `copies` clones of `original` (its objects' and components' handles), so
    // a board's quarter million cells do not regrow the tables as they come.
    void ReserveCopies(const GameObject* original, size_t copies);
    void EndBatch();

    // Destroys every object not kept on load, at once (screen change).
    void DestroyScreenObjects();
    void DestroyAll();

    Scheduler& GetScheduler() { return scheduler_; }

    // --- what is drawn (see Redraw.h): a number that moves whenever the picture may change,
    // and the components whose drawn state sits in public fields.
    void MarkRedraw() { ++drawVersion_; }
    std::uint64_t DrawVersion() const { return drawVersion_; }
    DrawWatch& Watched() { return watched_; }
    size_t BehaviourCount() const { return updateList_.size(); }

private:
    friend class GameObject;
    friend class Behaviour;

    void Register(GameObject* o);
    void OnAttached(Component* c);
    void Awaken(Component* c);
    void Activate(Behaviour* b);
    void Deactivate(Behaviour* b);
    void ActivationChanged(GameObject* o);
    void TagChanged(GameObject* o, uint32_t oldTag);
    void RemoveRoot(GameObject* o);
    void AddRoot(GameObject* o);
    void DestroyNow(GameObject* o);
    void DestroyMany(std::span<const Handle> handles);
    void FreeTree(GameObject* g);
    void DestroyComponentNow(Component* c);
    GameObject* CloneTree(const GameObject* src, GameObject* parent, CloneMap& map);
    // Calls fn for every component of the subtree, parents first.
    template <class Fn>
    static void ForEachComponent(GameObject* o, Fn&& fn) {
        for (Component* c = o->firstComponent_; c; c = c->next_) fn(c);
        for (GameObject* ch : o->children_) ForEachComponent(ch, fn);
    }
    void CompactUpdateList();

    static inline World* current_ = nullptr;
    static inline std::vector<World*> worlds_;  // by id; null where a world has gone
    std::uint16_t id_ = 0;

    SlotTable<GameObject> objects_;
    SlotTable<Component> components_;
    std::vector<GameObject*> roots_;
    std::unordered_map<uint32_t, std::vector<GameObject*>> tagged_;
    std::vector<std::uintptr_t> scratchRefs_;  // reused by Instantiate (see CloneRefs)
    std::vector<Handle> scratchDue_;           // reused by FlushDestroyed
    std::vector<Behaviour*> updateList_;
    std::vector<Handle> startQueue_;
    std::vector<Handle> pendingAwake_;
    struct PendingDestroy {
        Handle obj;
        double due;
    };
    std::vector<PendingDestroy> pendingDestroy_;
    Scheduler scheduler_;
    DrawWatch watched_;
    std::uint64_t drawVersion_ = 1;
    int batchDepth_ = 0;
    // While set, removed behaviours leave holes in updateList_ (it is being walked, or many
    // objects go at once) and whoever set it compacts the list afterwards.
    bool updating_ = false;
};

}  // namespace tv
