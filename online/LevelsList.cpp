/*
 * Turns the text of a downloaded catalogue into a list of entries fit to be used as names and
 * labels. Parse first checks the document's shape, where a failure refuses the whole catalogue,
 * then walks the entries and drops the bad ones singly. IsSafeLevelName and IsSafeText are the
 * gates each stored entry has passed. Accepted entries keep the order of the document.
 */
#include "online/LevelsList.h"

#include <algorithm>
#include <unordered_set>

#include "common/LevelKeys.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Printable.h"

namespace tv {

namespace {

// Explicit ASCII ranges do not depend on the locale, and the bytes of a multi-byte UTF-8 letter
// fall outside them, so a name with an accent is refused.
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The name as a log line can show it: a hostile name may be long or hold control characters.
std::string Shown(std::string_view name) {
    return Printable(name, 80);
}

}  // namespace

bool LevelsList::IsSafeText(std::string_view text) {
    if (text.size() > kMaxTextLength) return false;
    // The bytes are read as unsigned because a signed char would make UTF-8 bytes from 0x80 up
    // negative, hence below 0x20, and refuse every accented letter. Empty text passes.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

bool LevelsList::IsSafeLevelName(std::string_view name) {
    if (name.empty() || name.size() > kMaxLevelNameLength) return false;
    for (char c : name)
        if (!IsNameChar(c)) return false;
    // The search is case-sensitive: "Server_12" passes, "server_12" does not.
    return name.find("Server") != std::string_view::npos;
}

Result<LevelsList> LevelsList::Parse(std::string_view text, bool report) {
    Result<nlohmann::json> doc = Json::Parse(text);
    if (!doc) return Result<LevelsList>::Fail(doc.error());
    const nlohmann::json& root = doc.value();
    if (!root.is_object()) return Result<LevelsList>::Fail("the catalogue is not an object");
    auto entries = root.find("levelsData");
    if (entries == root.end() || !entries->is_array())
        return Result<LevelsList>::Fail("the catalogue has no \"levelsData\" list");

    LevelsList list;
    // Capped, so that a huge list cannot reserve more than the entries that may be kept.
    list.levelsData.reserve(std::min(entries->size(), kMaxEntries));
    std::unordered_set<std::string> listed;
    std::size_t index = 0;
    for (const nlohmann::json& entry : *entries) {
        // The limit counts accepted entries, not those read. `index` is still that of the entry
        // about to be read: with 10,005 good entries the line names 10000 to 10004.
        if (list.levelsData.size() == kMaxEntries) {
            if (report)
                Log::Info("Catalogue entries " + std::to_string(index) + " to " +
                          std::to_string(entries->size() - 1) +
                          " skipped: a catalogue lists at most " + std::to_string(kMaxEntries) +
                          " levels");
            break;
        }
        const std::string at = "Catalogue entry " + std::to_string(index++);
        auto level = entry.is_object() ? entry.find("Level") : entry.end();
        // The order of the tests matters: `level` may be dereferenced only once it is known not to
        // be the end.
        if (!entry.is_object() || level == entry.end() || !level->is_string()) {
            if (report) Log::Info(at + " skipped: no level name");
            continue;
        }
        // A reference into `doc`, which stays alive until the function returns.
        const std::string& name = level->get_ref<const std::string&>();
        if (!IsSafeLevelName(name)) {
            if (report) Log::Info(at + " skipped: unsafe level name \"" + Shown(name) + "\"");
            continue;
        }
        // The name has passed the character check by now, so the log lines from here on print it
        // without Shown.
        if (name.ends_with(LevelKeys::kEditCopySuffix)) {
            if (report)
                Log::Info(at + " skipped: level name \"" + name +
                          "\" ends in \"_Edit\", which names another level's thumbnail");
            continue;
        }
        // The first entry of a name wins. A name is recorded only when its entry is accepted, so
        // one dropped for its category does not block a later entry with the same name.
        if (listed.contains(name)) {
            if (report) Log::Info(at + " skipped: level \"" + name + "\" is listed before");
            continue;
        }
        auto category = entry.find("Category");
        // A missing category, or one that is not a string, becomes empty text and the level is
        // kept.
        const std::string categoryText = category != entry.end() && category->is_string()
                                             ? category->get<std::string>()
                                             : std::string();
        if (!IsSafeText(categoryText)) {
            if (report)
                Log::Info(at + " skipped: the category \"" + Shown(categoryText) +
                          "\" is not a short line of text");
            continue;
        }
        // An optional title; one that is not a short line of text is left out, the level stays.
        std::string titleText;
        if (auto title = entry.find("Title"); title != entry.end() && title->is_string()) {
            titleText = title->get<std::string>();
            if (!IsSafeText(titleText)) {
                if (report)
                    Log::Info(at + ": title \"" + Shown(titleText) +
                              "\" left out, it is not a short line of text");
                titleText.clear();
            }
        }
        listed.insert(name);
        list.levelsData.push_back({name, categoryText, titleText});
    }
    return list;
}

}  // namespace tv
