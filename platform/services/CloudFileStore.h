#pragma once
// The cloud file store: one bucket (its address is given to the implementation), objects named
// by paths relative to the bucket root ("_LevelsData.json", "Levels/Server3.png",
// "DailyEvents/Event_5_Mar_2024.png").
#include <functional>
#include <string>

#include "platform/services/TaskResult.h"

namespace tv {

class CloudFileStore {
public:
    using Done = std::function<void(const TaskResult& result)>;

    virtual ~CloudFileStore() = default;

    // Fetches the object into localPath (a data-directory path), replacing it only once the whole
    // object has arrived; a failed download leaves no file. `done` runs on the main thread.
    virtual void Download(const std::string& objectPath, const std::string& localPath,
                          Done done) = 0;
};

}  // namespace tv
