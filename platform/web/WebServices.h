#pragma once
// The browser's implementation of every platform service, owned together, as DesktopServices is
// for the desktop. Where a desktop service needs nothing of the desktop (answers kept in
// memory: remote configuration, push messaging, permissions, the review flow, toasts and the
// address opener, whose SDL call opens a new tab here) it serves as it is; the browser's own
// forms stand in for downloads, sharing, the gallery, haptics, reachability and device texts.
// The page has no camera feed and no picture library: those slots stay empty (the game then
// says no camera was found, and lists no pictures). Main thread only.
#include <string>

#include "platform/desktop/DesktopPermissions.h"
#include "platform/desktop/DesktopPushMessaging.h"
#include "platform/desktop/DesktopRemoteConfig.h"
#include "platform/desktop/DesktopReviewFlow.h"
#include "platform/desktop/DesktopToasts.h"
#include "platform/desktop/DesktopUrlOpener.h"
#include "platform/services/PlatformServices.h"
#include "platform/services/Services.h"
#include "platform/web/WebCloudFileStore.h"
#include "platform/web/WebDeviceInfo.h"
#include "platform/web/WebGallery.h"
#include "platform/web/WebHaptics.h"
#include "platform/web/WebReachability.h"
#include "platform/web/WebShareSheet.h"

namespace tv {

class WebServices : public PlatformServices {
public:
    struct Options {
        std::string bucket;  // see WebCloudFileStore
        bool offline = false;
        bool denyStorage = false;
    };

    explicit WebServices(const Options& options);
    ~WebServices() override;
    WebServices(const WebServices&) = delete;
    WebServices& operator=(const WebServices&) = delete;

    void Install() override;
    ToastLog& ShownToasts() override { return toasts; }
    void SetHapticsOutput(HapticsOutput output) override { haptics.SetOutput(std::move(output)); }

    WebReachability reachability;
    WebCloudFileStore cloudFileStore;
    DesktopRemoteConfig remoteConfig;
    DesktopPushMessaging pushMessaging;
    DesktopPermissions permissions;
    WebShareSheet shareSheet;
    WebGallery gallery;
    DesktopReviewFlow reviewFlow;
    WebHaptics haptics;
    DesktopToasts toasts;
    WebDeviceInfo deviceInfo;
    DesktopUrlOpener urlOpener{true};

private:
    bool installed_ = false;
};

}  // namespace tv
