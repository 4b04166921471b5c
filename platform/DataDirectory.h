#pragma once
// The game's private writable directory: thumbnails, custom art, the catalogue copy, downloaded
// pictures. Flat: files live directly in it, no subdirectories. Files are read and written
// whole; a write replaces the old file atomically (temporary file, fsync, rename, fsync of the
// directory), so a reader, or the next launch after a crash, sees either the old file or the new
// one, never a torn one. Failures come back as Status/Result and are logged; nothing throws.
// No operation follows a symbolic link under a file's name: to them it is no file (a write
// replaces the link itself, a delete removes it).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"
#include "platform/services/CloudFileStore.h"

namespace tv {

class DataDirectory {
public:
    // Opens `directory`, creating it (and missing parents) when absent. Fails when it cannot be
    // created or is not a directory, with the reason naming the path; unlike every other
    // failure here this one is not logged, since the caller reports it.
    static Result<DataDirectory> Open(const std::string& directory);
    // $XDG_DATA_HOME/tilvane when XDG_DATA_HOME is an absolute path, else
    // $HOME/.local/share/tilvane. Not created here; Open does that.
    static std::string DefaultLocation();

    // The directory's path, without a trailing "/".
    const std::string& Directory() const { return directory_; }

    // Directory() + "/" + fileName. Names come from level names, and those can be downloaded,
    // so a name that could leave the directory (contains "/", is "." or "..", is empty or holds
    // a NUL) is refused: the refusal is logged and the result is "", which every file operation
    // below rejects.
    std::string Path(std::string_view fileName) const;
    static bool IsSafeFileName(std::string_view fileName);

    // The operations take full paths (usually made by Path()).
    bool FileExists(const std::string& path) const;  // a regular file (not a folder or link)
    // What tells one version of a file from another: any write (atomic writes replace the
    // file) changes it. `present` is false when no regular file is there.
    struct Stamp {
        bool present = false;
        std::int64_t size = 0, modifiedNs = 0;
        std::uint64_t inode = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp StampOf(const std::string& path) const;

    // The most a read brings, by the file's kind: what a download of that kind may bring, since
    // every file here either came from one or is a capture of the game's own, smaller than a
    // downloaded picture may be.
    static constexpr std::int64_t kCatalogueMaxBytes = CloudFileStore::kCatalogueMaxBytes;
    static constexpr std::int64_t kPictureMaxBytes = CloudFileStore::kPictureMaxBytes;
    // The whole file, or a refusal (logged) when it is over maxBytes: a planted or damaged file
    // of any size then costs nothing, where reading it whole would end the program.
    Result<std::vector<uint8_t>> ReadAllBytes(const std::string& path,
                                              std::int64_t maxBytes = kPictureMaxBytes) const;
    // The first `count` bytes (fewer when the file is shorter): what a header check needs, for
    // the price of one small read however large the file is.
    Result<std::vector<uint8_t>> ReadHead(const std::string& path, std::size_t count) const;
    Status WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes) const;
    Status WriteAllBytes(const std::string& path, std::string_view bytes) const;
    // Deleting a file that is not there succeeds: the file is gone either way.
    Status Delete(const std::string& path) const;

private:
    explicit DataDirectory(std::string directory) : directory_(std::move(directory)) {}
    std::string directory_;
};

}  // namespace tv
