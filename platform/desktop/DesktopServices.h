#pragma once
// One desktop implementation of every platform service, owned together. Install() puts them
// into Services::Current(); the destructor empties the registry again, so no caller keeps a
// service that is gone. DesktopBackend builds one for the engine at start-up, before any game
// object runs, so every run and every test has all services; a test swaps in a fake for one
// slot and puts the desktop one back (tests/support/ScopedService.h). Main thread only.
#include <string>
#include <utility>

#include "platform/desktop/DesktopCameraFeed.h"
#include "platform/desktop/DesktopCloudFileStore.h"
#include "platform/desktop/DesktopDeviceInfo.h"
#include "platform/desktop/DesktopGallery.h"
#include "platform/desktop/DesktopHaptics.h"
#include "platform/desktop/DesktopPermissions.h"
#include "platform/desktop/DesktopPictureLibrary.h"
#include "platform/desktop/DesktopPushMessaging.h"
#include "platform/desktop/DesktopReachability.h"
#include "platform/desktop/DesktopRemoteConfig.h"
#include "platform/desktop/DesktopReviewFlow.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/desktop/DesktopToasts.h"
#include "platform/desktop/DesktopUrlOpener.h"
#include "platform/services/PlatformServices.h"
#include "platform/services/Services.h"

namespace tv {

class DesktopServices : public PlatformServices {
public:
    struct Options {
        // A window: addresses go to the system's opener. Headless: they are only recorded.
        bool openAddresses = false;
        // A window: a shared picture also goes to the clipboard (see DesktopShareSheet).
        bool useClipboard = false;
        std::string galleryFolder;  // see DesktopGallery
        BucketAddress bucket;       // where downloads come from; not usable: none
        bool offline = false;       // reachability forced off, downloads fail (--offline)
        bool denyStorage = false;   // the storage permissions answer denied (--deny-permissions)
        // The open data directory; the remote configuration downloads its document there.
        // Empty: no remote configuration.
        std::string dataDir;
        DesktopCameraFeed::Options camera;  // the picture camera (--camera) or the V4L2 folder
    };

    explicit DesktopServices(const Options& options);
    ~DesktopServices() override;
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    // Fills every slot of Services::Current() with these services; from then on the
    // destructor empties the registry.
    void Install() override;
    ToastLog& ShownToasts() override { return toasts; }
    void SetHapticsOutput(HapticsOutput output) override { haptics.SetOutput(std::move(output)); }
    // The registry as Install() fills it.
    Services AsServices();

    // Before the store, which asks it whether it is forced offline.
    DesktopReachability reachability;
    DesktopCloudFileStore cloudFileStore;
    DesktopRemoteConfig remoteConfig;
    DesktopPushMessaging pushMessaging;
    DesktopPermissions permissions;
    DesktopGallery gallery;  // before the share sheet, which keeps its copies there
    DesktopShareSheet shareSheet;
    DesktopReviewFlow reviewFlow;
    DesktopHaptics haptics;
    DesktopToasts toasts;
    DesktopDeviceInfo deviceInfo;
    DesktopUrlOpener urlOpener;
    DesktopCameraFeed cameraFeed;
    DesktopPictureLibrary pictureLibrary;  // the gallery's folder

private:
    bool installed_ = false;
};

}  // namespace tv
