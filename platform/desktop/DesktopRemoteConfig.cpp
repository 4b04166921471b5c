/*
 * Plays a configuration service that has nothing to offer: the dependency check and a fetch each
 * answer with failure from a worker, and the getters return fixed values whatever the key. The
 * only state that changes is the last fetch's status, guarded by the mutex.
 */
#include "platform/desktop/DesktopRemoteConfig.h"

#include <utility>

#include "platform/Log.h"

namespace tv {

void DesktopRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> done) {
    Log::Info("Remote config: unavailable on the desktop (UnavailableMissing)");
    if (!done) return;
    workers_.Run([done = std::move(done)] { done(DependencyStatus::UnavailableMissing); });
}

void DesktopRemoteConfig::Fetch(int cacheExpirationSeconds,
                                std::function<void(const TaskResult&)> done) {
    (void)cacheExpirationSeconds;
    {
        // The failure is recorded before the worker starts, so a callback that calls LastFetch
        // already sees FailureError. The braces release the lock before logging.
        std::lock_guard lock(mutex_);
        last_.status = FetchStatus::FailureError;
    }
    Log::Warning(std::string("Remote config: nothing fetched: ") + kNoService);
    if (!done) return;
    workers_.Run([done = std::move(done)] {
        done(TaskResult{TaskResult::State::Faulted, kNoService});
    });
}

RemoteConfig::FetchInfo DesktopRemoteConfig::LastFetch() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, which later fetches do not alter.
    return last_;
}

void DesktopRemoteConfig::ActivateFetched() {
    Log::Info("Remote config: nothing fetched to activate");
}

bool DesktopRemoteConfig::GetBool(const std::string& key) const {
    (void)key;
    return false;
}

double DesktopRemoteConfig::GetNumber(const std::string& key) const {
    (void)key;
    return 0;
}

std::string DesktopRemoteConfig::GetString(const std::string& key) const {
    (void)key;
    return "";
}

}  // namespace tv
