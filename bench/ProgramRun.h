#pragma once
// The real program started as a child process and timed from its start until it writes a
// marker file (a script's dump at the moment it has done what is measured), then stopped.
// The start-up benchmarks measure the whole process this way: start-up, set-up and the first
// frames, as a player waits for them.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace tv::bench {

// Seconds from starting `args` (args[0] the program) to `marker` appearing. A program that ends
// before it (a script that failed) is reported under `who` and aborts the benchmark, rather than
// waiting forever. Its output goes to /dev/null, so printing costs it no pipe.
inline double SecondsUntilFile(std::vector<std::string> args, const std::string& marker,
                               const char* who) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) std::abort();
    while (!std::filesystem::exists(marker)) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "%s: the program ended before the marker (status %d)\n", who,
                         status);
            std::abort();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    posix_spawn_file_actions_destroy(&quiet);
    return seconds;
}

}  // namespace tv::bench
