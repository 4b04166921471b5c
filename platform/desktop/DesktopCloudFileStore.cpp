#include "platform/desktop/DesktopCloudFileStore.h"

#include <utility>

#include "platform/Log.h"

namespace tv {

DesktopCloudFileStore::DesktopCloudFileStore(MainThreadQueue& queue) : answers_(queue) {}

void DesktopCloudFileStore::Download(const std::string& objectPath, const std::string& localPath,
                                     Done done) {
    (void)localPath;
    requests_.push_back(objectPath);
    Log::Warning("Cloud store: " + objectPath + " not downloaded: " + kNoBucket);
    if (!done) return;
    answers_.Post([done = std::move(done)] {
        done(TaskResult{TaskResult::State::Faulted, kNoBucket});
    });
}

}  // namespace tv
