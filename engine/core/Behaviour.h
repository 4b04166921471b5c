#pragma once
// A component with hooks. Order for one behaviour: Awake (on creation, once its object is
// active) -> OnEnable -> Start (before its first frame; for a loaded screen, after every object
// of the screen exists) -> Update every frame -> OnDisable when hidden or disabled ->
// OnDestroy. Sequences (coroutines) and delayed calls belong to the behaviour and stop when it
// is disabled or destroyed.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

namespace tv {

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& o)
        : Component(o), enabled_(o.enabled_), receivesUpdate_(o.receivesUpdate_) {}

    // --- hooks (all optional)
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Run by the world right before Awake and right after OnDestroy, for bases that must do
    // their part whatever the derived class does (SingletonBehaviour takes and clears its slot).
    // A behaviour whose BeforeAwake returns false is on its way out: it gets no hook at all,
    // not Awake, Start, Update nor OnDestroy.
    virtual bool BeforeAwake() { return true; }
    virtual void AfterDestroy() {}

    Behaviour* AsBehaviour() override { return this; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return started_; }
    // A behaviour whose per-frame step is run by a system of its own (a board runs all its
    // cells in one tight loop) leaves the engine's update list. Set before Start.
    void SetReceivesUpdate(bool on) { receivesUpdate_ = on; }

    // --- timed sequences: runs at once up to its first wait.
    void StartCoroutine(Task task);
    void StopAllCoroutines();
    int RunningCoroutines() const;

    // --- delayed calls by name (scaled time)
    void Invoke(std::string_view name, float delay, std::function<void()> fn);
    void InvokeRepeating(std::string_view name, float delay, float interval,
                         std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Shorthands used all over game code.
    GameObject* GetGameObject() const { return gameObject(); }
    template <class T>
    T* GetComponent() const {
        return gameObject()->GetComponent<T>();
    }

private:
    friend class World;
    friend class GameObject;
    // One byte of flags behind Component's fields: a board has a behaviour per cell.
    bool enabled_ : 1 = true;
    bool receivesUpdate_ : 1 = true;
    bool usedScheduler_ : 1 = false;  // ever started a sequence or a delayed call
    bool started_ : 1 = false;
    bool enabledCalled_ : 1 = false;  // OnEnable ran without a matching OnDisable
    bool inStartQueue_ : 1 = false;
    bool awakeSkipped_ : 1 = false;  // BeforeAwake said no
    int updateIndex_ = -1;
};

// CRTP shorthand for a concrete behaviour.
template <class Derived>
using BehaviourT = ComponentT<Derived, Behaviour>;

}  // namespace tv
