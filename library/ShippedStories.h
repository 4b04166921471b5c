#pragma once
// The stories shipped with the game, as the build lists them in <assets>/stories/stories.json:
// per story its name (the story entry's object name, "StoryAppleTree"), the title players see,
// and its parts in order. Each part is kept by its own name ("Part1"): the story entry joins
// the two when it is created, which gives the part's level name (StoryAppleTreePart1) and its
// picture, stories/<level name>.png.
//
// A missing or broken list is logged and reads as no stories, so the menu still opens. Entries
// the game could not tell apart or would misread are skipped with a warning: a name that is not
// plain or does not read as a story (see LevelKind), a name listed twice, a part not named after
// its story with "Part", a part listed twice, a story left without parts.
#include <string>
#include <vector>

namespace tv {

struct ShippedStory {
    std::string name;
    std::string title;               // never empty: made from the name when the list has none
    std::vector<std::string> parts;  // "Part1", "Part2", ... in part order
};

class ShippedStories {
public:
    static constexpr const char* kListFile = "stories/stories.json";
    static constexpr const char* kFolder = "stories";

    static std::vector<ShippedStory> Read(const std::string& assetRoot);
    // The same from the list's text.
    static std::vector<ShippedStory> Parse(const std::string& json);
    // A title for a story listed without one: its name without "Story", words split at capitals
    // and digits ("StoryMoonTrip" -> "Moon Trip").
    static std::string TitleFromName(const std::string& name);
};

}  // namespace tv
