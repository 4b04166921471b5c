// FirebaseLevels: a downloaded level's picture, read from the data directory and handed to the
// menu, which makes the level's buttons.
#include <string>
#include <vector>

#include "common/LevelKeys.h"
#include "online/FirebaseLevels.h"
#include "platform/DataDir.h"
#include "platform/ImageCodec.h"
#include "platform/Log.h"

namespace tv {

Result<Bitmap> FirebaseLevels::LevelPicture(const std::string& levelName) {
    const std::string path = DataDir::Path(LevelKeys::PictureFile(levelName));
    Result<std::vector<uint8_t>> bytes = DataDir::ReadAllBytes(path);
    if (!bytes) return Result<Bitmap>::Fail(bytes.error());
    Result<Bitmap> picture = DecodePng(*bytes);
    if (picture) return picture;
    // Removed so that the next start fetches it again; one that cannot be removed says so (and
    // the data directory's own line says why), as it stays without a button until it can be.
    if (DataDir::Delete(path))
        Log::Info("Level picture removed, it does not decode: " +
                  LevelKeys::PictureFile(levelName));
    else
        Log::Info("Level picture does not decode and cannot be removed: " +
                  LevelKeys::PictureFile(levelName));
    return Result<Bitmap>::Fail("the picture does not decode: " + picture.error());
}

void FirebaseLevels::getServerDownloadedImages(const std::string& levelName,
                                               const std::string& category) {
    Result<Bitmap> picture = LevelPicture(levelName);
    if (!picture) {
        Log::Info("No button for " + levelName + ": " + picture.error());
        return;
    }
    HandOver(levelName, category, std::move(picture.value()));
}

void FirebaseLevels::HandOver(const std::string& levelName, const std::string& category,
                              Bitmap picture) {
    if (levelArrived) levelArrived(levelName, category, std::move(picture), !batchingButtons_);
}

}  // namespace tv
