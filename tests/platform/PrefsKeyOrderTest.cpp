// The order a frame's rows are written in must be exactly the file's bytewise key order, or the
// commit of a big board falls back to scattered inserts (and a key compared wrongly would be
// written out of turn). Checked against std::string's own order on keys chosen to break the
// shortcuts the sort takes: a shared prefix, keys that begin other keys, keys that agree on
// their first dozen bytes after the prefix, bytes above 0x7f and NUL bytes.
#include "platform/PrefsKeyOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/PrefsTable.h"

namespace tv {
namespace {

std::vector<std::string> SortedByTable(const std::vector<std::string>& keys) {
    PrefsTable table;
    std::vector<PrefsTable::Ref> refs;
    for (const std::string& key : keys) {
        table.Add(key, PrefValue::Int(1));
        refs.push_back(table.Find(key));
    }
    std::vector<std::string> out;
    for (const PrefsTable::Ref ref : PrefsKeyOrder::Sort(table, refs))
        out.emplace_back(table.Key(ref));
    return out;
}

std::string Cell(int x, int y) {
    return "Image_big_" + std::to_string(x) + "_" + std::to_string(y);
}

TEST(PrefsKeyOrder, SortsBytewiseWhateverTheKeys) {
    using namespace std::string_literals;
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"only"},
        {""s, "a", "\0"s, "\0\0"s, "a\0"s, "a\0b"s, "ab"},
        // Cell keys in fill order: "L_0_9" sorts after "L_0_10".
        {Cell(0, 9), Cell(0, 10), Cell(0, 1), Cell(10, 0), Cell(1, 0), Cell(0, 100)},
        // Equal on the 12 bytes after the shared prefix, different after them.
        {"P_abcdefghijkl2", "P_abcdefghijkl1", "P_abcdefghijkl", "P_abcdefghijk",
         "P_abcdefghijkl10"},
        // Bytes at and above 0x80 sort after ASCII, as unsigned bytes.
        {"k\x7f", "k\x80", "k\xff", "k~", "k\x01", "K"},
        // No shared prefix at all.
        {"Username", "Music", "Level12_InProgress", "Level12_3_4", "FTGP", "_0_0"},
        // One key the prefix of all the others.
        {"Level7_10_1", "Level7_1", "Level7_", "Level7"},
    };
    for (const auto& keys : cases) {
        std::vector<std::string> expected = keys;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(SortedByTable(keys), expected);
    }
}

TEST(PrefsKeyOrder, SortsAShuffledBoardOfCellKeys) {
    std::vector<std::string> keys;
    for (int x = 0; x < 130; ++x)
        for (int y = 0; y < 130; ++y) keys.push_back(Cell(x, y));
    std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
    keys.push_back("Image_big_InProgress");
    keys.push_back("Image_big_fillPercentage");
    std::vector<std::string> expected = keys;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(SortedByTable(keys), expected);
}

}  // namespace
}  // namespace tv
