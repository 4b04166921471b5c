/*
 * Turns the JSON list of levels into records, in the list's order. Read loads the text, up to a
 * size limit, and passes it to Parse, which needs no file. A list that fails as a whole logs a
 * warning and gives an empty vector, while a single unusable entry is dropped silently.
 */
#include "library/ShippedLevels.h"

#include "engine/assets/AssetFiles.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace tv {

namespace {

constexpr std::size_t kMaxListBytes = 16 * 1024 * 1024;

// Level names become object names, key prefixes and file names: letters, digits and "_" only.
bool PlainName(const std::string& name) {
    // The loop below finds nothing wrong with an empty name, so it is refused here.
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_'))
            return false;
    return true;
}

std::string StringField(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::vector<ShippedLevel> ShippedLevels::Read(const std::string& assetRoot) {
    const std::string path = AssetFiles::Join(assetRoot, kListFile);
    Result<std::string> text = AssetFiles::ReadText(path, kMaxListBytes);
    if (!text) {
        Log::Warning("Shipped levels: cannot read " + path + ": " + text.error());
        return {};
    }
    return Parse(*text);
}

std::vector<ShippedLevel> ShippedLevels::Parse(const std::string& json) {
    Result<nlohmann::json> doc = Json::Parse(json);
    if (!doc || !doc->is_array()) {
        Log::Warning("Shipped levels: the list is not a JSON array" +
                     (doc ? std::string() : ": " + doc.error()));
        return {};
    }
    std::vector<ShippedLevel> levels;
    levels.reserve(doc->size());
    for (const nlohmann::json& entry : *doc) {
        if (!entry.is_object()) continue;
        ShippedLevel level{StringField(entry, "name"), StringField(entry, "title"),
                           StringField(entry, "theme")};
        // Only the name decides: an empty title or theme is kept, and so is a repeated name.
        if (!PlainName(level.name)) continue;
        auto anim = entry.find("startAnim");
        // The type is tested before get, which throws on a mismatch; 1 or "true" therefore reads
        // as false.
        level.startAnim = anim != entry.end() && anim->is_boolean() && anim->get<bool>();
        levels.push_back(std::move(level));
    }
    return levels;
}

}  // namespace tv
