/*
 * Puts named animations on objects by keeping a TweenRunner on each one and passing the calls on
 * to it. Only Play adds that runner, at the first animation; the other calls leave an object
 * without one untouched and report false where they return a result. A null object is accepted by
 * these calls and nothing happens.
 */
#include "engine/ui/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenRunner.h"

namespace tv {

void Tweens::Play(GameObject* obj, const std::string& name, TweenSpec spec) {
    if (!obj) return;
    auto* runner = obj->GetComponent<TweenRunner>();
    if (!runner) runner = obj->AddComponent<TweenRunner>();
    runner->Play(name, std::move(spec));
}

bool Tweens::Has(const GameObject* obj, const std::string& name) {
    const auto* runner = obj ? obj->GetComponent<TweenRunner>() : nullptr;
    return runner && runner->Has(name);
}

bool Tweens::Remove(GameObject* obj, const std::string& name) {
    auto* runner = obj ? obj->GetComponent<TweenRunner>() : nullptr;
    return runner && runner->Remove(name);
}

void Tweens::RemoveAll(GameObject* obj) {
    if (auto* runner = obj ? obj->GetComponent<TweenRunner>() : nullptr) runner->RemoveAll();
}

TweenSpec Tweens::ScaleTo(Vec3 from, Vec3 to, float duration, Ease ease) {
    TweenSpec s;
    s.property = TweenProperty::Scale;
    s.from = from;
    s.to = to;
    s.duration = duration;
    s.ease = ease;
    return s;
}

TweenSpec Tweens::MoveTo(Vec3 from, Vec3 to, float duration, Ease ease) {
    TweenSpec s = ScaleTo(from, to, duration, ease);
    s.property = TweenProperty::Position;
    return s;
}

TweenSpec Tweens::FadeTo(float from, float to, float duration, Ease ease) {
    // Alpha is animated through the x components alone; y and z stay zero.
    TweenSpec s = ScaleTo({from, 0, 0}, {to, 0, 0}, duration, ease);
    s.property = TweenProperty::Alpha;
    return s;
}

}  // namespace tv
