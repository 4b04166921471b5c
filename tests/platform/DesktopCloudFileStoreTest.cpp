// The desktop cloud file store against a real web server on 127.0.0.1 and against folder
// buckets: every way a download can go wrong must end in one clear answer on the main thread,
// with the data directory holding the previous copy and no leftover of the attempt.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/MainThreadQueue.h"
#include "platform/ScratchDir.h"
#include "platform/desktop/CurlTransfer.h"
#include "platform/desktop/DesktopCloudFileStore.h"
#include "platform/desktop/DesktopReachability.h"
#include "platform/desktop/DesktopServices.h"
#include "support/BucketServer.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using Fault = test::BucketServer::Fault;
using Clock = std::chrono::steady_clock;

constexpr const char* kPicture = "Levels/Server3.png";
constexpr const char* kOldCopy = "the previous picture";

std::string Bytes(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xff);
    return bytes;
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

class CloudStoreTest : public ::testing::Test {
protected:
    CloudStoreTest() {
        fs::create_directories(bucket.File("Levels"));
        test::ScratchDir::Write(bucket.File(kPicture), body);
        test::ScratchDir::Write(local, kOldCopy);
    }

    DesktopCloudFileStore& Store(const std::string& bucketUrl, int workers = 4,
                                 std::chrono::milliseconds total = std::chrono::seconds(2)) {
        DesktopCloudFileStore::Settings settings;
        settings.bucket = BucketAddress::Parse(bucketUrl).value();
        settings.limits.totalTimeout = total;
        settings.workers = workers;
        settings.reachability = &reachability;
        store.emplace(settings, queue);
        return *store;
    }

    // Drains the main-thread queue until the answer is in; a missing answer fails the test.
    TaskResult Await(std::optional<TaskResult>& answer) {
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        while (!answer && Clock::now() < deadline) {
            queue.RunPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!answer) ADD_FAILURE() << "no answer";
        return answer.value_or(TaskResult{TaskResult::State::Faulted, "no answer"});
    }

    // Waits, as long as Await does, until the server has been asked `count` times.
    bool AwaitAsked(size_t count) {
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        while (server.Asked().size() < count && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return server.Asked().size() >= count;
    }

    TaskResult Download(const std::string& objectPath, std::int64_t maxBytes = 0) {
        std::optional<TaskResult> answer;
        store->Fetch({objectPath, local, maxBytes}, [&](const TaskResult& r) {
            EXPECT_FALSE(answer) << "answered twice";
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            answer = r;
        });
        return Await(answer);
    }

    test::ScratchDir bucket, data;
    const std::string local = data.File("Server3.png");
    const std::string body = Bytes(256 * 1024);
    const std::thread::id mainThread = std::this_thread::get_id();
    MainThreadQueue queue;
    DesktopReachability reachability;
    test::BucketServer server{bucket.Path()};
    std::optional<DesktopCloudFileStore> store;  // last: joined before everything it uses
};

TEST_F(CloudStoreTest, EveryServerFaultLeavesThePreviousCopyAndNoPartialFile) {
    struct Case {
        const char* what;
        const char* object;
        Fault fault;
        std::int64_t maxBytes;  // 0: the picture cap
        const char* error;      // empty: completes
    };
    const std::vector<Case> cases = {
        {"missing object", "Levels/Missing.png", Fault::None, 0, "HTTP 404 (no such object)"},
        {"server error", kPicture, Fault::ServerError, 0, "HTTP 500"},
        {"connection dropped halfway", kPicture, Fault::DropHalfway, 0,
         "connection lost before the whole object arrived"},
        {"announced body over the cap", kPicture, Fault::None, 1024,
         "object larger than the cap of 1024 bytes"},
        {"unannounced body over the cap", kPicture, Fault::Unsized, 1024,
         "object larger than the cap of 1024 bytes"},
        {"redirect loop", kPicture, Fault::RedirectLoop, 0, "too many redirects (more than 5)"},
        {"slow server past the timeout", kPicture, Fault::Slow, 0, "timed out"},
        {"success", kPicture, Fault::None, 0, ""},
        {"success in chunks", kPicture, Fault::Unsized, 0, ""},
        {"success exactly at the cap", kPicture, Fault::None, 256 * 1024, ""},
    };
    Store(server.Url(), 4, std::chrono::milliseconds(1500));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScratchDir::Write(local, kOldCopy);
        server.Inject(c.object, c.fault);
        const TaskResult result = Download(c.object, c.maxBytes);
        server.Inject(c.object, Fault::None);
        if (*c.error) {
            EXPECT_TRUE(result.Faulted());
            EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
            EXPECT_EQ(result.error.rfind(std::string(c.object) + ": ", 0), 0u) << result.error;
            EXPECT_EQ(test::ScratchDir::Read(local), kOldCopy);
        } else {
            EXPECT_TRUE(result.Completed()) << result.error;
            EXPECT_EQ(test::ScratchDir::Read(local), body);
        }
        EXPECT_EQ(FilesIn(data.Path()), std::vector<std::string>{"Server3.png"});
    }
}

