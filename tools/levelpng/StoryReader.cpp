/*
 * Turns a story folder into a StorySource, stopping at the first problem. ReadFolder checks the
 * folder's name, reads the title from story.txt, collects and numbers the picture files, and only
 * then parses each one with LevelParser. Parts are renamed after the story on the way out, so the
 * scene file names do not reach the result.
 */
#include "tools/levelpng/StoryReader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/levelpng/LevelParser.h"
#include "tools/levelpng/NameNumber.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

// Strips spaces and tabs only, so a carriage return has to be removed by the caller first.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// Spelled out rather than using std::isalnum, which depends on the locale and is undefined for
// negative char values.
bool IsAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The folder's own name, also when the path ends in a separator ("stories/StoryGarden/").
std::string FolderName(const std::string& dir) {
    fs::path path = fs::path(dir).lexically_normal();
    if (path.filename().empty()) path = path.parent_path();
    return path.filename().string();
}

}  // namespace

// The match is exact and case-sensitive: "Scene3" gives 3, while "scene3" and "Scene03" give
// nothing.
std::optional<int> StoryReader::SceneNumber(std::string_view stem) {
    return NameNumber("Scene", stem);
}

Status StoryReader::CheckName(std::string_view name) {
    // Appended, not "'" + string: GCC 12's release build misreads that as an overlapping copy.
    const std::string shown = std::string("'").append(name).append("'");
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsAsciiAlnum))
        return Status::Fail("the story name " + shown + " must be ASCII letters and digits");
    if (name.find("Story") == std::string_view::npos)
        return Status::Fail("the story name " + shown + " must contain 'Story'");
    // The game reads the kind of a level from these words; a part named with one of them
    // would be taken for a shipped, downloaded, event or custom level.
    for (std::string_view word : {"Level", "Server", "Event", "Custom"}) {
        // Matches anywhere in the name, so "StoryLevels" is refused because of "Level".
        if (name.find(word) != std::string_view::npos)
            return Status::Fail("the story name " + shown + " must not contain '" +
                                std::string(word) + "'");
    }
    return Status::Ok();
}

// Takes one line off the front of `text` per round. Blank lines and lines starting with '#' are
// skipped but still counted, so the numbers in messages match the file.
Result<std::string> StoryReader::ParseTitle(std::string_view text, std::string_view path) {
    const auto fail = [&](int line, const std::string& message) {
        return Result<std::string>::Fail(std::string(path) + ":" + std::to_string(line) + ": " +
                                         message);
    };
    std::string title;
    int titleLine = 0;
    int line = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view row = text.substr(0, end);
        // A last line without a newline leaves nothing to read, which ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++line;
        row = Trim(row.ends_with('\r') ? row.substr(0, row.size() - 1) : row);
        if (row.empty() || row.front() == '#') continue;
        // Only the first colon separates, so "title: Garden: Spring" gives the value "Garden:
        // Spring".
        const auto colon = row.find(':');
        if (colon == std::string_view::npos) return fail(line, "expected 'key: value'");
        const std::string_view key = Trim(row.substr(0, colon));
        const std::string_view value = Trim(row.substr(colon + 1));
        if (key != "title")
            return fail(line, "unknown key '" + std::string(key) + "' (expected title)");
        // Lines count from 1, so 0 in titleLine means that no title has been seen yet.
        if (titleLine)
            return fail(line, "a second title (first on line " + std::to_string(titleLine) + ")");
        if (value.empty()) return fail(line, "'title:' has no value");
        // Bytes of a UTF-8 letter fail whether char is signed or not: they are either negative or
        // above '~'. A tab inside the title fails too.
        if (!std::all_of(value.begin(), value.end(), [](char c) { return c >= ' ' && c <= '~'; }))
            return fail(line, "the title must be printable ASCII");
        title = value;
        titleLine = line;
    }
    if (!titleLine) return fail(1, "missing 'title:'");
    return title;
}

Result<StorySource> StoryReader::ReadFolder(const std::string& dir) {
    using R = Result<StorySource>;
    std::error_code error;
    // With an error code, a path that does not exist gives false here instead of throwing.
    if (!fs::is_directory(dir, error)) return R::Fail(dir + ": not a story folder");
    StorySource story;
    // The name comes from the path as written, without asking the file system, so "." is refused
    // by CheckName rather than resolved to the current folder.
    story.name = FolderName(dir);
    if (Status named = CheckName(story.name); !named) return R::Fail(dir + ": " + named.error());

    const fs::path titlePath = fs::path(dir) / "story.txt";
    // Binary mode passes line endings through unchanged; ParseTitle handles "\r\n" itself.
    std::ifstream in(titlePath, std::ios::binary);
    if (!in) return R::Fail(dir + ": story.txt is missing (it holds the story's title)");
    std::ostringstream text;
    text << in.rdbuf();
    auto title = ParseTitle(text.str(), titlePath.string());
    // The message already begins with the file and line, so the folder is not put in front.
    if (!title) return R::Fail(title.error());
    story.title = std::move(title).value();

    // Sorted, so that of several misnamed files the same one is reported on every machine.
    std::map<int, fs::path> parts;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir, error))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            files.push_back(entry.path());
    if (error) return R::Fail(dir + ": cannot list the folder: " + error.message());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // The title file is the one .txt that is not a picture. Any other stray .txt, such as
        // notes.txt, fails below, while files with other extensions were never collected.
        if (file.filename() == "story.txt") continue;
        const auto number = SceneNumber(file.stem().string());
        if (!number)
            return R::Fail(file.string() + ": a story's picture must be named Scene<number>.txt");
        // Leading zeros are refused, so two files cannot share a number and emplace drops none.
        // The map also puts the parts in numeric order, where the sorted paths would place Scene10
        // before Scene2.
        parts.emplace(*number, file);
    }
    const int count = static_cast<int>(parts.size());
    if (count < kMinParts || count > kMaxParts)
        return R::Fail(dir + ": a story has 3 to 5 parts, this one has " + std::to_string(count));
    // The keys are distinct, so finding each of 1 to count proves there are no others. With scenes
    // 1, 2 and 4, count is 3 and Scene3 is reported missing.
    for (int n = 1; n <= count; ++n) {
        if (!parts.contains(n))
            return R::Fail(dir + ": Scene" + std::to_string(n) +
                           ".txt is missing (parts are numbered from 1 without gaps)");
    }

    // Walks the map in ascending key order, which puts Part1 first in story.parts.
    for (const auto& [number, file] : parts) {
        auto part = LevelParser::ParseFile(file.string());
        if (!part) return R::Fail(part.error());
        // The waiting animation belongs to the level library; a story part never shows it.
        if (part->startAnim)
            return R::Fail(file.string() + ": 'wait: yes' is for levels; a story part has no wait");
        // The game knows a story part by "Story" and "Part" in its level name.
        part->name = story.name + "Part" + std::to_string(number);
        story.parts.push_back(std::move(part).value());
    }
    return story;
}

}  // namespace tv
