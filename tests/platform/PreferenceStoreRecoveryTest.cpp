// A store file that cannot be read is moved aside and replaced by an empty, working store.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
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
    for (int i = 0; i < 3000; ++i)
        store.SetString("Level" + std::to_string(i) + "_Completed", std::string(40, 'y'));
}

std::vector<std::string> AsideFiles(const ScratchDir& dir) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("prefs.sqlite.corrupt-", 0) == 0) found.push_back(entry.path().string());
    }
    return found;
}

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
    const bool wasFile = fs::is_regular_file(path);
    const std::string damaged = wasFile ? ScratchDir::Read(path) : "";

    LogCapture log;
    {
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
                   for (int i = 0; i < 8192; ++i) junk += static_cast<char>((i * 131 + 7) % 251);
                   ScratchDir::Write(path, junk);
               }},
        Damage{"TextFile",
               [](const std::string& path) { ScratchDir::Write(path, "Music=OFF\nSFX=ON\n"); }},
        Damage{"TruncatedToHalf",
               [](const std::string& path) {
                   MakeStore(path);
                   fs::resize_file(path, fs::file_size(path) / 2);
               }},
        Damage{"PagesOverwritten",
               [](const std::string& path) {
                   MakeStore(path);
                   std::string bytes = ScratchDir::Read(path);
                   for (size_t i = 4096; i < bytes.size(); i += 4096)
                       bytes.replace(i + 8, 64, std::string(64, '\x7f'));
                   ScratchDir::Write(path, bytes);
               }},
        Damage{"DirectoryInTheWay", [](const std::string& path) { fs::create_directory(path); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tv
