// A frame too big for one frame's end (a big board filled at once) is written a slice per frame
// inside one transaction: the file shows none of it until the last slice commits, frames written
// meanwhile follow it in order with their own values, CommitNow() finishes it at once, and a
// slice that fails leaves the file as it was with the whole frame queued again.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/PrefKeyBatch.h"
#include "platform/PreferenceStore.h"
#include "platform/ScratchDir.h"

namespace tv {
namespace {

// Just over the size that is sliced.
constexpr int kSide = 260;
static_assert(size_t{kSide} * kSide > PreferenceStore::kSliceFrom);

std::string Cell(int x, int y) {
    return "Image_big_" + std::to_string(x) + "_" + std::to_string(y);
}
// Last in the file's key order, so its row is in the last slice.
const std::string kLastCell = Cell(99, 99);

class PreferenceStoreSliceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(store_.Open(path_).ok());
        // One look at the clock's worth of rows a frame: the slices can be counted.
        store_.SetSliceBudget(std::chrono::microseconds(0));
        store_.SetClock([this] { return now_; });
        store_.SetInt("Before", 1);
        store_.EndFrame();
    }

    // The frame that fills the board.
    void FillBoard() {
        PrefKeyBatch cells;
        for (int x = 0; x < kSide; ++x)
            for (int y = 0; y < kSide; ++y) cells.Add(Cell(x, y));
        store_.SetInts(cells, 5);
        store_.SetString("Image_big_InProgress", "Yes");
    }

    // What another connection sees in the file.
    std::optional<std::string> OnDisk(const std::string& key) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        std::optional<std::string> value;
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            value = text ? text : "";
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return value;
    }

    void ExecOnFile(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    test::ScratchDir dir_;
    const std::string path_ = dir_.File("prefs.sqlite");
    PreferenceStore::SteadyClock::time_point now_{};
    PreferenceStore store_;
};

TEST_F(PreferenceStoreSliceTest, ABigFrameLandsWholeAfterItsSlicesAndLaterFramesFollowIt) {
    FillBoard();
    const size_t frame = store_.PendingCount();
    store_.EndFrame();
    EXPECT_EQ(store_.PendingCount(), frame) << "the frame is not in the file yet";
    EXPECT_EQ(OnDisk(Cell(0, 0)), std::nullopt);
    // A later frame writes one of the big frame's keys again before its slice is written.
    store_.SetInt(kLastCell, 7);
    store_.SetInt("After", 1);
    store_.EndFrame();
    int ends = 2;
    bool sawTheBigFrameAlone = false;
    for (; store_.PendingCount() != 0 && ends < 1000; ++ends) {
        const bool big = OnDisk(Cell(0, 0)).has_value();
        const bool after = OnDisk("After").has_value();
        ASSERT_EQ(big, OnDisk(kLastCell).has_value()) << "part of the frame is in the file";
        ASSERT_TRUE(big || !after) << "a later frame landed before the big one";
        if (big && !after) {
            sawTheBigFrameAlone = true;
            EXPECT_EQ(OnDisk(kLastCell), "5") << "the big frame holds a later frame's value";
        }
        store_.EndFrame();
    }
    EXPECT_TRUE(sawTheBigFrameAlone);
    EXPECT_GT(ends, 10) << "the frame was not written in slices";
    EXPECT_EQ(OnDisk(kLastCell), "7");
    EXPECT_EQ(OnDisk("After"), "1");
    EXPECT_EQ(OnDisk("Image_big_InProgress"), "Yes");
    EXPECT_EQ(OnDisk("Before"), "1");
}

TEST_F(PreferenceStoreSliceTest, CommitNowWritesWhatIsLeftAtOnce) {
    FillBoard();
    store_.EndFrame();
    store_.SetInt("After", 1);
    store_.CommitNow();
    EXPECT_EQ(store_.PendingCount(), 0u);
    EXPECT_EQ(OnDisk(kLastCell), "5");
    EXPECT_EQ(OnDisk(Cell(0, 0)), "5");
    EXPECT_EQ(OnDisk("After"), "1");
}

TEST_F(PreferenceStoreSliceTest, AFailedSliceLeavesTheFileAsItWasAndTheFrameQueued) {
    // The last row is refused, as a disk that fills up during the last slice refuses it.
    ExecOnFile("CREATE TRIGGER full BEFORE INSERT ON prefs WHEN NEW.key = '" + kLastCell +
               "' BEGIN SELECT RAISE(ABORT, 'full'); END");
    FillBoard();
    const size_t frame = store_.PendingCount();
    LogCapture log;
    for (int ends = 0; !log.Contains("progress cannot be saved") && ends < 1000; ++ends)
        store_.EndFrame();
    ASSERT_TRUE(log.Contains("progress cannot be saved"));
    EXPECT_EQ(store_.PendingCount(), frame) << "the frame is queued again";
    EXPECT_EQ(OnDisk(Cell(0, 0)), std::nullopt) << "the slices before the failure were undone";
    EXPECT_FALSE(store_.IsPersistent());
    ExecOnFile("DROP TRIGGER full");
    now_ += std::chrono::seconds(1);  // the back-off is over
    for (int ends = 0; store_.PendingCount() != 0 && ends < 1000; ++ends) store_.EndFrame();
    EXPECT_EQ(store_.PendingCount(), 0u);
    EXPECT_TRUE(store_.IsPersistent());
    EXPECT_EQ(OnDisk(kLastCell), "5");
    EXPECT_EQ(OnDisk("Image_big_InProgress"), "Yes");
    EXPECT_TRUE(log.Contains("progress is saved again"));
}

}  // namespace
}  // namespace tv
