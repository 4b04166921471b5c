/*
 * Wires the desktop services to one another from one set of options and lends them out as raw
 * pointers through the global registry. Members are built in the order the header declares them,
 * not the order of the initializer list, so the reachability object and the store exist before the
 * services that take their addresses.
 */
#include "platform/desktop/DesktopServices.h"

namespace tv {

// A data directory of "/data" gives "/data/RemoteConfig.json"; an empty one stays empty, since
// joining it would name a file at the root of the disk.
DesktopServices::DesktopServices(const Options& options)
    : cloudFileStore(
          DesktopCloudFileStore::Settings{.bucket = options.bucket, .reachability = &reachability}),
      remoteConfig(DesktopRemoteConfig::Settings{
          .store = &cloudFileStore,
          .bucketSet = options.bucket.Usable(),
          .localPath = options.dataDir.empty()
                           ? std::string()
                           : options.dataDir + "/" + DesktopRemoteConfig::kLocalFile,
          .reachability = &reachability}),
      gallery(options.galleryFolder),
      shareSheet(&gallery, options.useClipboard),
      urlOpener(options.openAddresses),
      cameraFeed(options.camera),
      pictureLibrary(options.galleryFolder) {
    reachability.SetBucket(options.bucket);
    if (options.offline) reachability.SetForcedOffline(true);
    if (options.denyStorage)
        for (const char* storage : {"android.permission.WRITE_EXTERNAL_STORAGE",
                                    "android.permission.READ_EXTERNAL_STORAGE"})
            permissions.SetState(storage, Permissions::State::Denied);
}

// An instance that was never installed leaves the registry alone, so it cannot wipe the slots of
// another one.
DesktopServices::~DesktopServices() {
    // Every slot is emptied, also one a test left holding its fake: a registry that outlives
    // the run must not point at anything.
    if (installed_) Services::Current() = Services{};
}

Services DesktopServices::AsServices() {
    Services services;
    services.cloudFileStore = &cloudFileStore;
    services.remoteConfig = &remoteConfig;
    services.pushMessaging = &pushMessaging;
    services.permissions = &permissions;
    services.shareSheet = &shareSheet;
    services.gallery = &gallery;
    services.reviewFlow = &reviewFlow;
    services.haptics = &haptics;
    services.toasts = &toasts;
    services.reachability = &reachability;
    services.deviceInfo = &deviceInfo;
    services.urlOpener = &urlOpener;
    services.cameraFeed = &cameraFeed;
    services.pictureLibrary = &pictureLibrary;
    return services;
}

void DesktopServices::Install() {
    // The whole registry is replaced, so a fake put into a slot earlier is lost.
    Services::Current() = AsServices();
    installed_ = true;
}

}  // namespace tv
