/*
 * Asks for the media, storage and notification permissions and, after a delay, connects the push
 * messaging service to two handlers that write to the log. Start launches both, and the push
 * set-up does not depend on how the permission requests are answered. InitializePushNotifications
 * checks the service's dependencies and installs the handlers only when they are available. The
 * callbacks use no member of the component.
 */
#include "online/PushNotifications_Firebase.h"

#include <vector>

#include "common/StoragePermission.h"
#include "engine/core/World.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace tv {

void PushNotifications_Firebase::Awake() {
    SetReceivesUpdate(false);
    if (Instance != this) return;  // a reload's copy, on its way out
    if (World* world = World::Current()) world->KeepOnLoad(gameObject());
}

void PushNotifications_Firebase::Start() {
    if (Permissions* permissions = Services::Current().permissions) {
        permissions->Request({kReadMediaImages, kReadMediaVideo, kStoragePermissionName},
                             [](const std::vector<Permissions::State>& states) {
                                 // The states are read by position, in the order of the names
                                 // requested. The size test guards both indexes, and a short
                                 // answer counts as not granted. The third state, for storage,
                                 // does not affect the line logged.
                                 const bool media = states.size() >= 2 &&
                                                    states[0] == Permissions::State::Granted &&
                                                    states[1] == Permissions::State::Granted;
                                 Log::Info(media ? "We have all the permissions!"
                                                 : "Some permission(s) are not granted...");
                             });
        // This second request is made without waiting for the first one's answer.
        if (IsAndroidVersion13())
            permissions->Request(std::vector<std::string>{kPostNotifications},
                                 [](const std::vector<Permissions::State>& states) {
                                     // An empty answer is taken as a denial, which also keeps
                                     // states[0] from being read when there is none.
                                     const Permissions::State state =
                                         states.empty() ? Permissions::State::Denied : states[0];
                                     if (state == Permissions::State::Granted)
                                         Log::Info("We have permission POST_NOTIFICATIONS");
                                     else
                                         Log::Info("Permission statePOST_NOTIFICATIONS: " +
                                                   std::string(Permissions::StateName(state)));
                                 });
    }
    // Outside the block above, so push is set up even where there is no permission service.
    Invoke("InitializePushNotifications", kPushDelay, [this] { InitializePushNotifications(); });
}

bool PushNotifications_Firebase::IsAndroidVersion13() {
    const DeviceInfo* device = Services::Current().deviceInfo;
    // Tests for a piece of the system's description, so text before or after it does not matter.
    // Without device information the answer is false and the notification permission is not
    // requested.
    return device && device->OperatingSystem().find("Android OS 13") != std::string::npos;
}

void PushNotifications_Firebase::InitializePushNotifications() {
    PushMessaging* push = Services::Current().pushMessaging;
    if (!push) return;
    // Captures the service pointer and not `this`, so a late answer touches no component; the
    // service itself must still exist by then.
    push->CheckDependencies([push](DependencyStatus status) {
        if (status != DependencyStatus::Available) {
            Log::Error("Push: could not resolve its dependencies: " +
                       std::string(DependencyStatusName(status)));
            return;
        }
        // Both handlers are static functions, so the service can keep them without tying itself to
        // this object's lifetime.
        push->SetTokenHandler(&OnTokenReceived);
        push->SetMessageHandler(&OnMessageReceived);
        Log::Info("Push initialized....");
    });
}

void PushNotifications_Firebase::OnTokenReceived(const std::string& token) {
    // The token addresses this device for anyone holding the project's sending rights, and
    // logs travel (bug reports, shared files): only enough of it to tell two apart.
    constexpr size_t kShown = 8;
    // substr stops at the end of a shorter token. One of 163 characters is logged as its first 8
    // followed by "... (163 characters)"; one of 8 or fewer appears whole.
    std::string shown = token.substr(0, kShown);
    if (token.size() > kShown)
        shown.append("... (").append(std::to_string(token.size())).append(" characters)");
    Log::Info("Received registration token: " + shown);
}

void PushNotifications_Firebase::OnMessageReceived(const PushMessaging::Message& message) {
    Log::Info(message.body);
}

}  // namespace tv
