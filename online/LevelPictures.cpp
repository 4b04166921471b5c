// FirebaseLevels: a downloaded level's picture, checked in the data directory and handed to the
// menu, which makes the level's buttons, and decoded when a button or a board needs it.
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

namespace {

// A picture larger than a board could never be played, and decoding a 4096 x 4096 one alone
// takes 64 MB: its header is enough to refuse it. It stays on disk, so it is not downloaded
// again at every start.
Status FitsABoard(PngSize size) {
    if (size.width <= kMaxBoardSide && size.height <= kMaxBoardSide) return Status::Ok();
    return Status::Fail("the picture is " + std::to_string(size.width) + " x " +
                        std::to_string(size.height) + " pixels; a board takes at most " +
                        std::to_string(kMaxBoardSide) + " a side");
}

// Removed so that the next start fetches it again; one that cannot be removed says so (and the
// data directory's own line says why), as it stays without a button until it can be.
void RemoveUndecodable(const std::string& levelName) {
    const std::string file = LevelKeys::PictureFile(levelName);
    if (DataDir::Delete(DataDir::Path(file)))
        Log::Info("Level picture removed, it does not decode: " + file);
    else
        Log::Info("Level picture does not decode and cannot be removed: " + file);
}

}  // namespace

FirebaseLevels::PictureCheck FirebaseLevels::CheckLevelPicture(const std::string& levelName) {
    Result<std::vector<uint8_t>> head =
        DataDir::ReadHead(DataDir::Path(LevelKeys::PictureFile(levelName)), kPngHeaderBytes);
    if (!head) return {Status::Fail(head.error())};
    Result<PngSize> size = ReadPngSize(*head);
    if (!size) return {Status::Fail("the picture does not decode: " + size.error()), true};
    return {FitsABoard(*size)};
}

Result<Bitmap> FirebaseLevels::DecodeLevelPicture(const std::string& levelName) {
    Result<std::vector<uint8_t>> bytes =
        DataDir::ReadAllBytes(DataDir::Path(LevelKeys::PictureFile(levelName)));
    if (!bytes) return Result<Bitmap>::Fail(bytes.error());
    if (Result<PngSize> size = ReadPngSize(*bytes))
        if (Status fits = FitsABoard(*size); !fits) return Result<Bitmap>::Fail(fits.error());
    Result<Bitmap> picture = DecodePng(*bytes);
    if (picture) return picture;
    RemoveUndecodable(levelName);
    return Result<Bitmap>::Fail("the picture does not decode: " + picture.error());
}

std::vector<FirebaseLevels::PictureProbe> FirebaseLevels::ProbePictures(
    const std::vector<LevelsData>& entries) const {
    std::vector<PictureProbe> probes(entries.size());
    ParallelFor(entries.size(), [&](size_t i) {
        const std::string& level = entries[i].Level;
        PictureProbe& probe = probes[i];
        probe.stamp = DataDir::StampOf(DataDir::Path(LevelKeys::PictureFile(level)));
        if (!probe.stamp.present) return;
        // passed_ is only read here; the main thread writes it once every probe is back.
        if (auto passed = passed_.find(level);
            passed != passed_.end() && passed->second == probe.stamp)
            probe.check.status = Status::Ok();
        else
            probe.check = CheckLevelPicture(level);
    });
    return probes;
}

void FirebaseLevels::HandPresentEntries(const std::vector<LevelsData>& entries,
                                        const std::vector<PictureProbe>& probes) {
    for (size_t i = 0; i < entries.size(); ++i) {
        const PictureProbe& probe = probes[i];
        if (!probe.stamp.present) continue;
        const std::string& level = entries[i].Level;
        if (probe.check.status) passed_[level] = probe.stamp;
        // A file that is no PNG at all goes now, as one that fails to decode goes later.
        if (probe.check.broken) RemoveUndecodable(level);
        const Status& check = probe.check.status;
        getServerDownloadedImages(
            entries[i], check ? Result<Bitmap>(Bitmap()) : Result<Bitmap>::Fail(check.error()));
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
