#pragma once
// Remote configuration until a real client exists: its dependency check answers
// UnavailableMissing (the service's library is not on a desktop), a fetch fails with kNoService
// and is recorded as FailureError, nothing is ever activated, so Ready() stays false and every
// key reads false, 0 or "". Answers come on worker threads, as the interface promises.
// Safe from any thread.
#include <mutex>

#include "platform/desktop/WorkerAnswers.h"
#include "platform/services/RemoteConfig.h"

namespace tv {

class DesktopRemoteConfig : public RemoteConfig {
public:
    static constexpr const char* kNoService = "no remote configuration service on the desktop";

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void Fetch(int cacheExpirationSeconds, std::function<void(const TaskResult&)> done) override;
    FetchInfo LastFetch() const override;
    void ActivateFetched() override;
    bool Ready() const override { return false; }

    bool GetBool(const std::string& key) const override;
    double GetNumber(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;

private:
    mutable std::mutex mutex_;
    FetchInfo last_;
    WorkerAnswers workers_;  // last: joined before the rest goes
};

}  // namespace tv
