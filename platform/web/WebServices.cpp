/*
 * Builds the browser's services, applies the start options and publishes pointers to them in
 * Services::Current(). Those pointers lead into this object, so it must outlive their use.
 */
#include "platform/web/WebServices.h"

namespace tv {

// Members are built in declaration order, so reachability exists before the store receives its
// address.
WebServices::WebServices(const Options& options) : cloudFileStore(options.bucket, &reachability) {
    if (options.offline) reachability.SetForcedOffline(true);
    if (options.denyStorage)
        for (const char* storage : {"android.permission.WRITE_EXTERNAL_STORAGE",
                                    "android.permission.READ_EXTERNAL_STORAGE"})
            permissions.SetState(storage, Permissions::State::Denied);
}

WebServices::~WebServices() {
    // An instance that was never installed leaves the current table alone.
    if (installed_) Services::Current() = Services{};
}

void WebServices::Install() {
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
    // Replaces the whole table, including slots left unset above.
    Services::Current() = services;
    installed_ = true;
}

}  // namespace tv
