// The launch's permission requests and push messaging on the real main screen: the requests in
// their order, the Android 13 text test, nothing repeated by a reload, push connected after
// 5 s of game time that stands still while the focus is away, and its handlers only logging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/MainScreen.h"
#include "library/MenuScreen.h"
#include "online/PushNotifications_Firebase.h"
#include "platform/Log.h"
#include "support/ScopedService.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::MenuScreen;
using test::ScopedService;
using test::TestApp;
using Strings = std::vector<std::string>;

class SystemText : public DeviceInfo {
public:
    explicit SystemText(std::string text) : text_(std::move(text)) {}
    std::string DeviceName() const override { return "Phone"; }
    std::string DeviceModel() const override { return "Model"; }
    std::string OperatingSystem() const override { return text_; }
    std::string AppVersion() const override { return "1.0"; }

private:
    std::string text_;
};

// A push service whose dependencies are there, which hands out a token and a message.
class ReadyPush : public PushMessaging {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> done) override {
        done(DependencyStatus::Available);
    }
    void SetTokenHandler(std::function<void(const std::string&)> handler) override {
        token = std::move(handler);
    }
    void SetMessageHandler(std::function<void(const Message&)> handler) override {
        message = std::move(handler);
    }
    std::function<void(const std::string&)> token;
    std::function<void(const Message&)> message;
};

const Strings kLaunchRequest{"android.permission.READ_MEDIA_IMAGES",
                             "android.permission.READ_MEDIA_VIDEO",
                             "android.permission.WRITE_EXTERNAL_STORAGE"};

TEST(PushNotificationsTest, TheLaunchAsksInOrderAndForNotificationsOnlyOnAndroid13) {
    struct Case {
        const char* system;
        bool notifications;
    };
    for (Case c :
         {Case{"Android OS 13 / API-33 (TP1A)", true}, Case{"Android OS 12 / API-31 (SP1A)", false},
          Case{"Android OS 14 / API-34 (UP1A)", false}, Case{"Linux 6.1", false}}) {
        SCOPED_TRACE(c.system);
        TestApp app;
        SystemText os(c.system);
        ScopedService swap(&Services::deviceInfo, &os);
        MenuScreen menu(app);
        app.Frames(2);
        std::vector<Strings> asked;
        for (const auto& request : app.Desktop().permissions.Requests())
            if (request.permissions != Strings{"android.permission.WRITE_EXTERNAL_STORAGE"})
                asked.push_back(request.permissions);
        std::vector<Strings> expected{kLaunchRequest};
        if (c.notifications) expected.push_back({"android.permission.POST_NOTIFICATIONS"});
        EXPECT_EQ(asked, expected);

        // A reloaded main screen brings a copy that gives way: nothing is asked again.
        const size_t before = app.Desktop().permissions.Requests().size();
        MainScreen::Reload();
        app.Frames(3);
        EXPECT_EQ(app.Desktop().permissions.Requests().size(), before);
    }
}

TEST(PushNotificationsTest, TheLaunchAnswerIsOnlyLoggedByTheMediaPermissions) {
    for (bool mediaGranted : {true, false}) {
        SCOPED_TRACE(mediaGranted);
        LogCapture log;
        TestApp app;
        // The storage permission refused as with --deny-permissions: the media decide alone.
        app.Desktop().permissions.SetState("android.permission.WRITE_EXTERNAL_STORAGE",
                                           Permissions::State::Denied);
        if (!mediaGranted)
            app.Desktop().permissions.SetState("android.permission.READ_MEDIA_VIDEO",
                                               Permissions::State::ShouldAsk);
        MenuScreen menu(app);
        app.Frames(2);
        EXPECT_EQ(log.Contains("We have all the permissions!"), mediaGranted);
        EXPECT_EQ(log.Contains("Some permission(s) are not granted..."), !mediaGranted);
    }
}

TEST(PushNotificationsTest, PushConnectsAfterFiveSecondsOfGameTimeAndOnlyLogs) {
    LogCapture log;
    TestApp app;
    ReadyPush push;
    ScopedService swap(&Services::pushMessaging, &push);
    MenuScreen menu(app);
    app.Wait(4.5f);
    // A permission dialog takes the focus: game time, and the wait, stand still.
    app.GetEngine().SetFocus(false);
    app.Wait(2);
    EXPECT_FALSE(push.token) << "not before 5 s of game time";
    app.GetEngine().SetFocus(true);
    app.Wait(0.7f);
    ASSERT_TRUE(push.token && push.message);
    EXPECT_TRUE(log.Contains("Push initialized...."));

    push.token("fTq3exampletoken0123456789");
    push.message({"Title", "A new picture is waiting"});
    EXPECT_TRUE(log.Contains("Received registration token: fTq3exam... (26 characters)"));
    EXPECT_FALSE(log.Contains("fTq3exampletoken")) << "the whole token never reaches the log";
    EXPECT_TRUE(log.Contains("A new picture is waiting"));
}

TEST(PushNotificationsTest, WithoutItsDependenciesPushLogsAnErrorAndRegistersNothing) {
    LogCapture log;
    TestApp app;
    MenuScreen menu(app);
    app.Wait(5.5f);
    app.Frames(2);
    EXPECT_FALSE(app.Desktop().pushMessaging.HasTokenHandler());
    EXPECT_TRUE(log.Contains("Push: could not resolve its dependencies: UnavailableMissing"));
}

}  // namespace
}  // namespace tv
