#pragma once
// The `tilvane` program run as a child process by the tests that drive it as a player or CI
// would: where it is, and one run with its exit code and what it printed.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ScratchDir.h"

namespace tv::test {

// The program sits in the build folder, one level above this test binary (<build>/tests).
inline std::string ProgramPath() {
    namespace fs = std::filesystem;
    return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tilvane").string();
}

inline std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct Outcome {
    int code = -1;
    std::string out, err;
};

// Runs `program` with `args`. With a time limit the run is under `timeout`: a program that
// blocks fails the test (code 124) instead of hanging it. Its output goes through files in
// `dir`.
inline Outcome Run(const ScratchDir& dir, const std::string& program,
                   const std::vector<std::string>& args, int timeLimit = 0) {
    // Appended piece by piece: GCC 12's release build misreads "literal" + string as overlapping.
    std::string cmd;
    if (timeLimit > 0) cmd.append("timeout ").append(std::to_string(timeLimit)).append(" ");
    cmd += Quote(program);
    for (const std::string& a : args) cmd.append(" ").append(Quote(a));
    cmd.append(" >").append(Quote(dir.File("stdout")));
    cmd.append(" 2>").append(Quote(dir.File("stderr")));
    int status = std::system(cmd.c_str());
    Outcome run;
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ScratchDir::Read(dir.File("stdout"));
    run.err = ScratchDir::Read(dir.File("stderr"));
    return run;
}

// The game itself (see Run).
inline Outcome Tilvane(const ScratchDir& dir, const std::vector<std::string>& args,
                       int timeLimit = 0) {
    return Run(dir, ProgramPath(), args, timeLimit);
}

}  // namespace tv::test
