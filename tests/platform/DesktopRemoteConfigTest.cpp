// The desktop remote configuration: the bucket's RemoteConfig.json fetched through the real
// file store (a folder bucket), its values read as booleans, numbers and text, the document's
// faults and the dependency check's three answers, every answer on a worker thread.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "platform/MainThreadQueue.h"
#include "platform/ScratchDir.h"
#include "platform/desktop/BucketAddress.h"
#include "platform/desktop/DesktopCloudFileStore.h"
#include "platform/desktop/DesktopReachability.h"
#include "platform/desktop/DesktopRemoteConfig.h"

namespace tv {
namespace {

using test::ScratchDir;

// Wires a real store and configuration to a scratch folder that stands in for the bucket. Each
// test gets a new fixture, so it starts with an empty bucket, no fetched values and no recorded
// store requests.
class DesktopRemoteConfigTest : public ::testing::Test {
protected:
    // Runs after all members are built, so address is already parsed; reachability then looks at
    // the same bucket that the store reads.
    DesktopRemoteConfigTest() { reachability.SetBucket(address); }

    // A fetch, with the main thread's queue run until its worker answer arrives.
    TaskResult Fetch() {
        // The thread id travels with the result, so that the comparison is made on the test's own
        // thread after the answer is in.
        std::promise<std::pair<TaskResult, std::thread::id>> promise;
        auto answer = promise.get_future();
        config.Fetch(0, [&](const TaskResult& r) {
            promise.set_value({r, std::this_thread::get_id()});
        });
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Waiting on the future alone would block the thread that has to drain the queue, which
        // both the store and the configuration were given. Short waits of 2 ms alternate with
        // RunPending until the answer or the 10 s limit comes.
        while (answer.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready &&
               std::chrono::steady_clock::now() < giveUp)
            queue.RunPending();
        // The loop ends for either of two reasons; this zero-length wait tells them apart and
        // keeps get() from blocking forever when no answer came.
        if (answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return TaskResult{TaskResult::State::Faulted, "no answer in 10 s"};
        auto [result, thread] = answer.get();
        EXPECT_NE(thread, std::this_thread::get_id()) << "answered on a worker";
        return result;
    }
    // Blocks without draining the queue, so it returns only because the answer comes from a
    // worker. An answer posted to the main thread's queue would leave it waiting.
    DependencyStatus Check() {
        std::promise<DependencyStatus> promise;
        config.CheckDependencies([&](DependencyStatus s) { promise.set_value(s); });
        return promise.get_future().get();
    }

    // The order of these members matters: address is read from bucket, the store takes address and
    // a pointer to reachability, and config points to both store and reachability. Destruction
    // runs in reverse, so config goes before what it points to.
    ScratchDir bucket, data;
    BucketAddress address = BucketAddress::Parse(bucket.Path()).value();
    MainThreadQueue queue;
    DesktopReachability reachability;
    DesktopCloudFileStore store{
        DesktopCloudFileStore::Settings{.bucket = address, .reachability = &reachability}, queue};
    DesktopRemoteConfig config{DesktopRemoteConfig::Settings{.store = &store,
                                                             .bucketSet = true,
                                                             .localPath = data.File("Remote.json"),
                                                             .reachability = &reachability},
                               queue};
};

TEST_F(DesktopRemoteConfigTest, FetchedValuesReadByKeyOnlyOnceActivated) {
    ScratchDir::Write(bucket.File("RemoteConfig.json"),
                      R"({"ShowUpdatePanel": true, "LatestVersion": 1.5, "LatestBuildCode": 14,
                          "Flag": "TRUE", "Ratio": "0.25", "Word": "yes please", "Off": 0})");
    EXPECT_EQ(Check(), DependencyStatus::Available);
    ASSERT_TRUE(Fetch().Completed());
    EXPECT_EQ(config.LastFetch().status, RemoteConfig::FetchStatus::Success);
    EXPECT_FALSE(config.LastFetch().fetchTime.empty());
    // A successful fetch only stages the document; Ready and the getters change at
    // ActivateFetched.
    EXPECT_FALSE(config.Ready());
    EXPECT_FALSE(config.GetBool("ShowUpdatePanel")) << "not before activation";

