/*
 * Collects stories into a sorted list and turns it into JSON text, which goes to disk in one
 * AtomicFile write. Because Add keeps the order, the output does not depend on the order in which
 * stories were given.
 */
#include "tools/levelpng/StoryIndex.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/AtomicFile.h"

namespace tv {

Status StoryIndex::Add(const StorySource& story) {
    // The first entry not less than the new name is either its duplicate or the place where
    // inserting keeps the list sorted, so one search serves both.
    const auto at =
        std::lower_bound(entries_.begin(), entries_.end(), story.name,
                         [](const Entry& e, const std::string& n) { return e.name < n; });
    if (at != entries_.end() && at->name == story.name)
        return Status::Fail(story.name + ": listed twice");
    Entry entry{story.name, story.title, {}};
    for (const LevelSource& part : story.parts) entry.parts.push_back(part.name);
    entries_.insert(at, std::move(entry));
    return Status::Ok();
}

std::string StoryIndex::ToJson() const {
    // Starting from an explicit array makes an empty index print as [] rather than null;
    // ordered_json keeps the keys in the order written below.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Entry& e : entries_)
        list.push_back({{"name", e.name}, {"title", e.title}, {"parts", e.parts}});
    return list.dump(2) + "\n";
}

Status StoryIndex::Write(const std::string& path) const {
    if (Status written = AtomicFile::Write(path, ToJson()); !written)
        return Status::Fail(path + ": cannot write the story index: " + written.error());
    return Status::Ok();
}

}  // namespace tv
