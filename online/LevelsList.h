#pragma once
// The downloaded level catalogue, parsed: {"levelsData": [{"Level": ..., "Category": ...}]}.
// Members not listed are ignored and member names are case-sensitive.
//
// The text comes from the network, so the parse is strict about the shape and forgiving about
// single entries: a document that is not JSON, or has no "levelsData" array, is refused as a
// whole (the reader then makes no button); an entry that is not an object, lacks a string
// "Level", or whose name is unsafe or ends in "_Edit" (another level's thumbnail) is skipped
// with a log line and the others are kept.
#include <string>
#include <string_view>
#include <vector>

#include "online/LevelsData.h"
#include "platform/Result.h"

namespace tv {

struct LevelsList {
    // A name longer than this is no level name of ours; it would also make file names and
    // preference keys the file system or the store may refuse.
    static constexpr std::size_t kMaxLevelNameLength = 64;
    // A category or title is a short line on a tile and a page header.
    static constexpr std::size_t kMaxTextLength = 64;
    // A big catalogue's buttons wait on the shelf without parts or pictures (TileShelf), so the
    // menu's start and memory hold their targets at 10,000 levels (bench_catalogue); at 20,000
    // the start took 0.6 s and a reload 0.7 s, so the rest are skipped with one log line. The
    // file's 4 MB cap is not what limits: it holds about 18,000 entries of the longest name,
    // category and title allowed (230 bytes an entry) and about 60,000 ordinary ones.
    static constexpr std::size_t kMaxEntries = 10000;

    std::vector<LevelsData> levelsData;

    // `report`: log every skipped entry (the reader does; a check before storing does not,
    // so each skip is told once).
    static Result<LevelsList> Parse(std::string_view text, bool report = true);
    // Letters, digits and "_" only, "Server" inside, at most kMaxLevelNameLength characters:
    // such a name can never leave the data directory or pass for another kind of level.
    static bool IsSafeLevelName(std::string_view name);
    // At most kMaxTextLength bytes of UTF-8 text without control characters: it is shown as
    // plain text and never names a file.
    static bool IsSafeText(std::string_view text);
};

}  // namespace tv
