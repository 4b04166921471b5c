// The update prompt from a bucket's RemoteConfig.json through the real remote configuration:
// the fetch once per run, the values copied at the next start-up, the prompt only when the
// published build differs, never for a whole-number version, at most once per run across
// reloads, and its two controls.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "common/MainScreen.h"
#include "engine/ui/Text.h"
#include "library/MenuScreen.h"
#include "online/GetFirebaseRemoteConfig.h"
#include "platform/BuildSettings.h"
#include "platform/ScratchDir.h"
#include "platform/desktop/BucketAddress.h"
#include "shell/GameManager.h"
#include "support/ScopedService.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::MenuScreen;
using test::ScopedService;
using test::ScratchDir;
using test::TestApp;

// An installed version of our choosing: the build's own is fixed by CMake.
class InstalledVersion : public DeviceInfo {
public:
    explicit InstalledVersion(std::string version) : version_(std::move(version)) {}
    std::string DeviceName() const override { return "Test phone"; }
    std::string DeviceModel() const override { return "Test model"; }
    std::string OperatingSystem() const override { return "Test OS"; }
    std::string AppVersion() const override { return version_; }

private:
    std::string version_;
};

// One run of the app whose bucket publishes `config`, with an installed version of 1.5 and
// build code 14: the menu starts, the fetch completes, and a reload makes the next start-up
// copy the values (the first launch cannot prompt yet).
class AppRun {
public:
    explicit AppRun(const std::string& config) {
        ScratchDir::Write(bucket.File("RemoteConfig.json"), config);
        const BucketAddress address = BucketAddress::Parse(bucket.Path()).value();
        app.Desktop().cloudFileStore.SetBucket(address);
        app.Desktop().reachability.SetBucket(address);
        menu = std::make_unique<MenuScreen>(app);
        GetFirebaseRemoteConfig::Instance->versionCode = "14";
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!GetFirebaseRemoteConfig::Instance->_loaded() &&
               std::chrono::steady_clock::now() < giveUp)
            app.Frames(1);
        loaded = GetFirebaseRemoteConfig::Instance->_loaded();
        app.Frames(2);
        promptedBeforeReload = IsShown(gm().UpdateGamePanel);
        storedBeforeReload = app.Prefs().HasKey("LatestVersion");
        Reload();
    }
    void Reload() {
        MainScreen::Reload();
        app.Frames(3);
    }
    GameManager& gm() { return *GameManager::Instance; }
    std::string Text() { return gm().newVersionText->text; }

    TestApp app;
    ScratchDir bucket;
    InstalledVersion installed{"1.5"};
    ScopedService<DeviceInfo> swap{&Services::deviceInfo, &installed};
    std::unique_ptr<MenuScreen> menu;
    bool loaded = false, promptedBeforeReload = false, storedBeforeReload = false;
};

TEST(UpdatePromptTest, PromptsOnlyWhenThePublishedBuildDiffers) {
    struct Case {
        const char* config;
        bool prompt;
        const char* text;       // on the prompt
        const char* stored[3];  // ShowUpdatePanel, LatestVersion, LatestBuildCode
    };
    const Case cases[] = {
        {R"({"ShowUpdatePanel": true, "LatestVersion": 1.5, "LatestBuildCode": "14"})",
         false,
         "",
         {"True", "1.5", "14"}},
        {R"({"ShowUpdatePanel": true, "LatestVersion": 1.5, "LatestBuildCode": "13"})",
         true,
         "1.5.13 Available",
         {"True", "1.5", "13"}},
        // Newer than the published one is offered the update too; a number reads as its text.
        {R"({"ShowUpdatePanel": true, "LatestVersion": 1.5, "LatestBuildCode": 15})",
         true,
         "1.5.15 Available",
         {"True", "1.5", "15"}},
        {R"({"ShowUpdatePanel": "true", "LatestVersion": "1.6", "LatestBuildCode": "14"})",
         true,
         "1.6.14 Available",
         {"True", "1.6", "14"}},
        // 2.0 is stored as 2, which has no "." and turns the prompt off.
        {R"({"ShowUpdatePanel": true, "LatestVersion": 2.0, "LatestBuildCode": "13"})",
         false,
         "",
         {"True", "2", "13"}},
        {R"({"ShowUpdatePanel": false, "LatestVersion": 1.5, "LatestBuildCode": "13"})",
         false,
         "",
         {"False", "1.5", "13"}},
        {R"({})", false, "", {"False", "0", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        AppRun run(c.config);
        ASSERT_TRUE(run.loaded) << "the fetch completed";
        EXPECT_FALSE(run.promptedBeforeReload || run.storedBeforeReload)
            << "values reach the store at the next start-up";
        EXPECT_EQ(run.app.Prefs().GetString("ShowUpdatePanel"), c.stored[0]);
        EXPECT_EQ(run.app.Prefs().GetString("LatestVersion"), c.stored[1]);
        EXPECT_EQ(run.app.Prefs().GetString("LatestBuildCode"), c.stored[2]);
        EXPECT_EQ(IsShown(run.gm().UpdateGamePanel), c.prompt);
        EXPECT_EQ(IsShown(run.gm().UpdateButton), c.prompt) << "hidden as laid out, or when equal";
        EXPECT_EQ(run.Text(), c.text);
    }
}

TEST(UpdatePromptTest, PromptsOncePerRunAcrossReloadsAndItsControlsDoWhatTheySay) {
    AppRun run(R"({"ShowUpdatePanel": true, "LatestVersion": 1.5, "LatestBuildCode": "13"})");
    ASSERT_TRUE(IsShown(run.gm().UpdateGamePanel));
    // Later: only the prompt goes; the menu's update control stays.
    ASSERT_TRUE(run.app.Click("UpdateGamePanel/Card/NoButton"));
    EXPECT_FALSE(IsShown(run.gm().UpdateGamePanel));
    EXPECT_TRUE(IsShown(run.gm().UpdateButton));
    // The menu's control opens the store page.
    ASSERT_TRUE(run.app.Click("UpdateButton"));
    const auto& asked = run.app.Desktop().urlOpener.Requests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.back().url, BuildSettings::StorePage());

    // A reloaded menu neither prompts nor shows the control again in this run.
    run.Reload();
    EXPECT_FALSE(IsShown(run.gm().UpdateGamePanel));
    EXPECT_FALSE(IsShown(run.gm().UpdateButton));
    EXPECT_TRUE(GetFirebaseRemoteConfig::Instance->_dontaskforupdate);
}

TEST(UpdatePromptTest, UpdateOnThePromptOpensTheStorePageAndClosesIt) {
    AppRun run(R"({"ShowUpdatePanel": true, "LatestVersion": 1.5, "LatestBuildCode": "13"})");
    ASSERT_TRUE(IsShown(run.gm().UpdateGamePanel));
    ASSERT_TRUE(run.app.Click("UpdateGamePanel/Card/YesButton"));
    EXPECT_FALSE(IsShown(run.gm().UpdateGamePanel));
    const auto& asked = run.app.Desktop().urlOpener.Requests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.back().url, BuildSettings::StorePage());
    EXPECT_TRUE(asked.back().accepted);
}

}  // namespace
}  // namespace tv
