/*
 * Copies a picture into an album folder under the first free name and reports where it went. Save
 * checks the names, reads the source into memory, makes the folder and then tries numbered names
 * through CreateWith until one is created or a real error ends the search. SaveToAlbum does this
 * work before it returns, records the outcome and posts only the answer.
 */
#include "platform/desktop/DesktopGallery.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/DataDirectory.h"
#include "platform/Log.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

// The last number tried. Number 1 is the plain name, so the search ends at "name (1000).png".
constexpr int kMaxNumbered = 1000;

std::string ErrnoText() {
    return std::error_code(errno, std::system_category()).message();
}

// "name.png", then "name (2).png", "name (3).png", ...
std::string Numbered(const std::string& fileName, int number) {
    if (number == 1) return fileName;
    const size_t dot = fileName.rfind('.');
    // A dot at the very start is part of the name, not an extension: number 2 turns ".png" into
    // ".png (2)", while "a.tar.gz" becomes "a.tar (2).gz".
    const bool hasExtension = dot != std::string::npos && dot > 0;
    const std::string stem = hasExtension ? fileName.substr(0, dot) : fileName;
    const std::string extension = hasExtension ? fileName.substr(dot) : "";
    return stem + " (" + std::to_string(number) + ")" + extension;
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // One call may take fewer bytes than asked, so each round goes on from what is already
        // written.
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        // A signal arriving before anything was written is no failure; the same bytes are tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

enum class Made { Created, Taken, Failed };

// Creates `path` only when nothing is there (O_EXCL), so a file that appeared meanwhile is
// kept and the caller tries the next name.
Made CreateWith(const std::string& path, const std::string& bytes, std::string& error) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        // Taken is kept apart from other errors, because only it makes Save try another name.
        if (errno == EEXIST) return Made::Taken;
        error = ErrnoText();
        return Made::Failed;
    }
    const bool written = WriteAll(fd, bytes);
    // The text is taken before close, which can overwrite errno.
    if (!written) error = ErrnoText();
    const bool closed = close(fd) == 0;
    if (written && closed) return Made::Created;
    if (written) error = "cannot close the copy";
    unlink(path.c_str());  // a copy cut short is no picture
    return Made::Failed;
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

Result<std::string> DesktopGallery::Save(const std::string& filePath, const std::string& album,
                                         const std::string& fileName) const {
    if (folder_.empty()) return Status::Fail("no gallery folder");
    // This must come before the names are joined to the folder below, since a path such as "../x"
    // would lead out of it.
    if (!DataDirectory::IsSafeFileName(album) || !DataDirectory::IsSafeFileName(fileName))
        return Status::Fail("album and file name must each be one plain name");
    // With an error code passed in, the file system calls report through it instead of throwing.
    std::error_code error;
    if (!fs::is_regular_file(filePath, error)) return Status::Fail("no file " + filePath);
    std::ifstream in(filePath, std::ios::binary);
    if (!in) return Status::Fail("cannot read " + filePath);
    // Held whole, so that each name tried can be written from the same bytes without reading the
    // source again.
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (in.bad()) return Status::Fail("cannot read " + filePath);

    const fs::path albumDir = fs::path(folder_) / album;
    // A folder that already exists is not an error here, so later saves to the same album pass.
    fs::create_directories(albumDir, error);
    if (error) return Status::Fail("cannot make " + albumDir.string() + ": " + error.message());
    for (int number = 1; number <= kMaxNumbered; ++number) {
        const std::string target = (albumDir / Numbered(fileName, number)).string();
        std::string why;
        const Made made = CreateWith(target, bytes, why);
        if (made == Made::Created) return target;
        // Any failure other than a taken name ends the search at once, with the path and the
        // system's reason.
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
    // Failed saves are recorded too, with an empty savedPath.
    requests_.push_back({filePath, album, fileName, savedPath});
    if (done)
        answers_.Post(
            [ok = saved.ok(), savedPath, done = std::move(done)] { done(ok, savedPath); });
}

}  // namespace tv
