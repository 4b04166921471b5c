/*
 * Turns the JSON list of stories into records whose parts are stored without the story's name.
 * Read loads the text and passes it to Parse, which checks each entry's name first, then looks for
 * a duplicate, then collects the parts, and fills in a missing title last. Except for array items
 * that are not objects, whatever is dropped is logged with its reason, and the rest of the list
 * still loads.
 */
#include "library/ShippedStories.h"

#include <algorithm>

#include "common/LevelKind.h"
#include "engine/assets/AssetFiles.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Printable.h"

namespace tv {

namespace {

constexpr std::size_t kMaxListBytes = 4 * 1024 * 1024;
constexpr std::string_view kStoryWord = "Story";

// Story and part names become object names, key prefixes and file names: letters, digits and
// "_" only.
bool PlainName(const std::string& name) {
    // all_of is true for an empty range, so an empty name has to be refused separately.
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

// A downloaded, daily or custom word in the name would send its captures to another file.
bool ReadsAsStory(const std::string& name) {
    const LevelKind kind(name);
    return kind.IsStory() && !kind.IsDownloaded() && !kind.IsEvent() && !kind.IsCustom();
}

// An absent key and a value of another type both read as an empty string, so callers need one test
// for either.
std::string StringField(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void Skip(const std::string& what, const std::string& why) {
    Log::Warning("Stories: " + Printable(what) + " left out: " + why);
}

// The parts' own names, in order: each listed part is the story's name followed by it.
std::vector<std::string> Parts(const std::string& story, const nlohmann::json& entry) {
    std::vector<std::string> parts;
    auto list = entry.find("parts");
    if (list == entry.end() || !list->is_array()) return parts;
    for (const nlohmann::json& item : *list) {
        const std::string level = item.is_string() ? item.get<std::string>() : std::string();
        // For the story "StoryMoonTrip", "StoryMoonTripPart2" leaves "Part2". A level with another
        // prefix leaves nothing, which the next test rejects together with a level equal to the
        // story's name.
        const std::string own = level.starts_with(story) ? level.substr(story.size()) : "";
        if (!PlainName(level) || own.empty() || !LevelKind(own).IsStoryPart())
            Skip(story + " part " + (item.is_string() ? level : item.dump()),
                 "a part is the story's name, \"Part\" and its number");
        else if (std::find(parts.begin(), parts.end(), own) != parts.end())
            Skip(level, "listed twice");
        else
            parts.push_back(own);
    }
    return parts;
}

}  // namespace

std::vector<ShippedStory> ShippedStories::Read(const std::string& assetRoot) {
    const std::string path = AssetFiles::Join(assetRoot, kListFile);
    Result<std::string> text = AssetFiles::ReadText(path, kMaxListBytes);
    if (!text) {
        Log::Warning("Stories: cannot read " + path + ": " + text.error());
        return {};
    }
    return Parse(*text);
}

std::vector<ShippedStory> ShippedStories::Parse(const std::string& json) {
    Result<nlohmann::json> doc = Json::Parse(json);
    if (!doc || !doc->is_array()) {
        // Valid JSON that is not an array has no parse error to append, hence the test on doc.
        Log::Warning("Stories: the list is not a JSON array" +
                     (doc ? std::string() : ": " + doc.error()));
        return {};
    }
    std::vector<ShippedStory> stories;
    for (const nlohmann::json& entry : *doc) {
        if (!entry.is_object()) continue;
        ShippedStory story{StringField(entry, "name"), StringField(entry, "title"), {}};
        const auto same = [&](const ShippedStory& s) { return s.name == story.name; };
        if (!PlainName(story.name) || !ReadsAsStory(story.name)) {
            Skip(story.name.empty() ? "a story without a name" : story.name,
                 "a story's name is plain and reads as a story");
            continue;
        }
        // Only accepted stories are compared, so the first good entry wins, and one dropped for
        // having no parts does not block a later entry of the same name.
        if (std::any_of(stories.begin(), stories.end(), same)) {
            Skip(story.name, "listed twice");
            continue;
        }
        story.parts = Parts(story.name, entry);
        // A missing "parts", one that is not an array, and one whose items were all rejected end
        // up here alike.
        if (story.parts.empty()) {
            Skip(story.name, "it has no parts");
            continue;
        }
        if (story.title.empty()) story.title = TitleFromName(story.name);
        stories.push_back(std::move(story));
    }
    return stories;
}

std::string ShippedStories::TitleFromName(const std::string& name) {
    std::string rest = name;
    // A name that is just "Story" is left whole, so the title does not come out empty.
    if (rest.starts_with(kStoryWord) && rest.size() > kStoryWord.size())
        rest.erase(0, kStoryWord.size());
    std::string title;
    for (size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '_') {
            // A run of underscores gives one space, and leading ones give none.
            if (!title.empty() && title.back() != ' ') title += ' ';
            continue;
        }
        // The first character is treated as following an underscore, so it never starts a new
        // word.
        const char before = i > 0 ? rest[i - 1] : '_';
        const bool upper = c >= 'A' && c <= 'Z';
        const bool digit = c >= '0' && c <= '9';
        const bool beforeDigit = before >= '0' && before <= '9';
        // A capital splits unless it follows a capital, and a digit unless it follows a digit:
        // "MoonTrip12" becomes "Moon Trip 12", while "ABCTrip" stays in one piece.
        const bool newWord = (upper && before != '_' && !(before >= 'A' && before <= 'Z')) ||
                             (digit && !beforeDigit && before != '_');
        if (newWord && !title.empty() && title.back() != ' ') title += ' ';
        title += c;
    }
    while (!title.empty() && title.back() == ' ') title.pop_back();
    // A name such as "Story_" has nothing left after the underscore is dropped, so it falls back
    // to "Story".
    return title.empty() ? std::string(kStoryWord) : title;
}

}  // namespace tv
