#pragma once
// Runs the named animations of one object (added by Tweens::Play). Animations advance while
// the object is active and stop with it; a clone of the object starts without them.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/TweenSpec.h"

namespace tv {

class TweenRunner : public BehaviourT<TweenRunner> {
public:
    TweenRunner() = default;
    TweenRunner(const TweenRunner& o) : ComponentT(o), speed(o.speed) {}

    // Playback speed: 2 runs every animation twice as fast, 0 holds them where they are.
    float speed = 1;

    // Replaces an animation of the same name.
    void Play(const std::string& name, TweenSpec spec);
    bool Has(const std::string& name) const;
    bool Remove(const std::string& name);
    void RemoveAll() { tweens_.clear(); }
    std::size_t Count() const { return tweens_.size(); }
    // Moves every animation forward; Update calls it with the frame's time.
    void Advance(float scaledDt, float unscaledDt);

    void Update() override;

private:
    struct Running {
        std::string name;
        TweenSpec spec;
        float elapsed = 0;  // including the delay
        bool started = false;
        unsigned id = 0;
    };
    void Start(Running& t);
    void Apply(const Running& t, float eased);
    // Advances one animation; true once it has finished.
    bool Step(Running& t, float dt);
    std::vector<Running> tweens_;
    std::vector<unsigned> stepping_;  // ids of one Advance, kept to avoid a per-frame malloc
    unsigned nextId_ = 1;
};

}  // namespace tv