// A web bucket may move its objects, but only to web addresses, and an https bucket only to
// https: a redirect must not downgrade the connection or reach the local file system.
TEST_F(CloudStoreTest, ARedirectIsFollowedOnlyToTheSchemesTheBucketAllows) {
    test::ScratchDir::Write(bucket.File("Levels/Moved.png"), body);
    test::ScratchDir::Write(data.File("secret"), "local file");
    struct Case {
        const char* what;
        std::string location;
        const char* error;  // empty: completes with the moved object
    };
    const std::vector<Case> cases = {
        {"to another object", server.Url() + "/Levels/Moved.png", ""},
        {"to a local file", "file://" + data.File("secret"), "redirected to a scheme"},
        {"to another scheme", "ftp://127.0.0.1/x", "redirected to a scheme"},
    };
    Store(server.Url());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScratchDir::Write(local, kOldCopy);
        server.InjectRedirect(kPicture, c.location);
        const TaskResult result = Download(kPicture);
        if (*c.error) {
            EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
            EXPECT_EQ(test::ScratchDir::Read(local), kOldCopy);
        } else {
            EXPECT_TRUE(result.Completed()) << result.error;
            EXPECT_EQ(test::ScratchDir::Read(local), body);
        }
    }
    // An http bucket may move to https: this server speaks no TLS, so that fails, but not for
    // its scheme.
    server.InjectRedirect(kPicture, "https" + server.Url().substr(4) + "/Levels/Moved.png");
    const TaskResult secure = Download(kPicture);
    EXPECT_TRUE(secure.Faulted());
    EXPECT_EQ(secure.error.find("redirected to a scheme"), std::string::npos) << secure.error;
    server.Inject(kPicture, Fault::None);

    // What each kind of bucket lets a redirect reach (no https server runs in the tests).
    EXPECT_STREQ(CurlTransfer::RedirectSchemesFor("https://cdn.example.com/b/Levels/A.png"),
                 "https");
    EXPECT_STREQ(CurlTransfer::RedirectSchemesFor("http://127.0.0.1:8000/b/Levels/A.png"),
                 "http,https");
    EXPECT_EQ(CurlTransfer::RedirectSchemesFor("file:///srv/bucket/Levels/A.png"), nullptr)
        << "a folder follows no redirect";
}

