#include "platform/DataDirectory.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/AtomicFile.h"
#include "platform/Log.h"

namespace tv {
namespace {

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// Builds the reason without logging it, which is what Open needs; Failed adds the log line for
// operations on a running program.
Status Refused(const std::string& what, const std::string& path, int error) {
    return Status::Fail(what + " " + path + ": " + ErrnoText(error));
}

Status Failed(const std::string& what, const std::string& path, int error) {
    Status failed = Refused(what, path, error);
    Log::Error("DataDirectory: " + failed.error());
    return failed;
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// mkdir -p: each missing component is created in turn.
bool MakeDirectories(const std::string& dir, int& error) {
    // Starting at 1 skips the leading slash, which would give an empty name. "/a/b" makes "/a" at
    // position 2 and "/a/b" at position 4, the end.
    for (size_t pos = 1; pos <= dir.size(); ++pos) {
        if (pos != dir.size() && dir[pos] != '/') continue;
        const std::string part = dir.substr(0, pos);
        // EEXIST is also what mkdir reports when a plain file has the name, so Open still has to
        // check that the result is a folder.
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = errno;
            return false;
        }
    }
    return true;
}

// A crash between creating and renaming a temporary file leaves it behind; nothing else will
// ever look at it, so it is removed the next time the directory is opened.
void RemoveStaleTempFiles(const std::string& dir) {
    DIR* d = opendir(dir.c_str());
    // Cleaning up is optional, so a folder that cannot be listed does not stop Open.
    if (!d) return;
    int removed = 0;
    while (dirent* entry = readdir(d)) {
        const std::string_view name = entry->d_name;
        if (!AtomicFile::IsTemporaryName(name)) continue;
        // Only regular files: a folder or a link with such a name is not one of ours.
        struct stat st {};
        const std::string path = dir + "/" + std::string(name);
        // lstat looks at the link itself, where stat would report the file it points to.
        if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            removed += unlink(path.c_str()) == 0;
    }
    closedir(d);
    if (removed > 0)
        Log::Info("DataDirectory: removed " + std::to_string(removed) + " unfinished write(s)");
}

// Opens a file of the data directory for reading and checks that it is a regular file, with
// `st` filled in. O_NONBLOCK: a FIFO planted under a thumbnail's name must not stop the game;
// the file check then refuses it. O_NOFOLLOW: nor may a link there read another file.
Result<int> OpenRegularFile(const std::string& path, struct stat& st) {
    if (path.empty()) return Result<int>::Fail("empty path");
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        std::string reason = "cannot read " + path + ": " +
                             (errno == ELOOP ? "a symbolic link, not a file" : ErrnoText(errno));
        Log::Warning("DataDirectory: " + reason);
        return Result<int>::Fail(std::move(reason));
    }
    if (fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
        close(fd);
        Log::Warning("DataDirectory: not a file: " + path);
        return Result<int>::Fail("not a regular file: " + path);
    }
    return fd;
}

// A read(2) of `fd` failed with `error`: the file is closed and the failure logged.
Result<std::vector<uint8_t>> ReadFailed(int fd, const std::string& path, int error) {
    close(fd);
    std::string reason = "cannot read " + path + ": " + ErrnoText(error);
    Log::Warning("DataDirectory: " + reason);
    return Result<std::vector<uint8_t>>::Fail(std::move(reason));
}

}  // namespace

Result<DataDirectory> DataDirectory::Open(const std::string& directory) {
    std::string dir = directory;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    // Failures are not logged here: without its data directory the program cannot start, and
    // says so once, with the reason, on its way out.
    if (dir.empty()) return Result<DataDirectory>::Fail("no data directory location");
    int error = 0;
    if (!MakeDirectories(dir, error)) return Refused("cannot create", dir, error);
    struct stat st {};
    // stat follows links, so the data directory may itself be a link to a folder.
    if (stat(dir.c_str(), &st) != 0) return Refused("cannot open", dir, errno);
    if (!S_ISDIR(st.st_mode)) return Refused("cannot use", dir, ENOTDIR);
    RemoveStaleTempFiles(dir);
    return DataDirectory(std::move(dir));
}

