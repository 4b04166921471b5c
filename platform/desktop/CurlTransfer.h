#pragma once
// One worker's libcurl session: fetches one object at a time into a temporary file beside the
// target and renames it over the target only when the whole object arrived with a success
// (HTTP 200, or a readable file for a folder bucket). Anything else removes the temporary
// file and leaves the target as it was. A web bucket's redirects are followed to web addresses
// only, and an https bucket's to https only. The wait inside a transfer can be broken at once from
// another thread (Wake), which is how cancelling and quitting end a download without waiting
// for a timeout. One thread runs Run; Wake is safe from any thread.
//
// Connections are kept open from one transfer to the next, but never one that may hold bytes of
// an earlier answer: after a failed transfer, or an answer that ran past the length it
// announced, the session starts again with none. A transfer that breaks on a kept connection
// before any byte of its answer arrived is tried once more on a new connection.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

#include "platform/services/TaskResult.h"

namespace tv {

class CurlTransfer {
public:
    struct Limits {
        std::chrono::milliseconds connectTimeout{10'000};
        std::chrono::milliseconds totalTimeout{120'000};
        // A transfer that moves no byte for this long has stalled (a mobile link gone quiet).
        std::chrono::seconds stallTimeout{20};
        long maxRedirects = 5;
    };
    struct Job {
        std::string url;
        std::string localPath;
        std::int64_t maxBytes = 0;
        // A folder bucket's file behind `url`: anything but a regular file there is no object
        // (libcurl reads a folder as an empty file).
        std::string sourceFile;
    };

    CurlTransfer();
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // Faulted results carry what happened; Cancelled once `stop` is seen set.
    TaskResult Run(const Job& job, const Limits& limits, const std::atomic<bool>& stop);
    // Makes a Run in progress look at its stop flag now.
    void Wake();

    // Once per process, before the first transfer, from one thread.
    static void GlobalInit();

    // The schemes a redirect of `url` may lead to, as libcurl takes them; null: none followed.
    static const char* RedirectSchemesFor(const std::string& url);

private:
    // Closes every connection the session keeps for the next transfer.
    void DropConnections();

    // CURLM*, kept out of this header so game code never sees curl. Run replaces it (to drop
    // its connections) under the mutex, so that Wake never reaches a closed session.
    void* multi_ = nullptr;
    std::mutex multiMutex_;
};

}  // namespace tv
