/*
 * Picks a clipboard helper from the session's environment and hands it one picture through a child
 * process. Find reads the display variables and searches PATH, and the Tool it returns is what
 * Copy runs. Copy joins the child's standard input to one end of a socket pair, writes the picture
 * into the other end, closes it so that the child sees the end of the data, and then waits for the
 * exit status.
 */
#include "platform/desktop/ClipboardImage.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace tv {

namespace {

// A variable set to an empty string counts as not set.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] != '\0';
}

std::string ErrorText(int error) {
    return std::strerror(error);
}

// Sends all of `bytes`; a helper that stops reading gives EPIPE here, not a SIGPIPE that would
// end the game (the picture goes over a socket for that reason: MSG_NOSIGNAL).
bool SendAll(int fd, std::string_view bytes) {
    // One send may take only part of the bytes, so the view shrinks by what went out. A send that
    // runs into the socket's time limit returns -1 and ends the loop as a failure.
    while (!bytes.empty()) {
        const ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The helper's exit status, waiting until `deadline`; it is killed when it takes longer.
Status WaitFor(pid_t pid, const std::string& name, std::chrono::steady_clock::time_point deadline) {
    int status = 0;
    for (;;) {
        // WNOHANG returns at once while the child still runs, which lets the loop check the
        // deadline about every 5 ms.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) return Status::Fail(name + ": " + ErrorText(errno));
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            // The killed child still has to be collected, or it would stay behind as a zombie.
            waitpid(pid, &status, 0);
            return Status::Fail(name + " did not finish in time");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return Status::Ok();
    // A helper ended by a signal has no exit status and is reported as -1.
    return Status::Fail(name + " ended with status " +
                        std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1));
}

}  // namespace

std::string ClipboardImage::FindOnPath(std::string_view name) {
    const char* path = std::getenv("PATH");
    // A slash in the name would let it point outside the folder being searched.
    if (!path || name.empty() || name.find('/') != std::string_view::npos) return "";
    std::string_view folders = path;
    while (!folders.empty()) {
        const size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        // With "/usr/bin:/bin" the first pass takes "/usr/bin" and leaves "/bin"; the second finds
        // no colon and leaves nothing, which ends the loop.
        folders = colon == std::string_view::npos ? "" : folders.substr(colon + 1);
        // A relative folder (or an empty one, the current folder) would run whatever lies
        // where the game happens to be started.
        if (folder.empty() || folder[0] != '/') continue;
        const std::string candidate = std::string(folder) + "/" + std::string(name);
        struct stat info {};
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return "";
}

std::optional<ClipboardImage::Tool> ClipboardImage::Find() {
    if (IsSet("WAYLAND_DISPLAY"))
        if (std::string program = FindOnPath("wl-copy"); !program.empty())
            return Tool{"wl-copy", program, {"--type", "image/png"}};
    // A Wayland session without wl-copy also gets here, so xclip can still serve it when DISPLAY
    // is set.
    if (IsSet("DISPLAY"))
        if (std::string program = FindOnPath("xclip"); !program.empty())
            return Tool{"xclip", program, {"-selection", "clipboard", "-t", "image/png", "-i"}};
    return std::nullopt;
}

Status ClipboardImage::Copy(const Tool& tool, std::string_view png,
                            std::chrono::milliseconds timeout) {
    int pair[2];
    // Close-on-exec keeps the child from inheriting the game's end, which would stop it from ever
    // seeing the end of the data. The copy made on standard input does not carry the flag.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return Status::Fail(tool.name + ": " + ErrorText(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pair[1], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    std::string argv0 = tool.name;
    argv.push_back(argv0.data());
    // posix_spawn wants mutable strings, so argv points into these copies, which must outlive the
    // call.
    std::vector<std::string> args = tool.args;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, tool.program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the game's copy of the child's end closed, sending fails once the helper is gone
    // instead of waiting on a socket nobody reads.
    close(pair[1]);
    if (spawned != 0) {
        close(pair[0]);
        return Status::Fail("cannot start " + tool.name + ": " + ErrorText(spawned));
    }
    // A helper that never reads must not hold the share (and the game's quit, which joins it)
    // for ever: sending gives up at the deadline too.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(timeout).count();
    // A timeout of 1500 ms is 1,500,000 microseconds, split into 1 second and 500,000
    // microseconds.
    const timeval limit{static_cast<time_t>(micros / 1000000),
                        static_cast<suseconds_t>(micros % 1000000)};
    setsockopt(pair[0], SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    const bool sent = SendAll(pair[0], png);
    shutdown(pair[0], SHUT_WR);
    close(pair[0]);
    // The wait also runs after a failed send, so the child is collected either way, and its own
    // failure is reported first.
    Status ended = WaitFor(pid, tool.name, deadline);
    if (!ended) return ended;
    if (!sent) return Status::Fail(tool.name + " did not take the whole picture");
    return Status::Ok();
}

}  // namespace tv