// Tries the XDG variable, then HOME, then the user's entry in the password database. The empty
// string returned when all three fail makes Open report that there is no location.
std::string DataDirectory::DefaultLocation() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over, because it would depend on the folder the program was
    // started from.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/tilvane";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/tilvane";
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] != '\0')
        return std::string(pw->pw_dir) + "/.local/share/tilvane";
    return "";
}

// A zero byte is refused because system calls stop reading there: a name of "a", zero, "b" would
// open "a".
bool DataDirectory::IsSafeFileName(std::string_view fileName) {
    return !fileName.empty() && fileName != "." && fileName != ".." &&
           fileName.find('/') == std::string_view::npos &&
           fileName.find('\0') == std::string_view::npos;
}

std::string DataDirectory::Path(std::string_view fileName) const {
    if (!IsSafeFileName(fileName)) {
        Log::Warning("DataDirectory: refused file name \"" + std::string(fileName) + "\"");
        return "";
    }
    return directory_ + "/" + std::string(fileName);
}

// lstat, not stat: a link under a file's name is not that file.
bool DataDirectory::FileExists(const std::string& path) const {
    struct stat st {};
    return !path.empty() && lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

DataDirectory::Stamp DataDirectory::StampOf(const std::string& path) const {
    struct stat st {};
    if (path.empty() || lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return {true, std::int64_t(st.st_size),
            std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            std::uint64_t(st.st_ino)};
}

Result<std::vector<uint8_t>> DataDirectory::ReadAllBytes(const std::string& path,
                                                         std::int64_t maxBytes) const {
    using R = Result<std::vector<uint8_t>>;
    struct stat st {};
    Result<int> opened = OpenRegularFile(path, st);
    if (!opened) return R::Fail(opened.error());
    const int fd = *opened;
    const auto overCap = [&](std::int64_t size) {
        close(fd);
        std::string reason = path + " is over the cap of " + std::to_string(maxBytes) +
                             " bytes for its kind (" + std::to_string(size) + " bytes)";
        Log::Warning("DataDirectory: not read: " + reason);
        return R::Fail(std::move(reason));
    };
    if (st.st_size > maxBytes) return overCap(st.st_size);
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        // A file that grows while it is read is held to the same cap.
        if (n > 0 && std::int64_t(bytes.size()) + n > maxBytes)
            return overCap(std::int64_t(bytes.size()) + n);
        if (n < 0) {
            if (errno == EINTR) continue;
            return ReadFailed(fd, path, errno);
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    close(fd);
    return bytes;
}

Result<std::vector<uint8_t>> DataDirectory::ReadHead(const std::string& path,
                                                     std::size_t count) const {
    struct stat st {};
    Result<int> opened = OpenRegularFile(path, st);
    if (!opened) return Result<std::vector<uint8_t>>::Fail(opened.error());
    const int fd = *opened;
    std::vector<uint8_t> bytes(count);
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = read(fd, bytes.data() + got, count - got);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return ReadFailed(fd, path, errno);
        }
        got += std::size_t(n);
    }
    close(fd);
    bytes.resize(got);
    return bytes;
}

Status DataDirectory::WriteAllBytes(const std::string& path,
                                    const std::vector<uint8_t>& bytes) const {
    // The view points at the vector's own bytes, so nothing is copied; the other overload does the
    // work.
    return WriteAllBytes(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

Status DataDirectory::WriteAllBytes(const std::string& path, std::string_view bytes) const {
    // A path such as "saves/" is not empty but has no name after its last slash.
    if (path.empty() || NameOf(path).empty()) {
        Log::Error("DataDirectory: cannot write to an empty file name");
        return Status::Fail("empty path");
    }
    Status written = AtomicFile::Write(path, bytes);
    // AtomicFile only returns its reason, so the failure is logged here.
    if (!written) Log::Error("DataDirectory: " + written.error());
    return written;
}

Status DataDirectory::Delete(const std::string& path) const {
    if (path.empty()) {
        Log::Error("DataDirectory: cannot delete an empty file name");
        return Status::Fail("empty path");
    }
    // A file that is already gone counts as deleted, so deleting twice succeeds.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return Failed("cannot delete", path, errno);
    return Status::Ok();
}

}  // namespace tv
