/*
 * Each co_await here writes its wait condition and resume handle into the current CoroutineState;
 * the factory functions only build the awaiter and record nothing.
 */
#include "engine/core/Task.h"

#include <cassert>

#include "engine/core/Time.h"

namespace tv {

CoroutineState*& CoroutineState::Current() {
    static CoroutineState* current = nullptr;
    return current;
}

bool WaitAwaiter::await_ready() const noexcept {
    // A condition that already holds continues at once, without suspending.
    if (kind == WaitKind::Until) return predicate && predicate();
    return false;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) noexcept {
    CoroutineState* s = CoroutineState::Current();
    assert(s && "a sequence must be started with StartCoroutine");
    // With nested tasks, h is the innermost coroutine, so resuming goes straight to it.
    s->resumePoint = h;
    s->kind = kind;
    s->frame = Time::FrameCount();
    s->predicate = predicate;
    // Deadlines are absolute: Wait(0.5f) at scaled time 10 stores 10.5. Other kinds leave until
    // unchanged.
    if (kind == WaitKind::Scaled)
        s->until = Time::ScaledTime() + amount;
    else if (kind == WaitKind::Realtime)
        s->until = Time::RealTime() + amount;
}

WaitAwaiter Wait(float seconds) {
    return {WaitKind::Scaled, seconds, {}};
}
WaitAwaiter WaitRealtime(float seconds) {
    return {WaitKind::Realtime, seconds, {}};
}
WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame, 0, {}};
}
WaitAwaiter EndOfFrame() {
    return {WaitKind::EndOfFrame, 0, {}};
}
WaitAwaiter Until(std::function<bool()> pred) {
    return {WaitKind::Until, 0, std::move(pred)};
}

}  // namespace tv
