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
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/DataDirectory.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

std::string ErrnoText(int error) {
    return std::error_code(error, std::system_category()).message();
}

// A picture is larger than anything the game saves long before this.
constexpr std::size_t kMaxPictureBytes = 64u << 20;

bool IsPng(const std::string& bytes) {
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    return bytes.compare(0, sizeof kSignature - 1, kSignature) == 0;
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

// The album folder (a path of plain names inside the gallery), opened one folder at a time
// from the root, each through the one above, so nothing can swap a folder on the way between a
// check and its use. The gallery folder's own parts are the player's (a linked Pictures folder
// is fine); the album's folders must be real folders inside it, or a save could land anywhere.
int OpenAlbum(const std::string& gallery, const std::vector<std::string>& album, int& error,
              std::string& refused) {
    Descriptor at{open(gallery[0] == '/' ? "/" : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    for (size_t start = 0; at.fd >= 0 && start < gallery.size();) {
        const size_t slash = std::min(gallery.find('/', start), gallery.size());
        const std::string part = gallery.substr(start, slash - start);
        start = slash + 1;
        if (part.empty() || part == ".") continue;
        Descriptor next{OpenFolderIn(at.fd, part, true)};
        std::swap(at.fd, next.fd);
    }
    error = errno;
    for (const std::string& folder : album) {
        if (at.fd < 0) return -1;
        Descriptor next{OpenFolderIn(at.fd, folder, false)};
        error = errno;
        // O_DIRECTORY may answer a link with ENOTDIR: say what is in the album's place.
        struct stat there {};
        if (next.fd < 0 && fstatat(at.fd, folder.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISLNK(there.st_mode))
            error = ELOOP;
        if (next.fd < 0) refused = folder;
        std::swap(at.fd, next.fd);
    }
    const int fd = at.fd;
    at.fd = -1;
    return fd;
}

}  // namespace

DesktopGallery::DesktopGallery(std::string folder, MainThreadQueue& queue)
    : folder_(std::move(folder)), answers_(queue) {}

std::string DesktopGallery::UserPicturesFolder() {
    const char* pictures = std::getenv("XDG_PICTURES_DIR");
    // A relative path is passed over, so the folder does not depend on the directory the program
    // was started in.
    if (pictures && pictures[0] == '/') return pictures;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/Pictures";
    return "";
}

Result<std::string> DesktopGallery::ReadPicture(const std::string& filePath) {
    // The source is the game's own file in a folder others may write to: a link there is
    // not followed, and only a PNG is a picture.
    Result<std::string> bytes =
        RegularFile::Read(filePath, kMaxPictureBytes, RegularFile::Links::Refuse);
    if (!bytes) return Status::Fail(bytes.error());
    if (!IsPng(*bytes)) return Status::Fail("not a PNG picture");
    return bytes;
}

Result<std::string> DesktopGallery::WriteInto(std::string_view bytes,
                                              const std::vector<std::string>& album,
                                              const std::string& fileName) const {
    if (folder_.empty()) return Status::Fail("no gallery folder");
    bool plain = !album.empty() && DataDirectory::IsSafeFileName(fileName);
    for (const std::string& folder : album) plain = plain && DataDirectory::IsSafeFileName(folder);
    if (!plain) return Status::Fail("album and file name must each be one plain name");
    fs::path albumDir = folder_;
    for (const std::string& folder : album) albumDir /= folder;
    int error = 0;
    std::string refused;
    Descriptor albumFd{OpenAlbum(folder_, album, error, refused)};
    if (albumFd.fd < 0)
        return Status::Fail(
            "cannot open the album " + albumDir.string() + ": " +
            (error == ELOOP ? refused + ": a symbolic link, not a folder" : ErrnoText(error)));
    // Through the atomic writer inside the album opened above: a save replaces the earlier copy
    // of the same picture whole, or leaves it as it was, and a link in its place is replaced,
    // never followed.
    const std::string target = (albumDir / fileName).string();
    if (Status written = AtomicFile::WriteIn(albumFd.fd, fileName, bytes, target); !written)
        return Status::Fail(written.error());
    return target;
}

Result<std::string> DesktopGallery::Save(const std::string& filePath, const std::string& album,
                                         const std::string& fileName) const {
    if (folder_.empty()) return Status::Fail("no gallery folder");
    if (!DataDirectory::IsSafeFileName(album) || !DataDirectory::IsSafeFileName(fileName))
        return Status::Fail("album and file name must each be one plain name");
    Result<std::string> bytes = ReadPicture(filePath);
    if (!bytes) return Status::Fail(bytes.error());
    return WriteInto(*bytes, {album}, fileName);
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
    // Failed saves are recorded too, with an empty savedPath.
    requests_.push_back({filePath, album, fileName, savedPath});
    if (done)
        answers_.Post(
            [ok = saved.ok(), savedPath, done = std::move(done)] { done(ok, savedPath); });
}

}  // namespace tv
