// A store file that cannot be read is moved aside and replaced by an empty, working store.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/ScratchDir.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using test::ScratchDir;

// A store big enough to span many pages, closed cleanly.
void MakeStore(const std::string& path) {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path).ok());
    // Nothing calls EndFrame or CommitNow, so the rows reach the file when the store goes out of
    // scope. The values alone take 3000 * 40 = 120,000 bytes, which gives the damage functions
    // plenty of data past the start of the file to cut or overwrite.
    for (int i = 0; i < 3000; ++i)
        store.SetString("Level" + std::to_string(i) + "_Completed", std::string(40, 'y'));
}

std::vector<std::string> AsideFiles(const ScratchDir& dir) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start of the name, so this is
        // a prefix test. The fresh prefs.sqlite beside the moved file is not counted.
        if (name.rfind("prefs.sqlite.corrupt-", 0) == 0) found.push_back(entry.path().string());
    }
    return found;
}

// One way to spoil the store. The path does not exist yet when apply is called, so apply has to
// create whatever Open will find there. The name becomes the test's suffix and must be unique and
// made of characters gtest accepts.
struct Damage {
    const char* name;
    std::function<void(const std::string& path)> apply;
};

// Without this gtest prints the bytes, pointers and all, into every test's name.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class PreferenceStoreRecoveryTest : public ::testing::TestWithParam<Damage> {};

TEST_P(PreferenceStoreRecoveryTest, UnreadableFileIsMovedAsideAndStoreStartsEmpty) {
    ScratchDir dir;
    const std::string path = dir.File("prefs.sqlite");
    GetParam().apply(path);
    // A directory in the way has no bytes to compare, so this has to be noted before Open moves
    // the thing aside.
    const bool wasFile = fs::is_regular_file(path);
    const std::string damaged = wasFile ? ScratchDir::Read(path) : "";

    LogCapture log;
    {
        // The inner block closes this store before the folder is listed and the path is opened
        // again, so the value of Music below must have come from the file.
        PreferenceStore store;
        ASSERT_TRUE(store.Open(path).ok());
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.Size(), 0u);
        EXPECT_GE(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("prefs.sqlite.corrupt-"));
        store.SetString("Music", "OFF");
    }
    const auto aside = AsideFiles(dir);
    ASSERT_EQ(aside.size(), 1u);
    if (wasFile) {
        EXPECT_EQ(ScratchDir::Read(aside[0]), damaged) << "the bad bytes are kept";
    }

    // The replacement is a sound store.
    LogCapture reopenLog;
    // The second capture keeps the errors expected from the first open out of the count for this
    // one.
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path).ok());
    EXPECT_EQ(store.GetString("Music"), "OFF");
    EXPECT_EQ(reopenLog.Count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, PreferenceStoreRecoveryTest,
    ::testing::Values(
        Damage{"Garbage",
               [](const std::string& path) {
                   std::string junk;
                   // The bytes follow a fixed formula (7, 138, 18, ...), so each run meets the
                   // same junk. The first byte is already wrong for a SQLite header, which starts
                   // with the letter S.
                   for (int i = 0; i < 8192; ++i) junk += static_cast<char>((i * 131 + 7) % 251);
                   ScratchDir::Write(path, junk);
               }},
        Damage{"TextFile",
               [](const std::string& path) { ScratchDir::Write(path, "Music=OFF\nSFX=ON\n"); }},
        Damage{"TruncatedToHalf",
               [](const std::string& path) {
                   MakeStore(path);
                   // The header at the start survives the cut, but the pages in the second half
                   // are gone.
                   fs::resize_file(path, fs::file_size(path) / 2);
               }},
        Damage{"PagesOverwritten",
               [](const std::string& path) {
                   MakeStore(path);
                   std::string bytes = ScratchDir::Read(path);
                   // Starting at 4096 spares the first block and with it the SQLite header, so the
                   // file still looks like a database until its later pages are read.
                   for (size_t i = 4096; i < bytes.size(); i += 4096)
                       bytes.replace(i + 8, 64, std::string(64, '\x7f'));
                   ScratchDir::Write(path, bytes);
               }},
        Damage{"DirectoryInTheWay", [](const std::string& path) { fs::create_directory(path); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Files damaged inside in ways a plain read does not notice. What they held is read, the file
// is moved aside, and everything read plus every later write reaches a sound fresh store; the
// store whose table is an endless view is refused instead of read forever.
class DamagedInsideTest : public ::testing::TestWithParam<const char*> {};

// Key -> the dump's entry, to compare what two opens read.
std::map<std::string, std::string> Entries(const PreferenceStore& store) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : nlohmann::json::parse(store.DumpJson()))
        entries[entry["key"].get<std::string>()] = entry.dump();
    return entries;
}

TEST_P(DamagedInsideTest, WhatWasReadAndLaterWritesSurviveTheNextOpen) {
    ScratchDir dir;
    const std::string path = dir.File("prefs.sqlite");
    // Works on a copy, since opening moves the file away and the sample must stay for later runs.
    fs::copy_file(fs::path(TILVANE_SOURCE_DIR) / "tests/data/prefs" / GetParam(), path);
    std::map<std::string, std::string> read;
    {
        LogCapture log;
        PreferenceStore store;
        ASSERT_TRUE(store.Open(path).ok());
        read = Entries(store);
        EXPECT_TRUE(log.Contains("moved the damaged store"));
        // This key must not be among those read from the sample: it is erased only from the second
        // reading, so having it in the first would make the maps differ.
        store.SetInt("Level1_3_4", 5);
    }
    EXPECT_EQ(AsideFiles(dir).size(), 1u) << "the damaged bytes are kept for inspection";
    PreferenceStore reopened;
    ASSERT_TRUE(reopened.Open(path).ok());
    EXPECT_EQ(reopened.GetInt("Level1_3_4"), 5);
    std::map<std::string, std::string> now = Entries(reopened);
    now.erase("Level1_3_4");
    EXPECT_EQ(now, read) << "every value read at the first open is there, unchanged";
}

INSTANTIATE_TEST_SUITE_P(FoundByFuzzing, DamagedInsideTest,
                         ::testing::Values("overlapping-cells.sqlite", "keys-out-of-order.sqlite",
                                           "bad-page-1.sqlite", "bad-page-2.sqlite",
                                           "bad-page-3.sqlite", "prefs-is-an-endless-view.sqlite"),
                         [](const auto& info) {
                             // Gtest allows no dots or dashes in a test name, so bad-page-1.sqlite
                             // becomes bad_page_1.
                             std::string name = info.param;
                             name = name.substr(0, name.find('.'));
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace tv
