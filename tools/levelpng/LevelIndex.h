#pragma once
// The list of shipped levels that the game reads instead of scanning a folder: one entry per
// level, in level-number order (Level2 before Level10).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"
#include "tools/levelpng/LevelSource.h"

namespace tv {

class LevelIndex {
public:
    // The N of a name "LevelN" (N from 1, no leading zero); nothing for any other name.
    static std::optional<int> NumberOf(std::string_view name);

    // Fails when the name is not a level name or its number is already listed.
    Status Add(const LevelSource& level);
    std::string ToJson() const;
    // Writes the JSON through a temporary file renamed over `path`.
    Status Write(const std::string& path) const;

private:
    struct Entry {
        int number = 0;
        std::string name, title, theme;
        int width = 0, height = 0, colors = 0;
        bool startAnim = false;
    };
    std::vector<Entry> entries_;  // kept sorted by number
};

}  // namespace tv
