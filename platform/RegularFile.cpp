#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tv {
namespace {

std::string Limit(std::size_t bytes) {
    constexpr std::size_t kMiB = 1024 * 1024;
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + " bytes";
}

// Closes the descriptor however the read ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

constexpr const char* kLink = "a symbolic link, not a regular file";

Status CheckKind(mode_t mode) {
    if (S_ISREG(mode)) return Status::Ok();
    if (S_ISLNK(mode)) return Status::Fail(kLink);
    if (S_ISDIR(mode)) return Status::Fail("a directory, not a file");
    if (S_ISFIFO(mode)) return Status::Fail("a named pipe, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return Status::Fail("a device, not a regular file");
    if (S_ISSOCK(mode)) return Status::Fail("a socket, not a regular file");
    return Status::Fail("not a regular file");
}

}  // namespace

Result<std::string> RegularFile::Read(const std::string& path, std::size_t maxBytes, Links links) {
    using R = Result<std::string>;
    const bool follow = links == Links::Follow;
    // Looking first means a device or pipe is never even opened (opening some has effects).
    struct stat before {};
    if ((follow ? stat(path.c_str(), &before) : lstat(path.c_str(), &before)) != 0)
        return R::Fail(std::strerror(errno));
    if (Status kind = CheckKind(before.st_mode); !kind) return R::Fail(kind.error());
    // Non-blocking, and looked at again once open: if the name was swapped for a pipe in
    // between, the open returns at once and the second look refuses it (and a link swapped in
    // is refused by the open itself).
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW);
    Descriptor file{open(path.c_str(), flags)};
    if (file.fd < 0) return R::Fail(!follow && errno == ELOOP ? kLink : std::strerror(errno));
    struct stat opened {};
    if (fstat(file.fd, &opened) != 0) return R::Fail(std::strerror(errno));
    if (Status kind = CheckKind(opened.st_mode); !kind) return R::Fail(kind.error());
    if (static_cast<unsigned long long>(opened.st_size) > maxBytes)
        return R::Fail("larger than " + Limit(maxBytes));
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(opened.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t n = read(file.fd, chunk, sizeof chunk);
        if (n == 0) return bytes;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return R::Fail(std::strerror(errno));
        // The file may grow while it is read.
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes)
            return R::Fail("larger than " + Limit(maxBytes));
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
}

}  // namespace tv
