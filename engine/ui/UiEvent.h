#pragma once
// A list of callbacks fired together: a button's onClick, a toggle's onValueChanged. A
// listener may add or remove listeners while the event fires; the change applies to the next
// firing.
#include <functional>
#include <utility>
#include <vector>

namespace tv {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener fn) {
        if (fn) listeners_.push_back(std::move(fn));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        if (listeners_.empty()) return;
        // Copy: a listener may clear the list (or destroy the widget that owns it).
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& fn : snapshot) fn(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace tv
