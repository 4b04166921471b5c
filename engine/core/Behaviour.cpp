/*
 * Connects a component's on/off switch and its timed work to the world that owns its object.
 * SetEnabled has the world activate or deactivate it, while coroutines and invokes go to the
 * world's scheduler under this behaviour's pointer. Starting work needs an active, enabled
 * behaviour; stopping or counting it needs only an owner object.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/World.h"

namespace tv {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // A behaviour's switch can change the picture (a mask, a modal's dimmer): draw again.
    if (GameObject* owner = gameObject()) owner->GetWorld().MarkRedraw();
    GameObject* o = gameObject();
    // Before waking, or under a hidden object, only the flag changes and the world is not told.
    if (!o || !IsAwoken() || !o->ActiveInHierarchy()) return;
    if (enabled)
        o->GetWorld().Activate(this);
    else
        o->GetWorld().Deactivate(this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->ActiveInHierarchy() &&
           !gameObject()->IsDestroyed();
}

void Behaviour::StartCoroutine(Task task) {
    // A disabled behaviour runs no sequences.
    if (!IsActiveAndEnabled()) return;
    usedScheduler_ = true;
    gameObject()->GetWorld().GetScheduler().Start(this, std::move(task));
}

void Behaviour::StopAllCoroutines() {
    if (gameObject()) gameObject()->GetWorld().GetScheduler().StopAll(this);
}

int Behaviour::RunningCoroutines() const {
    return gameObject() ? gameObject()->GetWorld().GetScheduler().Count(this) : 0;
}

void Behaviour::Invoke(std::string_view name, float delay, std::function<void()> fn) {
    if (!IsActiveAndEnabled()) return;
    usedScheduler_ = true;
    // The interval of -1 stands for a single call; InvokeRepeating passes a real interval in its
    // place.
    gameObject()->GetWorld().GetScheduler().Invoke(this, name, delay, -1, std::move(fn));
}

void Behaviour::InvokeRepeating(std::string_view name, float delay, float interval,
                                std::function<void()> fn) {
    if (!IsActiveAndEnabled()) return;
    usedScheduler_ = true;
    gameObject()->GetWorld().GetScheduler().Invoke(this, name, delay, interval, std::move(fn));
}

void Behaviour::CancelInvoke(std::string_view name) {
    // An empty name does nothing here; cancelling without a name is left to the overload below.
    if (gameObject() && !name.empty()) gameObject()->GetWorld().GetScheduler().Cancel(this, name);
}

void Behaviour::CancelInvoke() {
    if (gameObject()) gameObject()->GetWorld().GetScheduler().Cancel(this, "");
}

bool Behaviour::IsInvoking(std::string_view name) const {
    return gameObject() && gameObject()->GetWorld().GetScheduler().IsInvoking(this, name);
}

}  // namespace tv
