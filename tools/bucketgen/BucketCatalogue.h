#pragma once
// The catalogue of downloadable levels, "_LevelsData.json" at the bucket's root:
//   {"levelsData": [{"Level": "ServerLevel1", "Category": "Garden"}, ...]}
// in level-number order, so the newest level is handled last and heads the new-levels list.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"
#include "tools/levelpng/LevelSource.h"

namespace tv {

class BucketCatalogue {
public:
    static constexpr int kMinSide = 16;
    static constexpr int kMaxSide = 32;

    // The N of "ServerLevelN". Downloaded levels need "Server" in their name to be told from
    // shipped ones, and "Level" too, or leaving or finishing them would capture no thumbnail.
    static std::optional<int> NumberOf(std::string_view name);

    // Fails for a badly named, wrongly sized or repeated level.
    Status Add(const LevelSource& level);
    std::string ToJson() const;
    Status Write(const std::string& path) const;

private:
    struct Entry {
        int number = 0;
        std::string name, category, title;
    };
    std::vector<Entry> entries_;  // kept sorted by number
};

}  // namespace tv
