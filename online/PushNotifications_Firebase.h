#pragma once
// Permissions and push messaging at launch, once per process. Before its first frame it asks
// for the media and storage permissions in one request, then (without waiting for that
// answer) for the notification permission where the system is Android 13, and 5 s of game
// time later connects to the push messaging service. Every answer is only logged: the storage
// permission is tested again wherever downloaded content needs it.
//
// It sits on the main screen's "PushNotifications_Firebase" object and keeps that object when
// the main screen is reloaded, so the requests are not repeated; the copy every reload brings
// removes itself. While the app has lost the focus (a permission dialog) game time stands
// still, and so does the 5 s wait.
//
// The push service's dependency answer comes on a worker thread; it only registers the two
// handlers, which only log (the token is neither stored nor sent anywhere).
#include <string>

#include "engine/core/SingletonBehaviour.h"
#include "platform/services/PushMessaging.h"

namespace tv {

class PushNotifications_Firebase : public SingletonBehaviour<PushNotifications_Firebase> {
public:
    static constexpr bool kExtraCopiesRemoveThemselves = true;
    static constexpr const char* kObjectName = "PushNotifications_Firebase";
    static constexpr float kPushDelay = 5;
    static constexpr const char* kReadMediaImages = "android.permission.READ_MEDIA_IMAGES";
    static constexpr const char* kReadMediaVideo = "android.permission.READ_MEDIA_VIDEO";
    static constexpr const char* kPostNotifications = "android.permission.POST_NOTIFICATIONS";

    void Awake() override;
    void Start() override;

    // A text test on the system's description, not a version comparison: Android 14 and later
    // do not match.
    static bool IsAndroidVersion13();
    void InitializePushNotifications();
    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const PushMessaging::Message& message);
};

}  // namespace tv
