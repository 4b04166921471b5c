/*
 * Keeps a bounded history of toasts and passes each new one to the listeners before Show returns.
 */
#include "platform/desktop/DesktopToasts.h"

#include <utility>

#include "platform/Log.h"

namespace tv {

void DesktopToasts::Show(const std::string& text, Duration duration) {
    Log::Info("Toast: " + text);
    recent_.push_back({text, duration});
    if (recent_.size() > kKept) recent_.pop_front();
    // Ids rise and the map is sorted, so listeners run in order of subscription.
    for (auto& [id, listener] : listeners_) listener(recent_.back());
}

int DesktopToasts::Subscribe(Listener listener) {
    const int id = nextId_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void DesktopToasts::Unsubscribe(int id) {
    listeners_.erase(id);
}

}  // namespace tv
