/*
 * Encodes every picture into a hidden sibling folder, then swaps that folder in with two renames.
 * A failure while encoding or writing returns before the swap, so the current folder is still
 * untouched.
 */
#include "tools/bucketgen/PictureFolder.h"

#include <fstream>

#include "tools/levelpng/PngWriter.h"

namespace tv {

namespace fs = std::filesystem;

Status PictureFolder::Replace(const fs::path& dir, const std::vector<LevelSource>& pictures) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "." + a temporary.
    const auto Hidden = [&dir](const char* suffix) {
        std::string name(".");
        name += dir.filename().string();
        name += suffix;
        return dir.parent_path() / name;
    };
    const fs::path fresh = Hidden(".new");
    const fs::path old = Hidden(".old");
    std::error_code error;
    fs::remove_all(fresh, error);
    fs::remove_all(old, error);
    // Also false when the folder already exists, so a leftover that could not be removed stops the
    // run instead of mixing into the new set.
    if (!fs::create_directories(fresh, error))
        return Status::Fail(fresh.string() + ": cannot create the folder: " + error.message());
    for (const LevelSource& picture : pictures) {
        const auto bytes = PngWriter::Encode(picture);
        const fs::path path = fresh / (picture.name + ".png");
        if (!bytes) return Status::Fail(path.string() + ": " + bytes.error());
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.value().data(), static_cast<std::streamsize>(bytes.value().size()));
        // Flushing brings out a failed open or write here, ahead of the swap.
        if (!out.flush()) return Status::Fail(path.string() + ": cannot write the picture");
    }
    // The current folder moves aside first because a rename cannot replace a non-empty directory.
    if (fs::exists(dir)) fs::rename(dir, old, error);
    if (!error) fs::rename(fresh, dir, error);
    if (error)
        return Status::Fail(dir.string() +
                            ": cannot put the new pictures in place: " + error.message());
    fs::remove_all(old, error);
    return Status::Ok();
}

}  // namespace tv
