#pragma once
// Toasts on the desktop: each one is logged ("Toast: <text>") and kept with its duration among
// the most recent ones, which tests and the tree dump read. The engine's toast layer subscribes
// and draws each one as a bubble over the game. Main thread only, like the UI that shows them.
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "platform/services/Toasts.h"

namespace tv {

class DesktopToasts : public Toasts {
public:
    struct Shown {
        std::string text;
        Duration duration = Duration::Short;
    };
    using Listener = std::function<void(const Shown& toast)>;

    static constexpr std::size_t kKept = 16;

    void Show(const std::string& text, Duration duration) override;

    // The last kKept toasts, oldest first.
    const std::deque<Shown>& Recent() const { return recent_; }
    void Clear() { recent_.clear(); }

    // Returns an id for Unsubscribe. A listener may not subscribe or unsubscribe from inside
    // its own call.
    int Subscribe(Listener listener);
    void Unsubscribe(int id);

    static const char* DurationName(Duration duration);

private:
    std::deque<Shown> recent_;
    std::map<int, Listener> listeners_;
    int nextId_ = 1;
};

}  // namespace tv
