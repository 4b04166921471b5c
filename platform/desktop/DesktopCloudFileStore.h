#pragma once
// The desktop cloud file store: downloads objects of one bucket (a folder, a web server, a
// public S3- or GCS-style bucket; see BucketAddress) with libcurl on a few worker threads, so
// several pictures arrive at a time and the main thread only queues requests and runs answers.
//
// Every download ends in exactly one answer on the main thread: completed, faulted with what
// happened, or cancelled. The target is replaced only by a whole object (see CurlTransfer);
// an object path that is not a plain relative path (CloudObjectPath) is refused before any
// request. Forced offline (--offline), every download fails at once without touching the
// network. Destroying the store (the engine does at quitting) cancels what is queued and in
// flight: workers stop their transfer at once, remove their temporary files and are joined;
// answers not yet run are dropped, since whoever asked is gone.
//
// The worker threads start with the first download, so a run that downloads nothing costs
// nothing. Fetch, Cancel and Requests are main-thread calls.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/desktop/BucketAddress.h"
#include "platform/desktop/CurlTransfer.h"
#include "platform/desktop/MainThreadAnswers.h"
#include "platform/services/CloudFileStore.h"

namespace tv {

class DesktopReachability;

class DesktopCloudFileStore : public CloudFileStore {
public:
    static constexpr const char* kNoBucket = "no bucket configured";
    static constexpr const char* kOffline = "offline: downloads are switched off (--offline)";

    struct Settings {
        BucketAddress bucket;  // not usable: every download fails with kNoBucket
        CurlTransfer::Limits limits;
        int workers = 4;
        // Its forced-offline state fails downloads; null: never offline.
        const DesktopReachability* reachability = nullptr;
    };

    explicit DesktopCloudFileStore(MainThreadQueue& queue = MainThreadQueue::Main());
    DesktopCloudFileStore(Settings settings, MainThreadQueue& queue = MainThreadQueue::Main());
    ~DesktopCloudFileStore() override;

    DownloadId Fetch(Request request, Done done) override;
    void Cancel(DownloadId id) override;

    // Changes where later downloads go (the engine sets it from --bucket).
    void SetBucket(BucketAddress bucket) { settings_.bucket = std::move(bucket); }
    const BucketAddress& Bucket() const { return settings_.bucket; }
    void SetReachability(const DesktopReachability* reachability) {
        settings_.reachability = reachability;
    }
    // Every object path asked for, in order, refused ones too.
    const std::vector<std::string>& Requests() const { return requests_; }

private:
    struct Job {
        DownloadId id = 0;
        CurlTransfer::Job transfer;
        std::string objectPath;
        Done done;
    };
    struct Worker {
        CurlTransfer transfer;
        std::atomic<bool> stop{false};
        DownloadId running = 0;  // guarded by mutex_
        std::thread thread;
    };

    void StartWorkers();
    void Loop(Worker& worker);
    void Answer(Done done, TaskResult result);

    Settings settings_;
    MainThreadAnswers answers_;
    std::vector<std::string> requests_;
    DownloadId nextId_ = 1;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    bool stopping_ = false;
    int idle_ = 0;  // workers waiting for a job
    std::vector<std::unique_ptr<Worker>> workers_;
};

}  // namespace tv
