// A store of a million cell keys (a fully filled board of 1024 x 1024) killed with SIGKILL by a
// real child process in the middle of the three things that touch all of them: the commit of
// the frame that filled the board (written over the frames after it), the load at launch, and
// the rebuild of the filled board (every cell key read back and written again unchanged, the
// level's percentage written over and over, frame after frame). Whatever the moment, the store
// opens cleanly afterwards and holds everything committed before: the filled board's frame
// whole or not at all, never a part, and never a later frame without it.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/PrefKeyBatch.h"
#include "platform/PreferenceStore.h"
#include "platform/ScratchDir.h"

namespace tv {
namespace {

constexpr int kSide = 1024;
constexpr size_t kKeys = size_t{kSide} * kSide;
const char* const kLevel = "Level77";

// The board's cell keys, <level>_<x>_<y>, in one buffer.
const PrefKeyBatch& CellKeys() {
    static const PrefKeyBatch keys = [] {
        PrefKeyBatch batch;
        batch.Reserve(kKeys, 16);
        std::string key;
        for (int x = 0; x < kSide; ++x)
            for (int y = 0; y < kSide; ++y) {
                key = kLevel;
                key += '_';
                key += std::to_string(x);
                key += '_';
                key += std::to_string(y);
                batch.Add(key);
            }
        return batch;
    }();
    return keys;
}

// What the child tells the parent, one byte each.
enum Report : char { kStarting = 's', kDone = 'd' };

void Tell(int fd, Report r) {
    if (write(fd, &r, 1) != 1) _exit(3);
}

// Waits for one report; 0 when the pipe closed first.
char Hear(int fd) {
    char r = 0;
    while (read(fd, &r, 1) < 0 && errno == EINTR) {
    }
    return r;
}

struct Killed {
    bool done = false;  // the child had finished its work when it was killed
    int ms = 0;         // from its start to the kill (or to its end, when that came first)
};

// Runs `work` in a child, which reports kStarting and then kDone once the work is over, and
// kills it `delayMs` after its start, or as soon as it is done if that comes first.
template <class Work>
Killed RunAndKill(int delayMs, Work work) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        work(fds[1]);
        Tell(fds[1], kDone);
        pause();  // the parent decides when this ends
        _exit(0);
    }
    close(fds[1]);
    EXPECT_EQ(Hear(fds[0]), kStarting);
    const auto start = std::chrono::steady_clock::now();
    pollfd waitForDone{fds[0], POLLIN, 0};
    while (poll(&waitForDone, 1, delayMs) < 0 && errno == EINTR) {
    }
    kill(child, SIGKILL);
    Killed result;
    result.ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count());
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own, status " << status;
    result.done = Hear(fds[0]) == kDone;
    close(fds[0]);
    return result;
}

// Kill points spread over a piece of work that takes about `ms`: at once, a third of the way,
// near its end, and after it.
std::vector<int> KillPoints(int ms) {
    return {1, ms / 3, ms * 9 / 10, ms * 3 / 2 + 50};
}

// Every cell key holds one value; returns it (0 when none was ever stored), or -1 when the keys
// disagree, which would be part of a frame.
int32_t BoardValue(const PreferenceStore& store) {
    const PrefKeyBatch& keys = CellKeys();
    const int32_t first = store.GetInt(keys[0]);
    for (size_t i = 1; i < keys.Size(); ++i)
        if (store.GetInt(keys[i]) != first) return -1;
    return first;
}

class MillionKeyKill : public ::testing::Test {
protected:
    // Opens the store after a kill: cleanly, nothing moved aside.
    void ExpectOpensCleanly(PreferenceStore& store) {
        LogCapture log;
        ASSERT_TRUE(store.Open(path).ok());
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << "the store did not open cleanly";
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos);
    }
    // A committed store of the filled board (every cell key holding `value`) and one other key.
    void CommitFilledBoard(int32_t value) {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(path).ok());
        store.SetInts(CellKeys(), value);
        store.SetString("Username", "Ada");
        store.CommitNow();
    }

    test::ScratchDir dir;
    const std::string path = dir.File("prefs.sqlite");
};

// The first round runs to its end and gives the time the work takes; the kill points of the
// rounds after it are spread over that time.
constexpr int kToTheEnd = 600000;

