// The remote configuration's update prompt and the storage permission panel through the real
// program and its scripts, as CI or a tester drives them: a bucket's RemoteConfig.json prompts
// after the reload that follows its fetch, once per run; "2.0" and the bundled bucket prompt
// nobody; the panel's decline and accept paths with the toasts the player sees.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ScratchDir.h"
#include "support/ProgramRun.h"

namespace tv {
namespace {

using test::ScratchDir;

std::string Lines(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) out.append(p);
    return out;
}

// The splash, then the fetch's last log line; values reach the store at the next start-up.
constexpr const char* kFetched =
    "wait 2.5\nexpect screen Game\n"
    "await 20 log Remote data loaded and ready\n"
    "expect hidden UpdateGamePanel\n"
    "reload\n";

class ServicesScript : public ::testing::Test {
protected:
    // One headless launch; `bucket` empty: the bundled content.
    test::Outcome Launch(const std::string& script, const std::string& bucket,
                         std::vector<std::string> extra = {}) {
        ScratchDir::Write(dir.File("run.txt"), script);
        std::vector<std::string> args{"--headless", "--data-dir", dir.File("data"), "--script",
                                      dir.File("run.txt")};
        if (!bucket.empty()) args.insert(args.end(), {"--bucket", bucket});
        args.insert(args.end(), extra.begin(), extra.end());
        return test::Tilvane(dir, args, 120);
    }
    std::string Bucket(const std::string& config) {
        ScratchDir::Write(bucket.File("RemoteConfig.json"), config);
        return bucket.Path();
    }
    ScratchDir dir, bucket;
};

TEST_F(ServicesScript, ABucketsNewBuildIsOfferedOncePerRunAcrossReloads) {
    test::Outcome run = Launch(
        Lines({kFetched,
               "await 5 shown UpdateGamePanel\n"
               "expect text NewVersionText 1.5.13 Available\n"
               "expect pref ShowUpdatePanel True\nexpect pref LatestVersion 1.5\n"
               // The second start asks for a rating too, over the prompt.
               "click RateUsPanel/Card/LaterButton\nwait 0.5\n"
               "click UpdateGamePanel/Card/NoButton\nwait 0.5\n"
               "expect hidden UpdateGamePanel\nexpect shown UpdateButton\n"
               "reload\nwait 0.5\n"
               "expect hidden UpdateGamePanel\nexpect hidden UpdateButton\nquit\n"}),
        Bucket(R"({"ShowUpdatePanel": true, "LatestVersion": 1.5, "LatestBuildCode": "13"})"));
    EXPECT_EQ(run.code, 0) << run.err << run.out;
}

TEST_F(ServicesScript, AWholeNumberVersionAndTheBundledBucketPromptNobody) {
    struct Case {
        std::string bucket;
        const char* version;  // as stored
        const char* show;
    };
    const Case cases[] = {
        {Bucket(R"({"ShowUpdatePanel": true, "LatestVersion": 2.0, "LatestBuildCode": "13"})"), "2",
         "True"},
        {"", "1", "False"},  // assets/bucket/RemoteConfig.json
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bucket);
        test::Outcome run =
            Launch(Lines({kFetched, "wait 1\n", "expect pref LatestVersion ", c.version, "\n",
                          "expect pref ShowUpdatePanel ", c.show, "\n",
                          "expect hidden UpdateGamePanel\nexpect hidden UpdateButton\nquit\n"}),
                   c.bucket);
        EXPECT_EQ(run.code, 0) << run.err << run.out;
    }
}

TEST_F(ServicesScript, ThePermissionPanelsDeclineAndAcceptTellThePlayer) {
    test::Outcome run = Launch(
        "wait 2.5\nexpect screen Game\n"
        // Not now: the toast, and the page stays closed.
        "click NewPageTab\nwait 0.5\nexpect shown PermissionPanel\n"
        "click PermissionPanel/Card/NoButton\nwait 0.5\n"
        "expect hidden PermissionPanel\nexpect toast You cannot play new levels\n"
        // Allow, refused in the dialog for good: the same toast.
        "click NewPageTab\nwait 0.5\npermission deny-forever\n"
        "click PermissionPanel/Card/YesButton\nawait 5 toast You cannot play new levels\n"
        "expect hidden PermissionPanel\n"
        // Allow, granted: the new levels can come, and the tab opens its page now.
        "click NewPageTab\nwait 0.5\npermission grant\n"
        "click PermissionPanel/Card/YesButton\nawait 5 toast You can play new levels now\n"
        "click NewPageTab\nwait 0.5\nexpect hidden PermissionPanel\nquit\n",
        "", {"--deny-permissions"});
    EXPECT_EQ(run.code, 0) << run.err << run.out;
}

}  // namespace
}  // namespace tv