TEST_F(CloudStoreTest, APathFromOutsideThatIsNotPlainAndRelativeIsRefusedBeforeAnyRequest) {
    const std::vector<std::string> hostile = {"",
                                              "../x",
                                              "Levels/../../y",
                                              "/etc/passwd",
                                              "Levels//x.png",
                                              "./x.png",
                                              "Levels\\x.png",
                                              "Levels/x\n.png",
                                              std::string("a\0b", 3),
                                              "Levels/x\x7f",
                                              "Levels/..",
                                              std::string(10'000, 'S')};
    Store(server.Url());
    for (const std::string& path : hostile) {
        const TaskResult result = Download(path);
        EXPECT_TRUE(result.Faulted()) << path;
        EXPECT_NE(result.error.find("refused"), std::string::npos) << result.error;
        EXPECT_LT(result.error.size(), 400u) << "a hostile name is cut short in the error";
    }
    EXPECT_TRUE(server.Asked().empty());
    EXPECT_EQ(test::ScratchDir::Read(local), kOldCopy);
    EXPECT_EQ(store->Requests().size(), hostile.size());
}

TEST_F(CloudStoreTest, NamesWithCharactersThatMeanSomethingInAnAddressStayPartOfTheName) {
    // "?" and "#" would end the path, "%" would start an escape: each must reach the server as
    // the name's own character, in a folder bucket and a web bucket alike.
    const std::string odd = "Levels/Odd name?#%25+.png";
    test::ScratchDir::Write(bucket.File(odd), "odd");
    Store(server.Url());
    EXPECT_TRUE(Download(odd).Completed());
    EXPECT_EQ(server.Asked().back(), odd);
    EXPECT_EQ(test::ScratchDir::Read(local), "odd");

    Store(bucket.Path());
    test::ScratchDir::Write(local, kOldCopy);
    EXPECT_TRUE(Download(odd).Completed());
    EXPECT_EQ(test::ScratchDir::Read(local), "odd");
}

TEST_F(CloudStoreTest, AFolderBucketServesItsFilesAndFailsCleanlyForMissingOrOversizedOnes) {
    // A folder with a space in its name, given as a path and as a file:// address.
    const std::string folder = bucket.File("bundled content");
    fs::create_directories(folder + "/DailyEvents");
    test::ScratchDir::Write(folder + "/DailyEvents/Event_5_Mar_2024.png", "march");
    for (const std::string& address : {folder, "file://" + folder}) {
        SCOPED_TRACE(address);
        Store(address);
        test::ScratchDir::Write(local, kOldCopy);
        TaskResult result = Download("DailyEvents/Event_5_Mar_2024.png");
        EXPECT_TRUE(result.Completed()) << result.error;
        EXPECT_EQ(test::ScratchDir::Read(local), "march");

        test::ScratchDir::Write(local, kOldCopy);
        result = Download("DailyEvents/Event_6_Mar_2024.png");
        EXPECT_NE(result.error.find("no such object"), std::string::npos) << result.error;
        result = Download("DailyEvents/Event_5_Mar_2024.png", 3);
        EXPECT_NE(result.error.find("larger than the cap of 3 bytes"), std::string::npos)
            << result.error;
        result = Download("DailyEvents");
        EXPECT_TRUE(result.Faulted()) << "a folder is not an object";
        EXPECT_EQ(test::ScratchDir::Read(local), kOldCopy);
        EXPECT_EQ(FilesIn(data.Path()), std::vector<std::string>{"Server3.png"});
    }
    // The bundled content may be absent from a build: downloads then fail, nothing else.
    Store(bucket.File("absent"));
    EXPECT_TRUE(Download("_LevelsData.json").Faulted());
}

TEST_F(CloudStoreTest, OfflineFailsEveryDownloadAtOnceWithoutTheNetwork) {
    Store(server.Url());
    EXPECT_TRUE(reachability.IsReachable()) << "a server on 127.0.0.1 has a route";
    reachability.SetForcedOffline(true);
    const TaskResult result = Download(kPicture);
    EXPECT_TRUE(result.Faulted());
    EXPECT_EQ(result.error, DesktopCloudFileStore::kOffline);
    EXPECT_FALSE(reachability.IsReachable());
    EXPECT_TRUE(server.Asked().empty());
    EXPECT_EQ(test::ScratchDir::Read(local), kOldCopy);

    reachability.SetForcedOffline(false);
    EXPECT_TRUE(Download(kPicture).Completed());
}

TEST(DesktopReachabilityBucket, AFolderIsAlwaysReachableAnAddressNeedsARoute) {
    DesktopReachability reachability;
    reachability.SetBucket(BucketAddress::Parse("/nowhere/at/all").value());
    EXPECT_TRUE(reachability.IsReachable());
    reachability.SetBucket(BucketAddress::Parse("http://[::1]:9/b").value());
    EXPECT_EQ(reachability.IsReachable(), DesktopReachability::HasRouteTo("::1"));
    EXPECT_TRUE(DesktopReachability::HasRouteTo("127.0.0.1"));
    EXPECT_FALSE(DesktopReachability::HasRouteTo("not-an-address"));
    reachability.SetForcedOffline(true);
    reachability.SetBucket(BucketAddress::Parse("/nowhere/at/all").value());
    EXPECT_FALSE(reachability.IsReachable()) << "offline wins even for a folder";
}

TEST_F(CloudStoreTest, CancellingEndsARunningOrQueuedDownloadWithoutAFile) {
    // One worker: the slow download holds it, the second waits in the queue.
    Store(server.Url(), 1, std::chrono::seconds(60));
    server.Inject(kPicture, Fault::Slow);
    std::optional<TaskResult> running, queued;
    const auto slow = store->Download(kPicture, local, [&](const TaskResult& r) { running = r; });
    const auto waiting = store->Download("Levels/Other.png", data.File("Other.png"),
                                         [&](const TaskResult& r) { queued = r; });
    store->Cancel(waiting);
    EXPECT_TRUE(Await(queued).Cancelled());
    ASSERT_TRUE(AwaitAsked(1)) << "the slow download never reached the server";
    const auto start = Clock::now();
    store->Cancel(slow);
    EXPECT_TRUE(Await(running).Cancelled());
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5)) << "not left to the timeout";
    EXPECT_EQ(server.Asked(), std::vector<std::string>{kPicture});
    EXPECT_EQ(test::ScratchDir::Read(local), kOldCopy);
    EXPECT_EQ(FilesIn(data.Path()), std::vector<std::string>{"Server3.png"});
    store->Cancel(slow);  // already over: nothing happens

    server.Inject(kPicture, Fault::None);
    EXPECT_TRUE(Download(kPicture).Completed()) << "the worker goes on after a cancel";
}

