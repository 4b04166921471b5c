// The desktop's stand-ins for services it cannot offer yet, and for the store's review and
// share dialogs: each answers as its interface promises (on the main thread or on a worker,
// after the call returns) and says honestly that nothing happened.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/ScratchDir.h"
#include "platform/desktop/DesktopCameraFeed.h"
#include "platform/desktop/DesktopCloudFileStore.h"
#include "platform/desktop/DesktopPushMessaging.h"
#include "platform/desktop/DesktopRemoteConfig.h"
#include "platform/desktop/DesktopReviewFlow.h"

namespace tv {
namespace {

TEST(DesktopCloudFileStore, EveryDownloadFailsLaterOnTheMainThreadAndWritesNoFile) {
    // Declared before the store, which is built on it, so the queue is destroyed after the store.
    MainThreadQueue queue;
    DesktopCloudFileStore store(queue);
    test::ScratchDir dir;
    const std::string fresh = dir.File("_LevelsData.json");
    const std::string kept = dir.File("Server3.png");
    // An existing file at the target shows whether a failing download truncates or deletes what
    // was there.
    test::ScratchDir::Write(kept, "old picture");
    std::vector<TaskResult> results;
    std::thread::id answeredOn;
    store.Download("_LevelsData.json", fresh, [&](const TaskResult& r) {
        answeredOn = std::this_thread::get_id();
        results.push_back(r);
    });
    store.Download("Levels/Server3.png", kept, [&](const TaskResult& r) { results.push_back(r); });
    EXPECT_TRUE(results.empty()) << "the failure is not reported inside Download";

    // The count is the number of answers run: one for each download, none lost or doubled.
    EXPECT_EQ(queue.RunPending(), 2);
    ASSERT_EQ(results.size(), 2u);
    for (const TaskResult& r : results) {
        EXPECT_TRUE(r.Faulted());
        EXPECT_EQ(r.error, "no bucket configured");
    }
    // The callback ran on the thread that drained the queue, which is this one.
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_FALSE(std::filesystem::exists(fresh));
    EXPECT_EQ(test::ScratchDir::Read(kept), "old picture") << "a failed download replaces nothing";
    // Requests are kept by their remote names, in call order, although both failed.
    EXPECT_EQ(store.Requests(),
              (std::vector<std::string>{"_LevelsData.json", "Levels/Server3.png"}));
}

// One answer as it arrives on whichever thread. Made before the service, so the service joins
// its worker threads before this goes.
template <class T>
class Answered {
public:
    std::function<void(T)> Callback() {
        // The callback holds a plain pointer to this object and may run once only: a second
        // set_value on the same promise throws.
        return [this](T value) {
            // Value and thread are stored before the promise is set. Setting it is what makes them
            // visible to the waiting test thread, so no lock is needed; setting it first would be
            // a data race.
            value_ = std::move(value);
            thread_ = std::this_thread::get_id();
            promise_.set_value();
        };
    }
    const T& Value() {
        // Waits without a time limit. Unlike get(), wait() leaves the future usable, so Value()
        // and Thread() can be called repeatedly and in any order.
        arrived_.wait();
        return value_;
    }
    std::thread::id Thread() {
        arrived_.wait();
        return thread_;
    }

private:
    T value_{};
    std::thread::id thread_;
    std::promise<void> promise_;
    // Must stay below promise_: members are initialised in the order they are declared, and this
    // one takes its future from the promise.
    std::future<void> arrived_ = promise_.get_future();
};

TEST(DesktopRemoteConfig, IsUnavailableFetchesNothingAndAnswersOnAWorker) {
    Answered<DependencyStatus> check;
    Answered<TaskResult> fetch;
    DesktopRemoteConfig config;
    // Pending is the state before any fetch, and the dependency check that follows is not one.
    EXPECT_EQ(config.LastFetch().status, RemoteConfig::FetchStatus::Pending);
    config.CheckDependencies(check.Callback());
    EXPECT_EQ(check.Value(), DependencyStatus::UnavailableMissing);
    EXPECT_NE(check.Thread(), std::this_thread::get_id());

    config.Fetch(0, fetch.Callback());
    EXPECT_TRUE(fetch.Value().Faulted());
    EXPECT_FALSE(fetch.Value().error.empty());
    EXPECT_NE(fetch.Thread(), std::this_thread::get_id());
    // Read as soon as the answer has arrived, so the service has to record the failure before it
    // calls back, not after.
    EXPECT_EQ(config.LastFetch().status, RemoteConfig::FetchStatus::FailureError);
    EXPECT_TRUE(config.LastFetch().fetchTime.empty());

    // Activating after a failed fetch changes nothing: the config stays not ready, and the getters
    // give false, 0 and an empty string.
    config.ActivateFetched();
    EXPECT_FALSE(config.Ready());
    EXPECT_FALSE(config.GetBool("DailyEventsEnabled"));
    EXPECT_EQ(config.GetNumber("LevelsVersion"), 0);
    EXPECT_EQ(config.GetString("CatalogueUrl"), "");
}

TEST(DesktopPushMessaging, ReportsItselfUnavailableOnAWorkerAndKeepsTheHandlers) {
    LogCapture log;
    Answered<DependencyStatus> check;
    DesktopPushMessaging push;
    push.CheckDependencies(check.Callback());
    EXPECT_EQ(check.Value(), DependencyStatus::UnavailableMissing);
    EXPECT_NE(check.Thread(), std::this_thread::get_id());
    // Looked up right after the answer, so the line has to be logged before the callback runs.
    EXPECT_TRUE(log.Contains("Push messaging: unavailable"));

    // True if either handler is set, so expecting false demands that both are missing; the check
    // after setting them demands both.
    EXPECT_FALSE(push.HasTokenHandler() || push.HasMessageHandler());
    push.SetTokenHandler([](const std::string&) {});
    push.SetMessageHandler([](const PushMessaging::Message&) {});
    EXPECT_TRUE(push.HasTokenHandler() && push.HasMessageHandler());
}

TEST(DesktopCameraFeed, ListsNoCameraAndNeverPlaysOrGivesAFrame) {
    DesktopCameraFeed camera;
    EXPECT_TRUE(camera.Devices().empty());
    // Selecting a camera that is not in the list is no error and leaves the device name empty.
    camera.SelectDevice("Front camera");
    EXPECT_EQ(camera.DeviceName(), "");
    camera.Play();
    EXPECT_FALSE(camera.IsPlaying());
    CameraFeed::Frame frame;
    // An arbitrary mark: if CopyLatestFrame wrote to the frame before returning false, the 7 would
    // be gone.
    frame.serial = 7;
    EXPECT_FALSE(camera.CopyLatestFrame(frame));
    EXPECT_EQ(frame.serial, 7u) << "the caller's frame is left as it was";
    EXPECT_EQ(camera.VideoRotationAngle(), 0);
}

TEST(DesktopReviewFlow, InformationSucceedsAndTheFlowEndsBothOnTheMainThreadLater) {
    MainThreadQueue queue;
    DesktopReviewFlow review(queue);
    std::vector<std::string> steps;
    // A Status converts to true on success, which picks the text recorded here.
    review.RequestInfo([&](const Status& s) { steps.push_back(s ? "info ok" : "info failed"); });
    review.Launch([&] { steps.push_back("over"); });
    EXPECT_TRUE(steps.empty());
    // A single drain delivers both answers, in the order the calls were made.
    queue.RunPending();
    EXPECT_EQ(steps, (std::vector<std::string>{"info ok", "over"}));
    EXPECT_EQ(review.InfoRequests(), 1);
    EXPECT_EQ(review.Launches(), 1);
}

}  // namespace
}  // namespace tv
