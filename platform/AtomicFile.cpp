/*
 * Two routes share WriteTemporary: Write works on whole paths and finishes in Commit, while
 * WriteIn creates, renames and cleans up relative to an open folder descriptor. A writer that
 * fills its own file takes a name from TemporaryPathFor and calls Commit at the end. When a step
 * fails, errno is saved before close or unlink can overwrite it, so the reason names the first
 * error. The sync function and the name counter are shared between threads, and both are atomic.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace tv {
namespace {

// TemporaryName writes this marker and IsTemporaryName searches for it; leftovers carrying a
// different marker would not be recognised.
constexpr std::string_view kTempMarker = ".tmp-";

int SystemSync(int fd) {
    return fsync(fd);
}

std::atomic<AtomicFile::Sync> currentSync{&SystemSync};

// "a.png" gives ".", "/a.png" gives "/" and "d/a.png" gives "d".
std::string ParentOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// write may take fewer bytes than asked, so the loop advances by what was taken. On false, errno
// still holds the cause for the caller.
bool WriteFully(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

Status Failed(std::string_view what, const std::string& path, int error) {
    return Status::Fail(std::string(what) + " " + path + ": " + std::strerror(error));
}

// The process id separates running processes and the counter separates calls within one: "a.png"
// becomes ".a.png.tmp-42-0", then ".a.png.tmp-42-1".
std::string TemporaryName(const std::string& name) {
    static std::atomic<unsigned> counter{0};
    return "." + name + std::string(kTempMarker) + std::to_string(getpid()) + "-" +
           std::to_string(counter++);
}

// Creates `temp` (relative to the folder `at`, or a path with AT_FDCWD), fills and syncs it.
// On failure nothing is left behind. `shown` names the target in the reason.
Status WriteTemporary(int at, const std::string& temp, std::string_view bytes,
                      const std::string& shown) {
    // O_EXCL makes an existing file of this name an error, so another writer's temporary file is
    // never truncated.
    const int fd =
        openat(at, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return Failed("cannot write", shown, errno);
    bool ok = WriteFully(fd, bytes.data(), bytes.size());
    int error = ok ? 0 : errno;
    if (ok && currentSync.load()(fd) != 0) {
        error = errno;
        ok = false;
    }
    // close can report a late write error, so it counts as a failure too, unless an earlier error
    // is already held.
    if (close(fd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    if (!ok) {
        unlinkat(at, temp.c_str(), 0);
        return Failed("cannot write", shown, error);
    }
    return Status::Ok();
}

}  // namespace

AtomicFile::Sync AtomicFile::ReplaceSync(Sync replacement) {
    return currentSync.exchange(replacement ? replacement : &SystemSync);
}

std::string AtomicFile::TemporaryPathFor(const std::string& path) {
    return ParentOf(path) + "/" + TemporaryName(NameOf(path));
}

Status AtomicFile::Commit(const std::string& temp, const std::string& path) {
    if (rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(temp.c_str());
        return Failed("cannot replace", path, error);
    }
    // The rename is only durable once the folder's entry itself is on disk.
    const int dirFd = open(ParentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or synced does not fail the commit, since the new file is
    // already in place.
    if (dirFd >= 0) {
        currentSync.load()(dirFd);
        close(dirFd);
    }
    return Status::Ok();
}

Status AtomicFile::Write(const std::string& path, std::string_view bytes) {
    if (path.empty() || NameOf(path).empty())
        return Status::Fail("cannot write to an empty file name");
    const std::string temp = TemporaryPathFor(path);
    if (Status written = WriteTemporary(AT_FDCWD, temp, bytes, path); !written) return written;
    return Commit(temp, path);
}

Status AtomicFile::WriteIn(int folder, const std::string& name, std::string_view bytes,
                           const std::string& shown) {
    // A slash would let the name lead out of `folder`, and an absolute path would make openat
    // ignore the descriptor.
    if (name.empty() || name.find('/') != std::string::npos)
        return Status::Fail("cannot write " + shown + ": not a plain file name");
    const std::string temp = TemporaryName(name);
    if (Status written = WriteTemporary(folder, temp, bytes, shown); !written) return written;
    if (renameat(folder, temp.c_str(), folder, name.c_str()) != 0) {
        const int error = errno;
        unlinkat(folder, temp.c_str(), 0);
        return Failed("cannot replace", shown, error);
    }
    currentSync.load()(folder);
    return Status::Ok();
}

bool AtomicFile::IsTemporaryName(std::string_view name) {
    if (name.size() < 2 || name[0] != '.') return false;
    const size_t marker = name.rfind(kTempMarker);
    // At least one character must stand between the leading dot and the marker. The last marker
    // counts, so a target whose own name contains ".tmp-" is still recognised.
    if (marker == std::string_view::npos || marker < 2) return false;
    const std::string_view tail = name.substr(marker + kTempMarker.size());
    const size_t dash = tail.find('-');
    return dash != std::string_view::npos && AllDigits(tail.substr(0, dash)) &&
           AllDigits(tail.substr(dash + 1));
}

}  // namespace tv
