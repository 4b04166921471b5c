// Another program holding the store file, through a real second SQLite connection: the store
// waits a bounded time for it, reads what it can, says when it could not read the file at all,
// reads it as soon as the lock goes, and then merges: this run's changes win, everything else
// comes from the file as the other program left it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/ScratchDir.h"

namespace tv {
namespace {

using test::ScratchDir;
using namespace std::chrono_literals;

// The other program: a connection that takes the file's lock and keeps it until Release().
class OtherProgram {
public:
    enum class Lock {
        Exclusive,  // no one else may read or write (exclusive locking mode)
        Writing,    // a write transaction left open: others may read what was committed
    };
    OtherProgram(const std::string& path, Lock lock) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
        if (lock == Lock::Exclusive) Exec("PRAGMA locking_mode = EXCLUSIVE");
        Exec("BEGIN IMMEDIATE");
    }
    ~OtherProgram() { Release(); }

    void Write(const std::string& key, const std::string& valueSql) {
        Exec(("INSERT INTO prefs (key, value) VALUES ('" + key + "', " + valueSql +
              ") ON CONFLICT (key) DO UPDATE SET value = excluded.value")
                 .c_str());
    }
    // Commits what it wrote and lets go of the file.
    void Release() {
        if (!db_) return;
        Exec("COMMIT");
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    void Exec(const char* sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, &error), SQLITE_OK)
            << sql << ": " << (error ? error : "");
        sqlite3_free(error);
    }
    sqlite3* db_ = nullptr;
};

class PreferenceStoreLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(path_).ok());
        store.SetInt("CustomID", 5);
        store.SetString("Level3_Completed", "Yes");
        store.SetString("Music", "OFF");
        store.CommitNow();
    }

    // The store as a later run finds the file, with a clock the test steps.
    void OpenLater(PreferenceStore& store) {
        store.SetClock([this] { return now_; });
        (void)store.Open(path_);
    }
    void AfterRetry(PreferenceStore& store) {
        now_ += 61s;  // past the longest back-off
        store.EndFrame();
    }

    // What a fresh run reads from the file.
    std::unique_ptr<PreferenceStore> Reopened() {
        auto store = std::make_unique<PreferenceStore>();
        EXPECT_TRUE(store->Open(path_).ok());
        return store;
    }

    ScratchDir dir_;
    const std::string path_ = dir_.File("prefs.sqlite");
    PreferenceStore::SteadyClock::time_point now_{};
};

// Locked out at start: nothing can be read, and the store says so. Once the lock goes the file
// is read without waiting for a write of this run, the other program's counter is the one the
// game sees, and this run's own change is written beside it.
TEST_F(PreferenceStoreLockTest, AStoreLockedAtStartIsReadOnceTheLockGoes) {
    for (bool changedInThisRun : {false, true}) {
        SCOPED_TRACE(changedInThisRun);
        OtherProgram other(path_, OtherProgram::Lock::Exclusive);
        other.Write("CustomID", "6");
        PreferenceStore store;
        LogCapture log;
        OpenLater(store);
        EXPECT_FALSE(store.IsLoaded());
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_EQ(store.Size(), 0u);
        EXPECT_TRUE(log.Contains("cannot be read")) << (log.Lines().empty() ? "" : log.Lines()[0]);
        if (changedInThisRun) store.SetInt("Level4_1_1", 5);
        AfterRetry(store);
        EXPECT_FALSE(store.IsLoaded()) << "still locked";

        other.Release();
        AfterRetry(store);
        EXPECT_TRUE(store.IsLoaded());
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.GetInt("CustomID"), 6);
        EXPECT_EQ(store.GetString("Level3_Completed"), "Yes");
        EXPECT_EQ(store.PendingCount(), 0u);
        store.CommitNow();
        std::unique_ptr<PreferenceStore> later = Reopened();
        EXPECT_EQ(later->GetInt("CustomID"), 6);
        EXPECT_EQ(later->GetString("Music"), "OFF");
        EXPECT_EQ(later->GetInt("Level4_1_1"), changedInThisRun ? 5 : 0);
    }
}

// The other program in the middle of a write: what was committed is read, and this run's
// saves wait. When they get through, what the other program wrote meanwhile is taken in instead
// of the values read before it wrote them, and only this run's changes are written.
TEST_F(PreferenceStoreLockTest, WhenTheStoreCanWriteAgainItMergesWhatTheOtherProgramWrote) {
    OtherProgram other(path_, OtherProgram::Lock::Writing);
    PreferenceStore store;
    OpenLater(store);
    EXPECT_TRUE(store.IsLoaded());
    EXPECT_EQ(store.GetInt("CustomID"), 5);
    store.SetString("Music", "ON");  // this run's changes
    store.SetInt("Level4_1_1", 5);
    store.EndFrame();
    EXPECT_FALSE(store.IsPersistent()) << "the other program holds the write lock";
    other.Write("CustomID", "7");
    other.Write("Music", "'OFF'");
    other.Write("Level8_Completed", "'Yes'");
    other.Release();

    AfterRetry(store);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("CustomID"), 7);
    EXPECT_EQ(store.GetString("Level8_Completed"), "Yes");
    EXPECT_EQ(store.GetString("Music"), "ON");
    store.CommitNow();
    std::unique_ptr<PreferenceStore> later = Reopened();
    EXPECT_EQ(later->GetInt("CustomID"), 7);
    EXPECT_EQ(later->GetString("Music"), "ON");
    EXPECT_EQ(later->GetInt("Level4_1_1"), 5);
    EXPECT_EQ(later->GetString("Level8_Completed"), "Yes");
}

// A lock that goes within the wait at start costs nothing: the store opens whole.
TEST_F(PreferenceStoreLockTest, ALockThatGoesWithinTheWaitAtStartIsWaitedFor) {
    auto other = std::make_unique<OtherProgram>(path_, OtherProgram::Lock::Exclusive);
    std::thread release([&other] {
        std::this_thread::sleep_for(300ms);
        other->Release();
    });
    PreferenceStore store;
    const bool opened = store.Open(path_).ok();
    release.join();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(store.IsLoaded());
    EXPECT_EQ(store.GetInt("CustomID"), 5);
}

}  // namespace
}  // namespace tv
