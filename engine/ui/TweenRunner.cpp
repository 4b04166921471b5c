/*
 * Steps an object's named animations and writes their eased values into its transform, CanvasGroup
 * or Graphic. Update turns the frame's time into two deltas; Advance picks one for each animation
 * and hands it to Step, which waits out the delay, has Start capture the starting value once, then
 * lets Apply write the property. Completion callbacks run between steps and may change tweens_, so
 * a pass follows ids rather than positions.
 */
#include "engine/ui/TweenRunner.h"
#include "engine/core/Redraw.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace tv {

void TweenRunner::Play(const std::string& name, TweenSpec spec) {
    // The fresh id means an Advance already under way no longer finds a replaced animation, and
    // leaves its successor for the next pass. The old animation's onComplete is dropped without
    // being called.
    Running t{name, std::move(spec), 0, false, nextId_++};
    auto it = std::find_if(tweens_.begin(), tweens_.end(),
                           [&](const Running& r) { return r.name == name; });
    if (it != tweens_.end())
        *it = std::move(t);
    else
        tweens_.push_back(std::move(t));
}

bool TweenRunner::Has(const std::string& name) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Running& r) { return r.name == name; });
}

bool TweenRunner::Remove(const std::string& name) {
    return std::erase_if(tweens_, [&](const Running& r) { return r.name == name; }) > 0;
}

void TweenRunner::Update() {
    Advance(Time::DeltaTime() * speed, Time::UnscaledDeltaTime() * speed);
}

void TweenRunner::Advance(float scaledDt, float unscaledDt) {
    // An on-complete callback may play, replace or remove animations of this object, so each
    // step looks its animation up again by id instead of holding an iterator.
    stepping_.clear();
    for (const Running& t : tweens_) stepping_.push_back(t.id);
    for (std::size_t i = 0; i < stepping_.size(); ++i) {
        const unsigned id = stepping_[i];
        auto it = std::find_if(tweens_.begin(), tweens_.end(),
                               [&](const Running& r) { return r.id == id; });
        if (it == tweens_.end()) continue;
        if (!Step(*it, it->spec.unscaledTime ? unscaledDt : scaledDt)) continue;
        // The callback is moved out and the entry erased first, so inside it Has(name) is false
        // and playing the same name again adds a new animation.
        std::function<void()> done = std::move(it->spec.onComplete);
        tweens_.erase(it);
        if (done) done();
    }
}

bool TweenRunner::Step(Running& t, float dt) {
    t.elapsed += dt;
    if (t.elapsed < t.spec.delay) return false;
    // A running animation keeps the frame dirty: it may drive fields nobody watches (a
    // TileLayer cell's colour).
    Redraw::Mark();
    if (!t.started) Start(t);
    // Keeps the divisions below defined when the duration is zero.
    const float duration = std::max(t.spec.duration, 1e-6f);
    const float active = t.elapsed - t.spec.delay;
    const int loops = t.spec.loops;
    // Zero counts as endless too, just like a negative number.
    const bool finite = loops > 0;
    const float total = duration * float(loops);
    if (finite && active >= total) {
        // The last value is set exactly, however far the frame overshot. With pingPong, 2 loops
        // end back at `from` and 3 loops end at `to`.
        const bool backwards = t.spec.pingPong && loops % 2 == 0;
        Apply(t, Easing::Apply(t.spec.ease, backwards ? 0.0f : 1.0f));
        return true;
    }
    // With a duration of 0.25 and 0.4 active seconds this is loop 1 at phase 0.6, which pingPong
    // turns into 0.4.
    const int loop = int(active / duration);
    float phase = (active - float(loop) * duration) / duration;
    if (t.spec.pingPong && loop % 2 == 1) phase = 1 - phase;
    Apply(t, Easing::Apply(t.spec.ease, phase));
    return false;
}

void TweenRunner::Start(Running& t) {
    t.started = true;
    // A captured value goes into the running copy of the spec, so every later loop starts from
    // that same value.
    if (t.spec.useFrom) return;
    GameObject* go = gameObject();
    switch (t.spec.property) {
        case TweenProperty::Scale:
            t.spec.from = go->LocalScale();
            break;
        case TweenProperty::Position:
            t.spec.from = go->LocalPosition();
            break;
        case TweenProperty::Rotation:
            t.spec.from = {0, 0, go->LocalRotation()};
            break;
        case TweenProperty::Alpha:
            // The lookup order must match Apply's, or the fade would start from one component's
            // alpha and write another's.
            if (auto* group = go->GetComponent<CanvasGroup>())
                t.spec.from.x = group->alpha;
            else if (auto* graphic = go->GetComponent<Graphic>())
                t.spec.from.x = graphic->color.a;
            break;
        case TweenProperty::Color:
            if (auto* graphic = go->GetComponent<Graphic>()) t.spec.fromColor = graphic->color;
            break;
    }
}

void TweenRunner::Apply(const Running& t, float e) {
    GameObject* go = gameObject();
    const TweenSpec& s = t.spec;
    switch (s.property) {
        case TweenProperty::Scale:
            go->SetLocalScale(Vec3::Lerp(s.from, s.to, e));
            break;
        case TweenProperty::Position:
            go->SetLocalPosition(Vec3::Lerp(s.from, s.to, e));
            break;
        case TweenProperty::Rotation:
            // Degrees are blended as plain numbers: from 350 to 10 the halfway point is 180, not
            // 0.
            go->SetLocalRotation(s.from.z + (s.to.z - s.from.z) * e);
            break;
        case TweenProperty::Alpha: {
            const float a = s.from.x + (s.to.x - s.from.x) * e;
            if (auto* group = go->GetComponent<CanvasGroup>())
                group->alpha = a;
            else if (auto* graphic = go->GetComponent<Graphic>())
                graphic->color.a = a;
            break;
        }
        case TweenProperty::Color:
            if (auto* graphic = go->GetComponent<Graphic>())
                graphic->color = Color::Lerp(s.fromColor, s.toColor, e);
            break;
    }
}

}  // namespace tv
