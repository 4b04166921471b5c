#pragma once
// The one live object of a kind that its owner makes current for its lifetime, reachable as
// T::Current(). Features of the main screen use it where code below their owner needs them:
// a board cell finds the power-ups it consumes without knowing who owns them. Current() is
// null while no owner has installed one (a board alone in a test, a tool), and every caller
// says what it does then.
#include <utility>

namespace tv {

template <class T>
class Installed {
public:
    static T* Current() { return current_; }
    // One call on the current one; nothing when none is installed.
    template <class R, class... Params, class... Args>
    static void Call(R (T::*fn)(Params...), Args&&... args) {
        if (current_) (current_->*fn)(std::forward<Args>(args)...);
    }

    void Install() { current_ = static_cast<T*>(this); }
    void Uninstall() {
        if (current_ == static_cast<T*>(this)) current_ = nullptr;
    }

protected:
    Installed() = default;
    Installed(const Installed&) {}  // a copy is a new object: it is not current
    Installed& operator=(const Installed&) { return *this; }
    ~Installed() { Uninstall(); }

private:
    static inline T* current_ = nullptr;
};

}  // namespace tv
