// The real program starting on a data directory that holds huge files where the catalogue, a
// thumbnail and a drawing belong (sparse, so they take no disk): each read is refused at its
// kind's cap with a log line, and the game starts and ends normally.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/PreferenceStore.h"
#include "platform/ScratchDir.h"
#include "support/ProgramRun.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using test::Outcome;
using test::ScratchDir;
using test::Tilvane;

TEST(HugeFilesStartTest, HugeFilesInTheDataDirectoryAreRefusedAndTheGameStarts) {
    ScratchDir dir;
    const std::string data = dir.File("data");
    fs::create_directory(data);
    {
        // Progress that makes the start read each file: a level in progress and one finished
        // (their thumbnails), a saved drawing (My Work), the kept catalogue (offline).
        PreferenceStore store;
        ASSERT_TRUE(store.Open(data + "/prefs.sqlite").ok());
        store.SetString("Level1_InProgress", "Yes");
        store.SetFloat("Level1_FillPercentage", 12);
        store.SetString("Level2_Completed", "Yes");
        store.SetInt("CustomID", 1);
        store.SetString("CustomArt_0_Completed", "Yes");
        store.CommitNow();
    }
    constexpr std::uintmax_t kHundredGigabytes = std::uintmax_t(100) << 30;
    for (const char* name : {"LevelsData.json", "Level1.png", "Level2.png", "CustomArt_0.png"}) {
        ScratchDir::Write(data + "/" + name, "");
        fs::resize_file(data + "/" + name, kHundredGigabytes);
    }
    ScratchDir::Write(dir.File("script.txt"),
                      "wait 2.5\n"
                      "expect screen Game\n"
                      "click MyWorkButton\n"
                      "click CompletedTab\n"
                      "frames 2\n"
                      "quit\n");
    const Outcome run = Tilvane(
        dir, {"--headless", "--offline", "--data-dir", data, "--script", dir.File("script.txt")},
        120);
    EXPECT_EQ(run.code, 0) << run.err.substr(0, 2000);
    const std::string log = ScratchDir::Read(data + "/tilvane.log");
    for (const char* name : {"LevelsData.json", "Level1.png", "CustomArt_0.png"})
        EXPECT_NE(log.find(std::string(name) + " is over the cap"), std::string::npos)
            << name << "\n"
            << log.substr(0, 3000);
    for (const char* name : {"LevelsData.json", "Level1.png", "Level2.png", "CustomArt_0.png"})
        EXPECT_EQ(fs::file_size(data + "/" + name), kHundredGigabytes) << "left as it was";
}

}  // namespace
}  // namespace tv
