/*
 * Collects the downloadable levels and writes them out as JSON. Add checks a level's name, then
 * its size, then whether its number is taken, and a refused level leaves the entries as they were.
 * ToJson follows number order, whatever order the levels were added in, and Write saves that text.
 */
#include "tools/bucketgen/BucketCatalogue.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/AtomicFile.h"
#include "tools/levelpng/NameNumber.h"

namespace tv {

std::optional<int> BucketCatalogue::NumberOf(std::string_view name) {
    return NameNumber("ServerLevel", name);
}

Status BucketCatalogue::Add(const LevelSource& level) {
    const auto number = NumberOf(level.name);
    if (!number)
        return Status::Fail(level.name + ": a bucket level must be named ServerLevel<number>");
    if (level.width < kMinSide || level.height < kMinSide || level.width > kMaxSide ||
        level.height > kMaxSide)
        return Status::Fail(level.name + ": " + std::to_string(level.width) + " x " +
                            std::to_string(level.height) +
                            " pixels; a bucket level is 16 to 32 a side");
    // The first entry not below the new number serves as both duplicate test and insertion point:
    // with 1 and 3 held, 2 finds the 3 and goes in before it.
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), *number,
                                     [](const Entry& e, int n) { return e.number < n; });
    if (at != entries_.end() && at->number == *number)
        return Status::Fail(level.name + ": listed twice");
    entries_.insert(at, Entry{*number, level.name, level.theme, level.title});
    return Status::Ok();
}

std::string BucketCatalogue::ToJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Entry& e : entries_) {
        // ordered_json keeps keys as added; plain json would sort Category before Level.
        nlohmann::ordered_json entry = {{"Level", e.name}, {"Category", e.category}};
        if (!e.title.empty()) entry["Title"] = e.title;
        list.push_back(std::move(entry));
    }
    nlohmann::ordered_json root;
    root["levelsData"] = std::move(list);
    return root.dump(2) + "\n";
}

Status BucketCatalogue::Write(const std::string& path) const {
    if (Status written = AtomicFile::Write(path, ToJson()); !written)
        return Status::Fail(path + ": cannot write the catalogue: " + written.error());
    return Status::Ok();
}

}  // namespace tv
