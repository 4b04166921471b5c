// A store file that cannot be opened for writing (a full disk, no permission, a read-only data
// folder) is the player's progress, not a damaged file: it stays where it is, what can be read
// of it is loaded, the game plays on in memory, and saving resumes once the disk allows it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/ScratchDir.h"
#include "support/ChildProcess.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using test::ChildChecks;
using test::ChildUser;
using test::InChild;
using test::ScratchDir;

// A file size limit in the child: past it, writes fail as they do on a full disk.
void LimitFileSize(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of ending the process
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

void LiftFileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

class PreferenceStoreAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(scratch_.Path().empty());
        // The unprivileged child must reach the folder; each test then takes away what it needs.
        fs::permissions(scratch_.Path(), fs::perms::all);
        fs::create_directory(dataDir_);
        fs::permissions(dataDir_, fs::perms::all);
    }
    void TearDown() override {
        fs::permissions(dataDir_, fs::perms::owner_all);  // so the scratch folder can go
    }

    // A cleanly closed store with the player's progress in it.
    void MakeStore() {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(path_).ok());
        store.SetString("Level3_Completed", "Yes");
        store.SetInt("Level4_12_7", 1);
        store.SetString("Music", "OFF");
        store.CommitNow();
    }

    // Every name in the data folder, to see that nothing was moved aside or left behind.
    std::string Listing() const {
        std::string names;
        for (const auto& entry : fs::directory_iterator(dataDir_))
            names += entry.path().filename().string() + " ";
        return names;
    }

    static void CheckProgress(const PreferenceStore& store, ChildChecks& checks) {
        checks.Expect(store.GetString("Level3_Completed") == "Yes", "completed level loaded");
        checks.Expect(store.GetInt("Level4_12_7") == 1, "filled cell loaded");
        checks.Expect(store.GetString("Music") == "OFF", "setting loaded");
    }

    ScratchDir scratch_;
    const std::string dataDir_ = scratch_.File("data");
    const std::string path_ = dataDir_ + "/prefs.sqlite";
};

TEST_F(PreferenceStoreAccessTest, ReadOnlyDataFolderShowsTheProgressAndPlaysOnInMemory) {
    MakeStore();
    const std::string bytes = ScratchDir::Read(path_);
    fs::permissions(dataDir_, fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    const std::string failures = InChild(ChildUser::Unprivileged, [this] {
        ChildChecks checks;
        LogCapture log;
        PreferenceStore store;
        checks.Expect(!store.Open(path_).ok(), "open reports that progress cannot be saved");
        checks.Expect(!store.IsPersistent(), "not persistent");
        CheckProgress(store, checks);
        checks.Expect(log.Count(LogLevel::Error) == 1, "one error line");
        checks.Expect(log.Contains("progress cannot be saved"), "the line says so");
        store.SetInt("Level4_13_7", 1);
        store.EndFrame();
        checks.Expect(store.GetInt("Level4_13_7") == 1, "play goes on in memory");
        return checks.Failures();
    });
    EXPECT_EQ(failures, "");
    EXPECT_TRUE(ScratchDir::Read(path_) == bytes) << "the store is untouched";
    EXPECT_EQ(Listing(), "prefs.sqlite ");
}

TEST_F(PreferenceStoreAccessTest, UnreadableStoreFileIsLeftInPlace) {
    MakeStore();
    const std::string bytes = ScratchDir::Read(path_);
    fs::permissions(path_, fs::perms::none);
    const std::string failures = InChild(ChildUser::Unprivileged, [this] {
        ChildChecks checks;
        LogCapture log;
        PreferenceStore store;
        checks.Expect(!store.Open(path_).ok(), "open fails");
        checks.Expect(store.Size() == 0, "nothing could be read");
        checks.Expect(!log.Contains("moved"), "nothing moved aside");
        store.SetString("Music", "ON");
        store.EndFrame();
        checks.Expect(store.GetString("Music") == "ON", "play goes on in memory");
        return checks.Failures();
    });
    EXPECT_EQ(failures, "");
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Listing(), "prefs.sqlite ");
    EXPECT_TRUE(ScratchDir::Read(path_) == bytes) << "the store is untouched";
}

// With the disk full at start, the store is read as it is and nothing is renamed or left half
// made; once the disk has room again, the same file opens with all the progress.
TEST_F(PreferenceStoreAccessTest, FullDiskAtStartKeepsTheStore) {
    MakeStore();
    const std::string failures = InChild(ChildUser::Same, [this] {
        ChildChecks checks;
        LimitFileSize(0);
        PreferenceStore store;
        checks.Expect(!store.Open(path_).ok(), "open reports that progress cannot be saved");
        CheckProgress(store, checks);
        return checks.Failures();
    });
    EXPECT_EQ(failures, "");
    EXPECT_EQ(Listing().find(".corrupt-"), std::string::npos) << Listing();

    PreferenceStore store;
    ASSERT_TRUE(store.Open(path_).ok());
    EXPECT_EQ(store.GetString("Level3_Completed"), "Yes");
}

TEST_F(PreferenceStoreAccessTest, FailedFirstOpenLeavesNoEmptyStoreBehind) {
    const std::string failures = InChild(ChildUser::Same, [this] {
        LimitFileSize(0);
        PreferenceStore store;
        (void)store.Open(path_);
        return std::string();
    });
    EXPECT_EQ(failures, "");
    EXPECT_EQ(Listing(), "") << "an empty prefs.sqlite would read as a store with no progress";
}

// The disk fills up during play: the frame's writes stay in memory and land once there is room.
TEST_F(PreferenceStoreAccessTest, DiskFullDuringPlayKeepsTheWritesUntilThereIsRoom) {
    const std::string failures = InChild(ChildUser::Same, [this] {
        ChildChecks checks;
        PreferenceStore store;
        auto now = PreferenceStore::SteadyClock::time_point{};
        store.SetClock([&now] { return now; });
        checks.Expect(store.Open(path_).ok(), "opens");
        store.SetInt("first", 1);
        store.EndFrame();
        LogCapture log;
        LimitFileSize(static_cast<rlim_t>(fs::file_size(path_ + "-wal")));
        for (int i = 0; i < 5000; ++i) store.SetInt("Level9_" + std::to_string(i) + "_0", 1);
        store.EndFrame();
        checks.Expect(store.PendingCount() == 5000, "the writes stay queued");
        checks.Expect(log.Contains("progress cannot be saved: the disk"),
                      "a sentence: " + (log.Lines().empty() ? std::string() : log.Lines()[0]));
        LiftFileSizeLimit();
        now += std::chrono::seconds(1);
        store.EndFrame();
        checks.Expect(store.PendingCount() == 0, "saved once there is room");
        return checks.Failures();
    });
    EXPECT_EQ(failures, "");
    PreferenceStore reopened;
    ASSERT_TRUE(reopened.Open(path_).ok());
    EXPECT_EQ(reopened.GetInt("Level9_4999_0"), 1);
    EXPECT_EQ(reopened.GetInt("first"), 1);
}

}  // namespace
}  // namespace tv
