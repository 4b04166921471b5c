#pragma once
// A behaviour of which one lives at a time, reachable as T::Instance. The slot is taken just
// before Awake and cleared just after OnDestroy, so derived classes cannot forget either, and
// any object may use another's Instance from its Start on (every Awake of a screen runs before
// any Start). A second live one is a programmer error, except for a persistent service whose
// screen brings a fresh copy with every reload: it declares
//     static constexpr bool kExtraCopiesRemoveThemselves = true;
// and the copy then destroys its own object instead of taking the slot; it gets no hooks.
//
// Static calls on a singleton that may be absent should do nothing then:
//     static void Play(Clip c) { if (Instance) Instance->PlayNow(c); }
// Call() is that for any member function: T::Call(&T::btnSettings) from a button, which does
// nothing while no T lives.
#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace tv {

template <class T>
class SingletonBehaviour : public BehaviourT<T> {
public:
    static inline T* Instance = nullptr;
    static constexpr bool kExtraCopiesRemoveThemselves = false;

    template <class R, class... Params, class... Args>
    static void Call(R (T::*fn)(Params...), Args&&... args) {
        if (Instance) (Instance->*fn)(std::forward<Args>(args)...);
    }

protected:
    bool BeforeAwake() override {
        T* self = static_cast<T*>(this);
        if (Instance && Instance != self) {
            TV_ASSERT(T::kExtraCopiesRemoveThemselves,
                      "a second singleton behaviour was created while the first lives");
            if (World* world = World::Current()) world->Destroy(this->gameObject());
            return false;
        }
        Instance = self;
        return true;
    }
    void AfterDestroy() override {
        if (Instance == static_cast<T*>(this)) Instance = nullptr;
    }
};

}  // namespace tv
