#include "platform/desktop/DesktopGallery.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/DataDirectory.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxNumbered = 1000;

std::string ErrnoText(int error = errno) {
    return std::error_code(error, std::system_category()).message();
}

// "name.png", then "name (2).png", "name (3).png", ...
std::string Numbered(const std::string& fileName, int number) {
    if (number == 1) return fileName;
    const size_t dot = fileName.rfind('.');
    const bool hasExtension = dot != std::string::npos && dot > 0;
    const std::string stem = hasExtension ? fileName.substr(0, dot) : fileName;
    const std::string extension = hasExtension ? fileName.substr(dot) : "";
    return stem + " (" + std::to_string(number) + ")" + extension;
}

// A picture is larger than anything the game saves long before this.
constexpr std::size_t kMaxPictureBytes = 64u << 20;

bool IsPng(const std::string& bytes) {
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    return bytes.compare(0, sizeof kSignature - 1, kSignature) == 0;
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Closes the descriptor however the save ends.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

// Opens the folder `name` inside `parent`, making it first when missing. With
// `followLink` false a link in its place is refused (ELOOP), not followed.
int OpenFolderIn(int parent, const std::string& name, bool followLink) {
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
    int fd = openat(parent, name.c_str(), flags);
    if (fd < 0 && errno == ENOENT) {
        if (mkdirat(parent, name.c_str(), 0777) != 0 && errno != EEXIST) return -1;
        fd = openat(parent, name.c_str(), flags);
    }
    return fd;
}

// The album folder, opened one folder at a time from the root, each through the one above,
// so nothing can swap a folder on the way between a check and its use. The gallery folder's
// own parts are the player's (a linked Pictures folder is fine); the album must be a real
// folder inside it, or a save could land anywhere.
int OpenAlbum(const std::string& gallery, const std::string& album, int& error) {
    Descriptor at{open(gallery[0] == '/' ? "/" : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    for (size_t start = 0; at.fd >= 0 && start < gallery.size();) {
        const size_t slash = std::min(gallery.find('/', start), gallery.size());
        const std::string part = gallery.substr(start, slash - start);
        start = slash + 1;
        if (part.empty() || part == ".") continue;
        Descriptor next{OpenFolderIn(at.fd, part, true)};
        std::swap(at.fd, next.fd);
    }
    const int fd = at.fd < 0 ? -1 : OpenFolderIn(at.fd, album, false);
    error = errno;
    // O_DIRECTORY may answer a link with ENOTDIR: say what is in the album's place.
    struct stat there {};
    if (fd < 0 && at.fd >= 0 && fstatat(at.fd, album.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(there.st_mode))
        error = ELOOP;
    return fd;
}

enum class Made { Created, Taken, Failed };

// Creates `name` in the album only when nothing is there (O_EXCL, which also takes a link as
// there), so a file that appeared meanwhile is kept and the caller tries the next name.
Made CreateWith(int album, const std::string& name, const std::string& bytes, std::string& error) {
    const int fd =
        openat(album, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        if (errno == EEXIST) return Made::Taken;
        error = ErrnoText();
        return Made::Failed;
    }
    const bool written = WriteAll(fd, bytes);
    if (!written) error = ErrnoText();
    const bool closed = close(fd) == 0;
    if (written && closed) return Made::Created;
    if (written) error = "cannot close the copy";
    unlinkat(album, name.c_str(), 0);  // a copy cut short is no picture
    return Made::Failed;
}

}  // namespace

DesktopGallery::DesktopGallery(std::string folder, MainThreadQueue& queue)
    : folder_(std::move(folder)), answers_(queue) {}

std::string DesktopGallery::UserPicturesFolder() {
    const char* pictures = std::getenv("XDG_PICTURES_DIR");
    if (pictures && pictures[0] == '/') return pictures;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/Pictures";
    return "";
}

Result<std::string> DesktopGallery::Save(const std::string& filePath, const std::string& album,
                                         const std::string& fileName) const {
    if (folder_.empty()) return Status::Fail("no gallery folder");
    if (!DataDirectory::IsSafeFileName(album) || !DataDirectory::IsSafeFileName(fileName))
        return Status::Fail("album and file name must each be one plain name");
    // The source is the game's own file in a folder others may write to: a link there is
    // not followed, and only a PNG is a picture.
    Result<std::string> bytes =
        RegularFile::Read(filePath, kMaxPictureBytes, RegularFile::Links::Refuse);
    if (!bytes) return Status::Fail(bytes.error());
    if (!IsPng(*bytes)) return Status::Fail("not a PNG picture");

    const fs::path albumDir = fs::path(folder_) / album;
    int error = 0;
    Descriptor albumFd{OpenAlbum(folder_, album, error)};
    if (albumFd.fd < 0)
        return Status::Fail("cannot open the album " + albumDir.string() + ": " +
                            (error == ELOOP ? "a symbolic link, not a folder" : ErrnoText(error)));
    for (int number = 1; number <= kMaxNumbered; ++number) {
        const std::string name = Numbered(fileName, number);
        const std::string target = (albumDir / name).string();
        std::string why;
        const Made made = CreateWith(albumFd.fd, name, *bytes, why);
        if (made == Made::Created) return target;
        if (made == Made::Failed) return Status::Fail(target + ": " + why);
    }
    return Status::Fail("every numbered name for " + fileName + " is taken");
}

void DesktopGallery::SaveToAlbum(
    const std::string& filePath, const std::string& album, const std::string& fileName,
    std::function<void(bool saved, const std::string& savedPath)> done) {
    Result<std::string> saved = Save(filePath, album, fileName);
    const std::string savedPath = saved ? saved.value() : "";
    if (saved) {
        Log::Info("Gallery: saved " + filePath + " as " + savedPath);
    } else {
        Log::Warning("Gallery: " + filePath + " not saved to album \"" + album +
                     "\": " + saved.error());
    }
    requests_.push_back({filePath, album, fileName, savedPath});
    if (done)
        answers_.Post(
            [ok = saved.ok(), savedPath, done = std::move(done)] { done(ok, savedPath); });
}

}  // namespace tv
