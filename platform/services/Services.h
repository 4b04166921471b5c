#pragma once
// The current implementation of each platform service, null until the app sets it. The app
// fills this at start-up before any game object runs; tests put their fakes in and take them
// out again. Not synchronised: set it on the main thread before worker threads start.
#include "platform/services/CameraFeed.h"
#include "platform/services/CloudFileStore.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/Gallery.h"
#include "platform/services/Haptics.h"
#include "platform/services/Permissions.h"
#include "platform/services/PictureLibrary.h"
#include "platform/services/PushMessaging.h"
#include "platform/services/Reachability.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/ReviewFlow.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/Toasts.h"
#include "platform/services/UrlOpener.h"

namespace tv {

struct Services {
    CloudFileStore* cloudFileStore = nullptr;
    RemoteConfig* remoteConfig = nullptr;
    PushMessaging* pushMessaging = nullptr;
    Permissions* permissions = nullptr;
    ShareSheet* shareSheet = nullptr;
    Gallery* gallery = nullptr;
    ReviewFlow* reviewFlow = nullptr;
    Haptics* haptics = nullptr;
    Toasts* toasts = nullptr;
    Reachability* reachability = nullptr;
    DeviceInfo* deviceInfo = nullptr;
    UrlOpener* urlOpener = nullptr;
    CameraFeed* cameraFeed = nullptr;
    PictureLibrary* pictureLibrary = nullptr;

    // The process-wide registry. Services stay owned by whoever created them.
    static Services& Current() {
        static Services services;
        return services;
    }
};

}  // namespace tv
