/*
 * Collects level entries and writes them as a JSON array. Add does the ordering and the duplicate
 * check, so ToJson only walks the list, and Write passes that text to the atomic file writer. The
 * number taken from the name serves for sorting and is not written out.
 */
#include "tools/levelpng/LevelIndex.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/AtomicFile.h"
#include "tools/levelpng/NameNumber.h"

namespace tv {

std::optional<int> LevelIndex::NumberOf(std::string_view name) {
    return NameNumber("Level", name);
}

Status LevelIndex::Add(const LevelSource& level) {
    const auto number = NumberOf(level.name);
    if (!number) return Status::Fail(level.name + ": a level must be named Level<number>");
    // One search serves both checks: it finds the first entry whose number is not below the new
    // one. With 2 and 10 listed, 7 stops at 10 and is inserted before it, while a second 10 stops
    // at its equal and is refused.
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), *number,
                                     [](const Entry& e, int n) { return e.number < n; });
    if (at != entries_.end() && at->number == *number)
        return Status::Fail(level.name + ": listed twice");
    entries_.insert(at, Entry{*number, level.name, level.title, level.theme, level.width,
                              level.height, level.colors, level.startAnim});
    return Status::Ok();
}

std::string LevelIndex::ToJson() const {
    // The ordered type keeps the keys in the order written below, where the plain one would sort
    // them. Starting from array() makes an empty index come out as [] and not null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Entry& e : entries_) {
        list.push_back({{"name", e.name},
                        {"title", e.title},
                        {"theme", e.theme},
                        {"width", e.width},
                        {"height", e.height},
                        {"colors", e.colors},
                        {"startAnim", e.startAnim}});
    }
    return list.dump(2) + "\n";
}

Status LevelIndex::Write(const std::string& path) const {
    if (Status written = AtomicFile::Write(path, ToJson()); !written)
        return Status::Fail(path + ": cannot write the level index: " + written.error());
    return Status::Ok();
}

}  // namespace tv
