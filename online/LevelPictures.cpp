// FirebaseLevels: a downloaded level's picture, read from the data directory and handed to the
// menu, which makes the level's buttons.
#include <algorithm>
#include <string>
#include <vector>

#include "common/BoardLimits.h"
#include "common/LevelKeys.h"
#include "online/FirebaseLevels.h"
#include "platform/DataDir.h"
#include "platform/ImageCodec.h"
#include "platform/Log.h"
#include "platform/ParallelFor.h"
#include "platform/PngHeader.h"

namespace tv {

FirebaseLevels::PictureRead FirebaseLevels::ReadLevelPicture(const std::string& levelName) {
    const std::string path = DataDir::Path(LevelKeys::PictureFile(levelName));
    Result<std::vector<uint8_t>> bytes = DataDir::ReadAllBytes(path);
    if (!bytes) return {Result<Bitmap>::Fail(bytes.error())};
    // A picture larger than a board could never be played, and decoding a 4096 x 4096 one
    // alone takes 64 MB: its header is enough to refuse it. It stays on disk, so it is not
    // downloaded again at every start.
    if (Result<PngSize> size = ReadPngSize(*bytes);
        size && (size->width > kMaxBoardSide || size->height > kMaxBoardSide))
        return {Result<Bitmap>::Fail(
            "the picture is " + std::to_string(size->width) + " x " + std::to_string(size->height) +
            " pixels; a board takes at most " + std::to_string(kMaxBoardSide) + " a side")};
    Result<Bitmap> picture = DecodePng(*bytes);
    if (picture) return {std::move(picture)};
    return {Result<Bitmap>::Fail("the picture does not decode: " + picture.error()), true};
}

Result<Bitmap> FirebaseLevels::Settle(const std::string& levelName, PictureRead read) {
    if (read.removeFile) {
        // Removed so that the next start fetches it again; one that cannot be removed says so
        // (and the data directory's own line says why), as it stays without a button until it
        // can be.
        const std::string file = LevelKeys::PictureFile(levelName);
        if (DataDir::Delete(DataDir::Path(file)))
            Log::Info("Level picture removed, it does not decode: " + file);
        else
            Log::Info("Level picture does not decode and cannot be removed: " + file);
    }
    return std::move(read.picture);
}

void FirebaseLevels::HandPresentEntries(const std::vector<const LevelsData*>& present) {
    // A chunk at a time: only a chunk's decoded pictures wait for their buttons at once.
    constexpr size_t kChunk = 32;
    for (size_t first = 0; first < present.size(); first += kChunk) {
        const size_t count = std::min(kChunk, present.size() - first);
        std::vector<PictureRead> reads(count);
        ParallelFor(count,
                    [&](size_t i) { reads[i] = ReadLevelPicture(present[first + i]->Level); });
        for (size_t i = 0; i < count; ++i) {
            const LevelsData& entry = *present[first + i];
            getServerDownloadedImages(entry, Settle(entry.Level, std::move(reads[i])));
        }
    }
}

void FirebaseLevels::getServerDownloadedImages(const LevelsData& entry, Result<Bitmap> picture) {
    if (!picture) {
        Log::Info("No button for " + entry.Level + ": " + picture.error());
        return;
    }
    HandOver(entry, std::move(picture.value()));
}

void FirebaseLevels::HandOver(const LevelsData& entry, Bitmap picture) {
    if (levelArrived) levelArrived(entry, std::move(picture), !batchingButtons_);
}

}  // namespace tv
