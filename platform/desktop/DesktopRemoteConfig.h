#pragma once
// Remote configuration on the desktop: one JSON document in the bucket, "RemoteConfig.json",
// an object whose members are the remote keys ({"ShowUpdatePanel": true, "LatestVersion": 1.5,
// "LatestBuildCode": "14"}). A fetch downloads it through the cloud file store, so it gets the
// store's limits (a cap of kMaxBytes, a temporary file replaced only by a whole object, object
// paths checked) and its --offline refusal; the downloaded copy lands in the data directory as
// kLocalFile.
//
// The dependency check answers Available when a usable bucket is set, UnavailableDisabled when
// forced offline (--offline) and UnavailableMissing without a bucket. Fetched values stay
// apart until ActivateFetched; a key the document lacks reads false, 0 or "". Values are read
// as a phone's service reads its strings: a number or "true"/"false" text reads as a number or
// a boolean, and any value reads as text (a number in its shortest form).
//
// Answers come on worker threads, as the interface promises; the download itself is started
// on the main thread (the store's rule), so a fetch asked for on a worker waits for the next
// frame. Safe from any thread.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

#include "platform/Json.h"
#include "platform/desktop/MainThreadAnswers.h"
#include "platform/desktop/WorkerAnswers.h"
#include "platform/services/CloudFileStore.h"
#include "platform/services/RemoteConfig.h"

namespace tv {

class DesktopReachability;

class DesktopRemoteConfig : public RemoteConfig {
public:
    static constexpr const char* kObject = "RemoteConfig.json";
    static constexpr const char* kLocalFile = "RemoteConfig.json";
    // A handful of keys; anything near this is not a configuration document.
    static constexpr std::int64_t kMaxBytes = 64 * 1024;
    static constexpr const char* kNoBucket = "no bucket configured";
    static constexpr const char* kOffline = "offline: remote configuration is switched off";

    struct Settings {
        CloudFileStore* store = nullptr;  // null or no bucket: the service is missing
        bool bucketSet = false;
        std::string localPath;  // where the downloaded document goes (a data-directory path)
        // Its forced-offline state disables the service; null: never offline.
        const DesktopReachability* reachability = nullptr;
    };

    DesktopRemoteConfig() = default;
    explicit DesktopRemoteConfig(Settings settings,
                                 MainThreadQueue& queue = MainThreadQueue::Main());

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void Fetch(int cacheExpirationSeconds, std::function<void(const TaskResult&)> done) override;
    FetchInfo LastFetch() const override;
    void ActivateFetched() override;
    bool Ready() const override { return ready_.load(); }

    bool GetBool(const std::string& key) const override;
    double GetNumber(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;

    // Reads a downloaded document: an object of keys, or the reason it is not one.
    static Result<nlohmann::json> ParseDocument(const std::string& text);

private:
    DependencyStatus Status() const;
    // Main thread: the download, then the answer on a worker.
    void StartDownload(std::function<void(const TaskResult&)> done);
    void Downloaded(const TaskResult& result, std::function<void(const TaskResult&)> done);
    void Answer(std::function<void(const TaskResult&)> done, TaskResult result);
    const nlohmann::json* Find(const std::string& key) const;  // under mutex_

    Settings settings_;
    mutable std::mutex mutex_;
    FetchInfo last_;
    nlohmann::json fetched_ = nlohmann::json::object();
    nlohmann::json active_ = nlohmann::json::object();
    std::chrono::steady_clock::time_point lastSuccess_{};
    bool haveSuccess_ = false;
    std::atomic<bool> ready_{false};
    MainThreadAnswers mainThread_;
    WorkerAnswers workers_;  // last: joined before the rest goes
};

}  // namespace tv
