#pragma once
// Reads one story folder: story.txt (the title) and Scene1.txt ... SceneN.txt (pictures in the
// level format), which become the story's parts <Story>Part1 ... <Story>PartN. Everything is
// checked before the story is returned, and every failure names the folder or the file and line, as
// for levels.
#include <optional>
#include <string>
#include <string_view>

#include "platform/Result.h"
#include "tools/levelpng/StorySource.h"

namespace tv {

class StoryReader {
public:
    static constexpr int kMinParts = 3;
    static constexpr int kMaxParts = 5;

    static Result<StorySource> ReadFolder(const std::string& dir);
    // The title from the text of a story.txt; `path` names it in messages.
    static Result<std::string> ParseTitle(std::string_view text, std::string_view path);
    // The N of a file stem "SceneN" (N from 1, no leading zero); nothing for any other stem.
    static std::optional<int> SceneNumber(std::string_view stem);
    // Fails unless `name` is ASCII letters and digits, holds "Story" and none of the words by
    // which the game takes a level for another kind (see library/LevelKind.h).
    static Status CheckName(std::string_view name);
};

}  // namespace tv
