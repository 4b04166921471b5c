/*
 * Keeps a table of the permissions that are not granted and answers requests from it. Both Request
 * forms go through Answer, which applies one scripted answer if any is queued, reads the states
 * back and records the request. The handler is then posted through answers_ instead of being
 * called inside Request. mutex_ guards the table, the queued answers and the record, and is
 * released before the handler is posted.
 */
#include "platform/desktop/DesktopPermissions.h"

#include <utility>

#include "platform/Log.h"

namespace tv {

DesktopPermissions::DesktopPermissions(MainThreadQueue& queue) : answers_(queue) {}

bool DesktopPermissions::Has(const std::string& permission) const {
    return StateOf(permission) == State::Granted;
}

DesktopPermissions::State DesktopPermissions::StateOf(const std::string& permission) const {
    std::lock_guard lock(mutex_);
    auto it = overrides_.find(permission);
    return it == overrides_.end() ? State::Granted : it->second;
}

void DesktopPermissions::SetState(const std::string& permission, State state) {
    std::lock_guard lock(mutex_);
    if (state == State::Granted) {
        // Granted is stored as no entry, which StateOf reads back as Granted, so the table holds
        // refusals only.
        overrides_.erase(permission);
    } else {
        overrides_[permission] = state;
    }
}

std::vector<DesktopPermissions::Asked> DesktopPermissions::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void DesktopPermissions::AnswerNext(State state) {
    std::lock_guard lock(mutex_);
    nextAnswers_.push_back(state);
}

std::vector<Permissions::State> DesktopPermissions::Answer(
    const std::vector<std::string>& permissions) {
    {
        // The player answers this request's dialog: the answer stays the permission's state.
        std::lock_guard lock(mutex_);
        // One queued answer is used up per request, however many names it has; with none queued,
        // the table decides alone.
        if (!nextAnswers_.empty()) {
            const State answer = nextAnswers_.front();
            nextAnswers_.erase(nextAnswers_.begin());
            for (const std::string& name : permissions) {
                if (answer == State::Granted)
                    overrides_.erase(name);
                else
                    overrides_[name] = answer;
            }
        }
    }
    // StateOf locks mutex_ itself and the mutex is not recursive, so the block above has to end
    // before this loop.
    std::vector<State> states;
    states.reserve(permissions.size());
    for (const std::string& name : permissions) {
        states.push_back(StateOf(name));
        Log::Info("Permissions: " + name + " " + std::string(StateName(states.back())));
    }
    std::lock_guard lock(mutex_);
    requests_.push_back({permissions, states});
    return states;
}

void DesktopPermissions::Request(const std::vector<std::string>& permissions,
                                 std::function<void(const std::vector<State>& states)> done) {
    std::vector<State> states = Answer(permissions);
    if (!done) return;
    answers_.Post([states = std::move(states), done = std::move(done)] { done(states); });
}

void DesktopPermissions::Request(const std::string& permission, Callbacks callbacks) {
    // Answer gives one state per name, so front() exists for this one-name list.
    const State state = Answer({permission}).front();
    // A refusal the platform would ask about again is a plain denial; one it would not is
    // "don't ask again".
    std::function<void(const std::string&)> handler = callbacks.granted;
    if (state == State::ShouldAsk) handler = callbacks.denied;
    if (state == State::Denied) handler = callbacks.deniedDontAskAgain;
    if (!handler) return;
    answers_.Post([permission, handler = std::move(handler)] { handler(permission); });
}

}  // namespace tv
