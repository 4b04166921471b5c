#pragma once
// The cloud file store in a browser: objects of one bucket (an address relative to the page,
// such as the "bucket/" folder served beside it, or an http or https address) fetched with
// emscripten's fetch, which the browser runs beside the page, so several pictures arrive at a
// time and the game only queues requests and runs answers.
//
// The rules are the desktop's: every download ends in exactly one answer on the main thread,
// from the main-thread queue (completed, faulted with what happened, or cancelled); an object
// path that is not a plain relative path (CloudObjectPath) is refused before any request; an
// object larger than its cap (announced or arrived) is a fault and nothing is written; only an
// HTTP 200 with the whole object is written, into a temporary file beside the target that is
// renamed over it (AtomicFile), so a failed download leaves any earlier copy untouched. Forced
// offline, every download fails at once. Destroying the store aborts what is in flight and
// drops its answers. Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/desktop/MainThreadAnswers.h"
#include "platform/services/CloudFileStore.h"

struct emscripten_fetch_t;

namespace tv {

class WebReachability;

class WebCloudFileStore : public CloudFileStore {
public:
    static constexpr const char* kNoBucket = "no bucket configured";
    static constexpr const char* kOffline = "offline: downloads are switched off";
    // A transfer that has not ended after this long is given up.
    static constexpr unsigned kTimeoutMs = 120'000;

    // `bucket` ends with "/" (added when missing); empty: every download fails with kNoBucket.
    WebCloudFileStore(std::string bucket, const WebReachability* reachability);
    ~WebCloudFileStore() override;
    WebCloudFileStore(const WebCloudFileStore&) = delete;
    WebCloudFileStore& operator=(const WebCloudFileStore&) = delete;

    DownloadId Fetch(Request request, Done done) override;
    void Cancel(DownloadId id) override;

    const std::string& Bucket() const { return bucket_; }
    const std::vector<std::string>& Requests() const { return requests_; }

    // A usable bucket address: relative to the page, http:// or https://; "" otherwise.
    static std::string NormalizedBucket(const std::string& address);

private:
    struct Transfer {
        emscripten_fetch_t* fetch = nullptr;
        std::string objectPath;
        std::string localPath;
        std::int64_t maxBytes = 0;
        Done done;
    };

    static void OnSuccess(emscripten_fetch_t* fetch);
    static void OnError(emscripten_fetch_t* fetch);
    static void OnProgress(emscripten_fetch_t* fetch);
    // Ends the transfer `id` (closing its fetch) with `result`, once.
    void Finish(DownloadId id, TaskResult result);
    void Answer(Done done, TaskResult result);

    std::string bucket_;
    const WebReachability* reachability_;
    MainThreadAnswers answers_;
    std::vector<std::string> requests_;
    std::map<DownloadId, Transfer> transfers_;
    DownloadId nextId_ = 1;
    // The fetch callbacks carry only a number; it finds the store still alive, or nothing.
    static inline WebCloudFileStore* current_ = nullptr;
};

}  // namespace tv
