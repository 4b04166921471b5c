/*
 * Stands in for a messaging client by answering the dependency check from a worker and storing the
 * two handlers. The mutex guards the handlers, since they may be set and asked about from
 * different threads.
 */
#include "platform/desktop/DesktopPushMessaging.h"

#include <utility>

#include "platform/Log.h"

namespace tv {

void DesktopPushMessaging::CheckDependencies(std::function<void(DependencyStatus)> done) {
    Log::Info("Push messaging: unavailable on the desktop (UnavailableMissing), no registration");
    // Without a callback there is nobody to tell, so no work is handed to a worker.
    if (!done) return;
    workers_.Run([done = std::move(done)] { done(DependencyStatus::UnavailableMissing); });
}

void DesktopPushMessaging::SetTokenHandler(std::function<void(const std::string& token)> handler) {
    Log::Info("Push messaging: token handler set; no token comes on the desktop");
    std::lock_guard lock(mutex_);
    // Setting replaces the earlier handler, and an empty one clears it, after which
    // HasTokenHandler answers false.
    tokenHandler_ = std::move(handler);
}

void DesktopPushMessaging::SetMessageHandler(std::function<void(const Message& message)> handler) {
    Log::Info("Push messaging: message handler set; no message comes on the desktop");
    std::lock_guard lock(mutex_);
    messageHandler_ = std::move(handler);
}

bool DesktopPushMessaging::HasTokenHandler() const {
    std::lock_guard lock(mutex_);
    return static_cast<bool>(tokenHandler_);
}

bool DesktopPushMessaging::HasMessageHandler() const {
    std::lock_guard lock(mutex_);
    return static_cast<bool>(messageHandler_);
}

}  // namespace tv