TEST_F(CloudStoreTest, QuittingStopsDownloadsInFlightPromptlyAndDropsTheirAnswers) {
    Store(server.Url(), 4, std::chrono::seconds(60));
    server.Inject(kPicture, Fault::Slow);
    test::ScratchDir::Write(bucket.File("Levels/Fast.png"), body);
    int answers = 0;
    for (int i = 0; i < 6; ++i)
        store->Download(kPicture, data.File("Server" + std::to_string(i) + ".png"),
                        [&](const TaskResult&) { ++answers; });
    ASSERT_TRUE(AwaitAsked(4)) << "four workers never all asked the server";
    const auto start = Clock::now();
    store.reset();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5)) << "quitting waited for downloads";
    queue.RunPending();
    EXPECT_EQ(answers, 0) << "nobody is left to hear them";
    EXPECT_EQ(FilesIn(data.Path()), std::vector<std::string>{"Server3.png"});
    EXPECT_EQ(test::ScratchDir::Read(local), kOldCopy);
}

TEST(BucketAddress, AcceptsFoldersAndWebAddressesAndRefusesTheRest) {
    struct Case {
        const char* text;
        const char* url;  // null: refused
        const char* host;
    };
    const std::vector<Case> cases = {
        {"https://storage.example.com/tilvane", "https://storage.example.com/tilvane/",
         "storage.example.com"},
        {"HTTP://127.0.0.1:8080/b/", "http://127.0.0.1:8080/b/", "127.0.0.1"},
        {"http://[::1]:8080", "http://[::1]:8080/", "::1"},
        {"file:///srv/bucket", "file:///srv/bucket/", ""},
        {"/srv/my bucket", "file:///srv/my%20bucket/", ""},
        {"ftp://host/b", nullptr, ""},
        {"http:///b", nullptr, ""},
        {"https://key:secret@host/b", nullptr, ""},
        {"https://host/b?sig=1", nullptr, ""},
        {"https://host/b#x", nullptr, ""},
        {"file://relative/x", nullptr, ""},
        {"http://host/\n", nullptr, ""},
        {"", nullptr, ""},
    };
    for (const Case& c : cases) {
        Result<BucketAddress> parsed = BucketAddress::Parse(c.text);
        ASSERT_EQ(parsed.ok(), c.url != nullptr) << c.text << ": " << parsed.error();
        if (!parsed) continue;
        EXPECT_EQ(parsed->Url(), c.url);
        EXPECT_EQ(parsed->Host(), c.host);
    }
    EXPECT_EQ(BucketAddress::Parse("https://h/b").value().ObjectUrl("Levels/A b#.png"),
              "https://h/b/Levels/A%20b%23.png");
}

TEST(DesktopServices, OfflineReachesTheStoreAndReachability) {
    DesktopServices services(
        {.bucket = BucketAddress::Parse("/srv/bucket").value(), .offline = true});
    EXPECT_FALSE(services.reachability.IsReachable());
    MainThreadQueue& queue = MainThreadQueue::Main();
    queue.RunPending();
    std::optional<TaskResult> answer;
    services.cloudFileStore.Download(kPicture, "/tmp/unused.png",
                                     [&](const TaskResult& r) { answer = r; });
    queue.RunPending();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->error, DesktopCloudFileStore::kOffline);
    services.reachability.SetForcedOffline(false);
    EXPECT_TRUE(services.reachability.IsReachable()) << "a folder bucket needs no network";
}

TEST(CloudFileStore, TheByteCapFollowsTheObjectKind) {
    EXPECT_EQ(CloudFileStore::MaxBytesFor("_LevelsData.json"), 4 << 20);
    EXPECT_EQ(CloudFileStore::MaxBytesFor("Levels/Server3.png"), 16 << 20);
    EXPECT_EQ(CloudFileStore::MaxBytesFor("DailyEvents/Event_5_Mar_2024.png"), 16 << 20);
}

}  // namespace
}  // namespace tv
