#pragma once
// Toasts on the desktop: each one is logged ("Toast: <text>") and kept with its duration among
// the most recent ones, which tests and the tree dump read through ToastLog. The engine's toast
// layer subscribes and draws each one as a bubble over the game. Main thread only, like the UI
// that shows them.
#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include "platform/services/ToastLog.h"
#include "platform/services/Toasts.h"

namespace tv {

class DesktopToasts : public Toasts, public ToastLog {
public:
    static constexpr std::size_t kKept = 16;

    void Show(const std::string& text, Duration duration) override;

    // The last kKept toasts, oldest first.
    const std::deque<Shown>& Recent() const override { return recent_; }
    void Clear() { recent_.clear(); }

    int Subscribe(Listener listener) override;
    void Unsubscribe(int id) override;

private:
    std::deque<Shown> recent_;
    std::map<int, Listener> listeners_;
    int nextId_ = 1;
};

}  // namespace tv
