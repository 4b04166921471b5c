#pragma once
// The remote configuration service: values fetched from the cloud, activated, then read by key.
// Answers arrive on worker threads; callers only set flags there.
#include <functional>
#include <string>

#include "platform/services/DependencyStatus.h"
#include "platform/services/TaskResult.h"

namespace tv {

class RemoteConfig {
public:
    // Outcome of the most recent fetch as the service records it.
    enum class FetchStatus { Success, FailureThrottled, FailureError, FailureOther, Pending };
    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        std::string fetchTime;       // when the last successful fetch happened, as text
        std::string throttledUntil;  // set with FailureThrottled
    };

    virtual ~RemoteConfig() = default;

    // Checks (and repairs where it can) what the service needs; answers on a worker thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    // Fetches values older than cacheExpirationSeconds (0: always fresh); answers on a worker
    // thread. Fetched values are not visible until activated.
    virtual void Fetch(int cacheExpirationSeconds, std::function<void(const TaskResult&)> done) = 0;
    virtual FetchInfo LastFetch() const = 0;
    // Makes the last fetched values the ones Get* returns; completes in the background.
    virtual void ActivateFetched() = 0;
    // True once fetched values were activated; never goes back to false. Any thread.
    virtual bool Ready() const = 0;

    // Activated values; a key the service does not have reads false, 0 or "".
    virtual bool GetBool(const std::string& key) const = 0;
    virtual double GetNumber(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
};

}  // namespace tv
