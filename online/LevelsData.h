#pragma once
// One entry of the downloaded level catalogue: a level name and the category it is listed
// under. The name becomes a button name, a file name and a key prefix, so LevelsList only
// hands out entries whose name passed LevelsList::IsSafeLevelName.
#include <string>

namespace tv {

struct LevelsData {
    std::string Level;
    std::string Category;
};

}  // namespace tv
