#pragma once
// The cloud file store until a bucket can be configured: every download fails with the reason
// kNoBucket, on the main thread after the call returns, as a real download's failure would
// arrive. It writes no file and leaves one already at the local path alone. Each object asked
// for is recorded. Main thread only.
#include <vector>

#include "platform/desktop/MainThreadAnswers.h"
#include "platform/services/CloudFileStore.h"

namespace tv {

class DesktopCloudFileStore : public CloudFileStore {
public:
    static constexpr const char* kNoBucket = "no bucket configured";

    explicit DesktopCloudFileStore(MainThreadQueue& queue = MainThreadQueue::Main());

    void Download(const std::string& objectPath, const std::string& localPath, Done done) override;

    const std::vector<std::string>& Requests() const { return requests_; }

private:
    std::vector<std::string> requests_;
    MainThreadAnswers answers_;
};

}  // namespace tv
