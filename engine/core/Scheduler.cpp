/*
 * Drives coroutines and delayed calls for behaviours, each kept as a heap entry tied to its owner
 * by handle and pointer. A sequence runs at once when started; later RunFrame or RunEndOfFrame
 * resumes it when its recorded wait is over. Stopping and cancelling mark entries dead instead of
 * erasing them, and Sweep erases them after the walk, so indices hold while the resumed code
 * starts or stops others.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace tv {
namespace {

bool OwnerAlive(Handle h, const Behaviour* ptr) {
    World* w = World::Current();
    // The pointer may dangle by now, so it is compared and not dereferenced; the handle decides
    // whether the owner still exists.
    return w && w->GetComponent(h) == ptr;
}

}  // namespace

Scheduler::~Scheduler() {
    Clear();
}

void Scheduler::Clear() {
    for (auto& e : entries_)
        if (e->root) e->root.destroy();
    entries_.clear();
    calls_.clear();
}

void Scheduler::Start(Behaviour* owner, Task task) {
    auto h = task.Release();
    if (!h) return;
    auto e = std::make_unique<Entry>();
    e->owner = owner->GetHandle();
    e->ownerPtr = owner;
    e->root = h;
    e->state.resumePoint = h;
    Entry* raw = e.get();
    // Listed before the first resume, so a StopAll made from inside the sequence finds it. The raw
    // pointer stays good when the vector grows, because the Entry itself does not move.
    entries_.push_back(std::move(e));
    Resume(*raw);
}

void Scheduler::Resume(Entry& e) {
    // Resumes nest when a running sequence starts another, so the outer state is put back
    // afterwards.
    CoroutineState* saved = CoroutineState::Current();
    CoroutineState::Current() = &e.state;
    // None is due in neither pass: the sequence is resumed again only if it records a new wait
    // before suspending.
    e.state.kind = WaitKind::None;
    auto point = e.state.resumePoint;
    point.resume();
    CoroutineState::Current() = saved;
    // The sequence may have been stopped from inside (its owner disabled); its frame is gone then.
    if (!e.dead && e.root.done()) {
        e.root.destroy();
        e.root = {};
        e.dead = true;
    }
}

void Scheduler::StopAll(const Behaviour* owner) {
    for (auto& e : entries_) {
        if (e->dead || e->ownerPtr != owner) continue;
        e->dead = true;
        // Never destroy the frame that is running right now; Sweep does it after it suspends.
        if (CoroutineState::Current() != &e->state) {
            e->root.destroy();
            e->root = {};
        }
    }
}

int Scheduler::Count(const Behaviour* owner) const {
    int n = 0;
    for (auto& e : entries_) n += !e->dead && e->ownerPtr == owner;
    return n;
}

void Scheduler::Invoke(Behaviour* owner, std::string_view name, float delay, float interval,
                       std::function<void()> fn) {
    auto c = std::make_unique<Call>();
    c->owner = owner->GetHandle();
    c->ownerPtr = owner;
    c->name = name;
    // A negative delay counts as 0.
    c->due = Time::ScaledTime() + std::max(0.0f, delay);
    c->interval = interval;
    c->fn = std::move(fn);
    calls_.push_back(std::move(c));
}

void Scheduler::Cancel(const Behaviour* owner, std::string_view name) {
    for (auto& c : calls_)
        if (c->ownerPtr == owner && (name.empty() || c->name == name)) c->dead = true;
}

bool Scheduler::IsInvoking(const Behaviour* owner, std::string_view name) const {
    for (auto& c : calls_)
        if (!c->dead && c->ownerPtr == owner && (name.empty() || c->name == name)) return true;
    return false;
}

bool Scheduler::Due(const Entry& e, bool endOfFrame) const {
    const CoroutineState& s = e.state;
    if (endOfFrame) return s.kind == WaitKind::EndOfFrame;
    switch (s.kind) {
        case WaitKind::Scaled:
            return Time::ScaledTime() >= s.until;
        case WaitKind::Realtime:
            return Time::RealTime() >= s.until;
        case WaitKind::NextFrame:
            return Time::FrameCount() != s.frame;
        case WaitKind::Until:
            // The frame test comes first, so the predicate is not polled during the frame stored
            // in the state. An empty predicate is never due.
            return Time::FrameCount() != s.frame && s.predicate && s.predicate();
        default:
            return false;
    }
}

void Scheduler::RunFrame() {
    // Sequences started during this pass begin at once (StartCoroutine) and are not resumed
    // again until the next frame: walk only the entries that existed before.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.dead) continue;
        if (!OwnerAlive(e.owner, e.ownerPtr)) {
            StopAll(e.ownerPtr);
            continue;
        }
        if (Due(e, false)) Resume(e);
    }
    // Counted after the sequences ran, so a call they made with delay 0 can still run this frame.
    // One added by another call waits for the next frame.
    size_t m = calls_.size();
    double now = Time::ScaledTime();
    for (size_t i = 0; i < m; ++i) {
        Call& c = *calls_[i];
        if (c.dead || c.due > now) continue;
        if (!OwnerAlive(c.owner, c.ownerPtr)) {
            c.dead = true;
            continue;
        }
        // Settled before the call runs, so a one-shot no longer counts as invoking inside its own
        // function and a Cancel made there sticks. Repeats count from now, not from the old due
        // time: due at 10, run at 10.3 with interval 2, the next is due at 12.3. Missed repeats
        // are not made up.
        if (c.interval < 0)
            c.dead = true;
        else
            c.due = now + c.interval;
        auto fn = c.fn;  // the call may cancel itself
        fn();
    }
    Sweep();
}

bool Scheduler::WaitsForEndOfFrame() const {
    for (const auto& e : entries_)
        if (!e->dead && e->state.kind == WaitKind::EndOfFrame) return true;
    return false;
}

void Scheduler::RunEndOfFrame() {
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        // Each entry is visited once, so a sequence that waits for the end of frame again is
        // resumed in the next frame's pass.
        if (!e.dead && Due(e, true) && OwnerAlive(e.owner, e.ownerPtr)) Resume(e);
    }
    Sweep();
}

void Scheduler::Sweep() {
    for (auto& e : entries_)
        if (e->dead && e->root) {
            // A coroutine handle does not own its frame, so erasing the entry alone would leak it.
            e->root.destroy();
            e->root = {};
        }
    std::erase_if(entries_, [](const auto& e) { return e->dead; });
    std::erase_if(calls_, [](const auto& c) { return c->dead; });
}

}  // namespace tv
