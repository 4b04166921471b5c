#pragma once
// One story as read from its folder: the title players see and its parts in order, each a
// picture in the level format whose level name is the story's name followed by the part's.
#include <string>
#include <vector>

#include "tools/levelpng/LevelSource.h"

namespace tv {

struct StorySource {
    std::string name;                // the folder's name, e.g. "StoryGarden"
    std::string title;               // from story.txt
    std::vector<LevelSource> parts;  // Part1 first; names like "StoryGardenPart1"
};

}  // namespace tv