// The frame that fills the board is too big for one frame's end: it is written a slice per
// frame, and a small frame written after it waits behind it. A kill at any moment leaves the
// big frame whole or not at all, and the small frame never without the big one before it.
TEST_F(MillionKeyKill, DuringTheCommitTheFrameLandsWholeOrNotAtAll) {
    CommitFilledBoard(1);
    int32_t committed = 1;
    std::vector<int> delays = {kToTheEnd};
    int landed = 0, lost = 0;
    for (size_t round = 0; round < delays.size(); ++round) {
        SCOPED_TRACE(testing::Message() << "killed after " << delays[round] << " ms");
        const int32_t next = committed + 1;  // each round fills the board with the next value
        const Killed killed = RunAndKill(delays[round], [&](int fd) {
            PreferenceStore store;
            if (!store.Open(path).ok()) _exit(2);
            store.SetInts(CellKeys(), next);
            store.SetFloat("Level77_fillPercentage", 100.0f);
            Tell(fd, kStarting);
            store.EndFrame();
            store.SetInt("LaterFrame", next);
            // Frames go on until everything is in the file, as the game's do.
            while (store.PendingCount() != 0) store.EndFrame();
        });
        if (round == 0) {
            ASSERT_TRUE(killed.done) << "the commit did not finish";
            delays = KillPoints(killed.ms);
            delays.insert(delays.begin(), kToTheEnd);
        }
        PreferenceStore store;
        ExpectOpensCleanly(store);
        const int32_t value = BoardValue(store);
        ASSERT_TRUE(value == committed || value == next) << "the board holds part of a frame";
        const int32_t later = store.GetInt("LaterFrame");
        if (later == next) {
            EXPECT_EQ(value, next) << "a later frame landed before the board's";
        }
        if (killed.done) {
            EXPECT_EQ(value, next) << "a commit that finished was lost";
            EXPECT_EQ(later, next) << "the frame after it was lost";
        }
        EXPECT_EQ(store.GetString("Username"), "Ada");
        EXPECT_TRUE(store.HasKey("Level77_fillPercentage"));
        EXPECT_EQ(store.Size(), kKeys + 3);
        (value == next ? landed : lost) += 1;
        committed = value;
    }
    // Both outcomes were seen, so the kills did fall inside the commit and after it.
    EXPECT_GT(landed, 1);
    EXPECT_GT(lost, 0);
}

TEST_F(MillionKeyKill, DuringTheLoadNothingIsLost) {
    CommitFilledBoard(5);
    std::vector<int> delays = {kToTheEnd};
    for (size_t round = 0; round < delays.size(); ++round) {
        SCOPED_TRACE(testing::Message() << "killed after " << delays[round] << " ms");
        const Killed killed = RunAndKill(delays[round], [&](int fd) {
            Tell(fd, kStarting);
            PreferenceStore store;
            if (!store.Open(path).ok() || store.Size() != kKeys + 1) _exit(2);
        });
        if (round == 0) {
            ASSERT_TRUE(killed.done) << "the load did not finish";
            const std::vector<int> more = KillPoints(killed.ms);
            delays.insert(delays.end(), more.begin(), more.end());
        }
        PreferenceStore store;
        ExpectOpensCleanly(store);
        EXPECT_EQ(store.Size(), kKeys + 1);
        EXPECT_EQ(BoardValue(store), 5);
    }
}

TEST_F(MillionKeyKill, DuringTheRebuildOfTheFilledBoardNothingIsLost) {
    CommitFilledBoard(5);
    std::vector<int> delays = {kToTheEnd};
    for (size_t round = 0; round < delays.size(); ++round) {
        SCOPED_TRACE(testing::Message() << "killed after " << delays[round] << " ms");
        const Killed killed = RunAndKill(delays[round], [&](int fd) {
            Tell(fd, kStarting);
            PreferenceStore store;
            if (!store.Open(path).ok()) _exit(2);
            // Cells come back a batch a frame: each reads its key and stores its fill (the same
            // 5, so nothing is queued for it), and the level's percentage follows.
            const PrefKeyBatch& keys = CellKeys();
            for (size_t i = 0; i < keys.Size(); ++i) {
                if (store.GetInt(keys[i]) == 5) store.SetInt(keys[i], 5);
                if (i % 65536 == 65535) {
                    store.SetFloat("Level77_fillPercentage", float(i + 1) * 100.0f / kKeys);
                    store.SetString("Level77_InProgress", "Yes");
                    store.EndFrame();
                }
            }
        });
        if (round == 0) {
            ASSERT_TRUE(killed.done) << "the rebuild did not finish";
            const std::vector<int> more = KillPoints(killed.ms);
            delays.insert(delays.end(), more.begin(), more.end());
        }
        PreferenceStore store;
        ExpectOpensCleanly(store);
        EXPECT_EQ(BoardValue(store), 5);
        EXPECT_EQ(store.GetString("Username"), "Ada");
        const float percent = store.GetFloat("Level77_fillPercentage");
        // The first round finished: from then on every kill leaves a percentage that one of the
        // rebuild's frames wrote whole.
        EXPECT_GT(percent, 0.0f);
        EXPECT_LE(percent, 100.0f);
        EXPECT_EQ(std::fmod(percent * kKeys / 100.0f, 65536.0f), 0.0f) << percent;
        EXPECT_EQ(store.GetString("Level77_InProgress"), "Yes");
        if (killed.done) {
            EXPECT_EQ(percent, 100.0f) << "the last frame of the rebuild was lost";
        }
    }
}

}  // namespace
}  // namespace tv
