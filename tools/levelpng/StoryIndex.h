#pragma once
// The list of stories that the game reads: one entry per story, in name order, each with its
// title and its part level names in part order.
#include <string>
#include <vector>

#include "platform/Result.h"
#include "tools/levelpng/StorySource.h"

namespace tv {

class StoryIndex {
public:
    // Fails when a story of the same name is already listed.
    Status Add(const StorySource& story);
    std::string ToJson() const;
    // Writes the JSON through a temporary file renamed over `path`.
    Status Write(const std::string& path) const;

private:
    struct Entry {
        std::string name, title;
        std::vector<std::string> parts;
    };
    std::vector<Entry> entries_;  // kept sorted by name
};

}  // namespace tv
