#pragma once
// Platform message bubbles.
#include <string>

namespace tv {

class Toasts {
public:
    enum class Duration { Short, Long };

    virtual ~Toasts() = default;

    // Shows a short text over the app; it disappears by itself.
    virtual void Show(const std::string& text, Duration duration) = 0;
};

}  // namespace tv
