#pragma once
// One entry of the downloaded level catalogue: a level name, the category it is listed under
// and, optionally, the title its tile shows (the category when there is none). The name becomes
// a button name, a file name and a key prefix, so LevelsList only hands out entries whose name
// passed LevelsList::IsSafeLevelName, and whose category and title passed IsSafeText.
#include <string>

namespace tv {

struct LevelsData {
    std::string Level;
    std::string Category;
    std::string Title;  // empty: the tile shows the category
};

}  // namespace tv