    config.ActivateFetched();
    EXPECT_TRUE(config.Ready());
    struct Case {
        const char* key;
        bool asBool;
        double asNumber;
        const char* asText;
    };
    // A number is true unless it is 0, so 1.5 and 14 are true. Text is true for "TRUE" but not for
    // "0.25" or "yes please", and gives a number only if it reads as one: 0.25 for "0.25", 0 for
    // "TRUE". A missing key gives false, 0 and empty text.
    for (Case c :
         {Case{"ShowUpdatePanel", true, 1, "true"}, Case{"LatestVersion", true, 1.5, "1.5"},
          Case{"LatestBuildCode", true, 14, "14"}, Case{"Flag", true, 0, "TRUE"},
          Case{"Ratio", false, 0.25, "0.25"}, Case{"Word", false, 0, "yes please"},
          Case{"Off", false, 0, "0"}, Case{"Missing", false, 0, ""}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(config.GetBool(c.key), c.asBool);
        // Exact comparison works here because 1.5, 14 and 0.25 have exact binary forms.
        EXPECT_EQ(config.GetNumber(c.key), c.asNumber);
        EXPECT_EQ(config.GetString(c.key), c.asText);
    }
}

TEST_F(DesktopRemoteConfigTest, AMissingBrokenOrOversizedDocumentFaultsAndKeepsTheOldValues) {
    // This first document sets the value that each failed fetch below must leave in place.
    ScratchDir::Write(bucket.File("RemoteConfig.json"), R"({"LatestBuildCode": "14"})");
    ASSERT_TRUE(Fetch().Completed());
    config.ActivateFetched();
    struct Case {
        const char* name;
        std::string document;  // empty: no object in the bucket
        const char* fault;
    };
    // The last document is one byte over the cap and all spaces, so it is no valid JSON either;
    // expecting "larger" shows that the size was what stopped it.
    const Case cases[] = {
        {"missing", "", "no such object"},
        {"not JSON", "{\"LatestBuildCode\": ", "RemoteConfig.json"},
        {"not an object", "[1, 2]", "not a JSON object"},
        {"over the cap", std::string(DesktopRemoteConfig::kMaxBytes + 1, ' '), "larger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous document so that the missing case really finds none. Removing a file
        // that is not there is no error.
        std::filesystem::remove(bucket.File("RemoteConfig.json"));
        if (!c.document.empty()) ScratchDir::Write(bucket.File("RemoteConfig.json"), c.document);
        const TaskResult result = Fetch();
        EXPECT_TRUE(result.Faulted());
        EXPECT_NE(result.error.find(c.fault), std::string::npos) << result.error;
        EXPECT_EQ(config.LastFetch().status, RemoteConfig::FetchStatus::FailureError);
        // Activating after a failure must change nothing; if the failed fetch had staged an empty
        // set of values, the text below would come back empty.
        config.ActivateFetched();
        EXPECT_EQ(config.GetString("LatestBuildCode"), "14") << "what was fetched before stays";
    }
}

TEST_F(DesktopRemoteConfigTest, OfflineOrWithoutABucketTheServiceIsUnavailableAndFetchesNothing) {
    ScratchDir::Write(bucket.File("RemoteConfig.json"), R"({"LatestBuildCode": "14"})");
    // The bucket holds a valid document, so the fault below can come only from being offline.
    reachability.SetForcedOffline(true);
    EXPECT_EQ(Check(), DependencyStatus::UnavailableDisabled);
    EXPECT_TRUE(Fetch().Faulted());
    // Tells a fetch refused up front from one that reached the store and failed there.
    EXPECT_TRUE(store.Requests().empty()) << "no download was asked for";

    // Built with no settings, so it has no store or bucket; the answer must differ from the
    // offline one, Missing rather than Disabled.
    DesktopRemoteConfig none;
    std::promise<DependencyStatus> promise;
    none.CheckDependencies([&](DependencyStatus s) { promise.set_value(s); });
    EXPECT_EQ(promise.get_future().get(), DependencyStatus::UnavailableMissing);
}

}  // namespace
}  // namespace tv
