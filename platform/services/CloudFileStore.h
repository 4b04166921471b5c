#pragma once
// The cloud file store: one bucket (its address is given to the implementation), objects named
// by paths relative to the bucket root ("_LevelsData.json", "Levels/Server3.png",
// "DailyEvents/Event_5_Mar_2024.png").
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/services/TaskResult.h"

namespace tv {

class CloudFileStore {
public:
    using Done = std::function<void(const TaskResult& result)>;
    // Names one download for Cancel; never 0.
    using DownloadId = std::uint64_t;

    // The most a download may bring, by object kind: the catalogue is text and small, a picture
    // can be large but not unbounded. A bigger object is a fault, not a truncated file.
    static constexpr std::int64_t kCatalogueMaxBytes = 4 << 20;
    static constexpr std::int64_t kPictureMaxBytes = 16 << 20;
    static std::int64_t MaxBytesFor(std::string_view objectPath) {
        return objectPath.ends_with(".json") ? kCatalogueMaxBytes : kPictureMaxBytes;
    }

    struct Request {
        std::string objectPath;
        std::string localPath;
        std::int64_t maxBytes = 0;  // 0: MaxBytesFor(objectPath)
    };

    virtual ~CloudFileStore() = default;

    // Fetches the object into localPath (a data-directory path), replacing it only once the whole
    // object has arrived; a failed download leaves no file and any earlier copy untouched.
    // `done` runs on the main thread, never inside this call.
    DownloadId Download(const std::string& objectPath, const std::string& localPath, Done done) {
        return Fetch(Request{objectPath, localPath, 0}, std::move(done));
    }

    // Download with a request spelled out (a byte cap of the caller's own).
    virtual DownloadId Fetch(Request request, Done done) = 0;
    // Ends the download early: its `done` gets Cancelled and no file is written. A download
    // that has already ended, or an unknown id, is left as it is.
    virtual void Cancel(DownloadId id) = 0;
};

}  // namespace tv
