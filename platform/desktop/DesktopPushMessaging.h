#pragma once
// Push messaging until a real client exists: the dependency check answers UnavailableMissing
// on a worker thread, so the app never registers, and no token or message ever arrives. The
// handlers are kept (a later client takes them over) and each step is logged.
#include <functional>
#include <mutex>

#include "platform/desktop/WorkerAnswers.h"
#include "platform/services/PushMessaging.h"

namespace tv {

class DesktopPushMessaging : public PushMessaging {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void SetTokenHandler(std::function<void(const std::string& token)> handler) override;
    void SetMessageHandler(std::function<void(const Message& message)> handler) override;

    bool HasTokenHandler() const;
    bool HasMessageHandler() const;

private:
    mutable std::mutex mutex_;
    std::function<void(const std::string& token)> tokenHandler_;
    std::function<void(const Message& message)> messageHandler_;
    WorkerAnswers workers_;  // last: joined before the rest goes
};

}  // namespace tv
