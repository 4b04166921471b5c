#pragma once
// Runs a piece of a test in a child process: to change what only a process can change for itself
// (a file size limit, say) without touching the test process, or as the unprivileged user
// "nobody" when the tests run as root, since root reads and writes any file whatever its mode and
// a permission test would prove nothing (without root the child keeps the current user). The
// body's result string comes back to the parent, which makes its assertions there: gtest's in
// the child would be lost.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace tv::test {

inline constexpr uid_t kNobody = 65534;

inline bool RunningAsRoot() {
    return geteuid() == 0;
}

// Checks made in a child, reported to the parent as one string: "" when every check held.
class ChildChecks {
public:
    void Expect(bool held, const std::string& what) {
        if (!held) failures_ += what + "; ";
    }
    const std::string& Failures() const { return failures_; }

private:
    std::string failures_;
};

enum class ChildUser { Same, Unprivileged };

inline std::string InChild(ChildUser user, const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    const pid_t pid = fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        close(fds[0]);
        std::string out;
        if (user == ChildUser::Unprivileged && RunningAsRoot() &&
            (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
            out = "could not become nobody";
        else
            out = body();
        (void)!write(fds[1], out.data(), out.size());
        close(fds[1]);
        _exit(0);  // no atexit handlers or leak checks of the parent's state
    }
    close(fds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status)) return "child died: " + out;
    return out;
}

}  // namespace tv::test
