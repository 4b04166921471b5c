/*
 * Turns the start-up settings into the options for one DesktopServices. Factory wraps Build in a
 * function that can be called later with a context. Build settles the bucket first, because an
 * address that fails to parse ends the call before any service is created; the gallery folder and
 * the camera choice then come from the same context.
 */
#include "platform/desktop/DesktopBackend.h"

#include <filesystem>
#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/Printable.h"
#include "platform/desktop/BucketAddress.h"
#include "platform/desktop/DesktopGallery.h"

namespace tv {

Result<std::unique_ptr<DesktopServices>> DesktopBackend::Build(const ServiceContext& context) {
    Result<BucketAddress> bucket = context.bucket.empty()
                                       ? BucketAddress::Default(context.assetRoot)
                                       : BucketAddress::Parse(context.bucket);
    if (!bucket) return Status::Fail(bucket.error());
    Log::Info("Cloud store: bucket " + Printable(bucket->Url(), 2 * kPrintableLimit) +
              (context.offline ? " (offline)" : ""));
    // A headless run neither opens addresses nor touches the clipboard. The bucket is moved out
    // here, so the log line above has to read it first.
    return std::make_unique<DesktopServices>(
        DesktopServices::Options{.openAddresses = !context.headless,
                                 .useClipboard = !context.headless,
                                 .galleryFolder = GalleryFolder(context),
                                 .bucket = std::move(bucket.value()),
                                 .offline = context.offline,
                                 .denyStorage = context.denyPermissions,
                                 .dataDir = context.dataDir,
                                 .camera = CameraOptions(context)});
}

DesktopCameraFeed::Options DesktopBackend::CameraOptions(const ServiceContext& context) {
    // A headless run never opens the machine's own camera: scripts and tests see only the
    // picture camera they were given.
    return {.pictures = context.camera, .videoFolder = context.headless ? "" : "/dev"};
}

PlatformServices::Factory DesktopBackend::Factory() {
    return [](const ServiceContext& context) -> Result<std::unique_ptr<PlatformServices>> {
        // Build's result holds the derived type, so the error or the pointer is repacked by hand
        // for the base type, and ownership moves along.
        Result<std::unique_ptr<DesktopServices>> built = Build(context);
        if (!built) return Status::Fail(built.error());
        return std::unique_ptr<PlatformServices>(std::move(built.value()));
    };
}

std::string DesktopBackend::GalleryFolder(const ServiceContext& context) {
    if (!context.galleryDir.empty()) return context.galleryDir;
    std::string pictures = DesktopGallery::UserPicturesFolder();
    // A data directory of "/srv/game/data" gives "/srv/game/Pictures".
    if (pictures.empty())
        pictures = std::filesystem::path(context.dataDir).parent_path() / "Pictures";
    return pictures;
}

PlatformServices::Factory DefaultPlatformServices() {
    return DesktopBackend::Factory();
}

}  // namespace tv
