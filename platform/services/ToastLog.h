#pragma once
// The toasts a platform has shown, as the engine needs them: it subscribes and draws each new one
// as a bubble, and the tree dump lists the recent ones. A backend whose toasts the system draws
// itself still keeps this log, so scripts and tests read the same lines everywhere. Main thread
// only, like the UI that shows them.
#include <deque>
#include <functional>
#include <string>

#include "platform/services/Toasts.h"

namespace tv {

class ToastLog {
public:
    struct Shown {
        std::string text;
        Toasts::Duration duration = Toasts::Duration::Short;
    };
    using Listener = std::function<void(const Shown& toast)>;

    virtual ~ToastLog() = default;

    // The latest toasts, oldest first.
    virtual const std::deque<Shown>& Recent() const = 0;
    // Returns an id for Unsubscribe. A listener may not subscribe or unsubscribe from inside
    // its own call.
    virtual int Subscribe(Listener listener) = 0;
    virtual void Unsubscribe(int id) = 0;

    static const char* DurationName(Toasts::Duration duration) {
        return duration == Toasts::Duration::Long ? "long" : "short";
    }
};

}  // namespace tv
