/*
 * Turns the words found in a level name into bits, which the header's questions then test, and
 * derives analytics names from the same words.
 */
#include "common/LevelKind.h"

namespace tv {
namespace {

bool Contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

void RemoveAll(std::string& text, std::string_view word) {
    // The word must not be empty, or the loop would never end.
    for (size_t at; (at = text.find(word)) != std::string::npos;) text.erase(at, word.size());
}

}  // namespace

// The tests are independent and case-sensitive, so one name can set several bits; "Image_" counts
// only at the start.
LevelKind::LevelKind(std::string_view name) {
    if (Contains(name, "Level")) bits_ |= kLevel;
    if (Contains(name, "Server")) bits_ |= kServer;
    if (Contains(name, "Event")) bits_ |= kEvent;
    if (Contains(name, "Story")) bits_ |= kStory;
    if (Contains(name, "Part")) bits_ |= kPart;
    if (Contains(name, "Custom")) bits_ |= kCustom;
    if (name.starts_with("Image_")) bits_ |= kImage;
}

std::string LevelKind::AnalyticsPrefix(std::string_view levelName) {
    return LevelKind(levelName).IsDownloaded() ? "Server_Level_" : "Level_";
}

std::string LevelKind::AnalyticsCore(std::string_view levelName) {
    std::string core(levelName);
    RemoveAll(core, "Level");
    RemoveAll(core, "Server");
    return core;
}

}  // namespace tv
