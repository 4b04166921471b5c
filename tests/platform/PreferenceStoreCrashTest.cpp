// A real child process writes frames to the store until it is killed with SIGKILL; the store
// must then open cleanly with every reported frame present and no frame half there.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/ScratchDir.h"

namespace tv {
namespace {

std::string FrameKey(int32_t frame) {
    std::string key = "k";  // appended, not "k" + ..., which trips a false -Wrestrict in GCC 12
    key += std::to_string(frame);
    return key;
}

// Frame i writes k<i>, k<i>_b and last = i; a frame is reported on the pipe once committed.
[[noreturn]] void WriteFramesForever(const std::string& path, int reportFd) {
    PreferenceStore store;
    if (!store.Open(path).ok()) _exit(2);
    for (int32_t i = store.GetInt("last", -1) + 1;; ++i) {
        const std::string key = FrameKey(i);
        store.SetInt(key, i);
        store.SetString(key + "_b", std::string(static_cast<size_t>(i % 97), 'v'));
        store.SetInt("last", i);
        store.EndFrame();
        if (write(reportFd, &i, sizeof i) != sizeof i) _exit(3);
    }
}

// Reads frame numbers until `count` arrived after the first; returns the last one read, -1 on EOF.
int32_t ReadReports(int fd, int count) {
    int32_t last = -1;
    for (int n = 0; n < count;) {
        int32_t frame;
        const ssize_t got = read(fd, &frame, sizeof frame);
        if (got == static_cast<ssize_t>(sizeof frame)) {
            last = frame;
            ++n;
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    return last;
}

// Everything still in the pipe after the child died; returns the highest frame reported.
int32_t DrainReports(int fd, int32_t last) {
    int32_t frame;
    while (read(fd, &frame, sizeof frame) == static_cast<ssize_t>(sizeof frame)) last = frame;
    return last;
}

TEST(PreferenceStoreCrashTest, SigkillLosesAtMostTheFrameInFlight) {
    test::ScratchDir dir;
    const std::string path = dir.File("prefs.sqlite");
    int32_t reported = -1;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteFramesForever(path, fds[1]);
        }
        close(fds[1]);
        // Kill at a different point of the stream each round.
        const int32_t seen = ReadReports(fds[0], 150 + 70 * round);
        kill(child, SIGKILL);
        int wstatus = 0;
        waitpid(child, &wstatus, 0);
        ASSERT_TRUE(WIFSIGNALED(wstatus)) << "child stopped on its own, status " << wstatus;
        ASSERT_GT(seen, reported) << "child made no progress";
        reported = DrainReports(fds[0], seen);
        close(fds[0]);

        LogCapture log;
        PreferenceStore store;
        ASSERT_TRUE(store.Open(path).ok());
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << "store did not open cleanly";
        const int32_t last = store.GetInt("last", -1);
        // The frame being written when the kill came may or may not have landed, but nothing
        // reported as committed is missing.
        ASSERT_GE(last, reported);
        ASSERT_LE(last, reported + 1);
        for (int32_t i = 0; i <= last; ++i) {
            const std::string key = FrameKey(i);
            ASSERT_EQ(store.GetInt(key, -1), i) << key;
            ASSERT_EQ(store.GetString(key + "_b"), std::string(static_cast<size_t>(i % 97), 'v'));
        }
        EXPECT_FALSE(store.HasKey(FrameKey(last + 1)));
        EXPECT_EQ(store.Size(), 1u + 2u * static_cast<size_t>(last + 1));
        reported = last;
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos);
}

}  // namespace
}  // namespace tv
