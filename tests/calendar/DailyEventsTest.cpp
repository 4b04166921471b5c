// A day's picture: found in the data directory, downloaded from a folder bucket, missing from
// it, or out of reach offline, each with its toast; the preview's sizes, gray or colour and
// progress marks; and playing the event through the level flow.
#include <gtest/gtest.h>

#include <filesystem>

#include "board/Game.h"
#include "calendar/CalendarManager.h"
#include "calendar/CalendarScreen.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "platform/ScratchDir.h"
#include "platform/desktop/BucketAddress.h"
#include "support/BoardPlay.h"

namespace tv::test {
namespace {

constexpr const char* kEvent = "Event_7_Mar_2024";

class DailyEventsTest : public ::testing::Test {
protected:
    DailyEventsTest() {
        std::filesystem::create_directories(bucket.File("DailyEvents"));
        screen.app.Desktop().cloudFileStore.SetBucket(BucketAddress::Parse(bucket.Path()).value());
        screen.app.Desktop().reachability.SetBucket(BucketAddress::Parse(bucket.Path()).value());
    }

    TestApp& app() { return screen.app; }
    GameManager& gm() { return screen.gm(); }
    void PutInBucket(const std::string& name) {
        CalendarScreen::WritePicture(bucket.File("DailyEvents/" + name + ".png"));
    }
    // Picks a day of the shown month (March 2024) with a tap, then lets the answer arrive.
    void Pick(int day) {
        ScrollToCalendar();
        EXPECT_TRUE(app().Click("Event_" + std::to_string(day) + "_Mar_2024"));
        AwaitPreviewOrFailure();
    }
    // A pick scrolls the page down to the preview; the calendar is at the top.
    void ScrollToCalendar() {
        for (GameObject* o = gm().DailyEventPreviewMain.Get(); o; o = o->Parent())
            if (auto* scroll = o->GetComponent<ScrollRect>()) {
                scroll->SetVerticalNormalizedPosition(1);
                app().Frames(1);
                return;
            }
    }
    void AwaitPreviewOrFailure() {
        for (int i = 0; i < 600 && IsShown(gm().DailyEventDownloadingIcon); ++i) app().Wait(0.02f);
        app().Wait(0.1f);
    }
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (const auto& toast : app().Desktop().toasts.Recent()) texts.push_back(toast.text);
        return texts;
    }
    std::string Info() { return gm().DailyEventInfoText->text; }
    GameObject* Picture() { return gm().DailyEventPreviewImage.Get(); }
    bool Gray() { return Picture()->GetComponent<Grayscale>() != nullptr; }
    float Side() { return Picture()->GetComponent<RectTransform>()->sizeDelta.x; }
    bool PlayReady() {
        GameObject* play = gm().DailyEventPlayButton.Get();
        return play->ActiveSelf() && play->GetComponent<Button>()->interactable;
    }
    bool PreviewShows(const char* part) {
        return gm().DailyEventPreviewMain->FindChild(part)->ActiveSelf();
    }

    ScratchDir bucket;
    CalendarScreen screen{"2024-03-10"};
};

TEST_F(DailyEventsTest, APictureInTheDataDirectoryShowsWithoutADownload) {
    CalendarScreen::WritePicture(app().DataFile(std::string(kEvent) + ".png"));
    const size_t asked = app().Desktop().cloudFileStore.Requests().size();
    Pick(7);
    EXPECT_EQ(app().Desktop().cloudFileStore.Requests().size(), asked);
    EXPECT_TRUE(IsShown(gm().DailyEventPreviewImage));
    EXPECT_TRUE(PlayReady());
    EXPECT_EQ(gm().imgName, kEvent);
    EXPECT_EQ(DailyEvents::Instance->dailyEventImgName, kEvent);
    // The picked day is detached from the grid and carries on until the level flow's cleanup.
    GameObject* picked = nullptr;
    for (GameObject* b : app().GetWorld().FindAllWithTag("EventButton"))
        if (!b->Parent()) picked = b;
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->Name(), kEvent);
    EXPECT_EQ(app().Prefs().GetInt("CalenderStart"), 5);
    gm().resetMainMenuTabs();
    app().Frames(1);
    for (GameObject* b : app().GetWorld().FindAllWithTag("EventButton")) EXPECT_TRUE(b->Parent());
}

TEST_F(DailyEventsTest, AMissingPictureIsDownloadedOnceAndThenKept) {
    PutInBucket(kEvent);
    // The pick and a second one in the same frame: the picture is surely still on its way
    // (a folder bucket answers within a frame or two), so the second is refused.
    CalendarManager::Instance->OnButtonClicked({"7", ""});
    EXPECT_EQ(Toasts().back(), "Downloading...");
    EXPECT_TRUE(IsShown(gm().DailyEventDownloadingIcon));
    EXPECT_FALSE(IsShown(gm().DailyEventPlayButton));
    CalendarManager::Instance->OnButtonClicked({"6", ""});
    EXPECT_EQ(Toasts().back(), "Please wait...");
    AwaitPreviewOrFailure();
    const std::vector<std::string>& asked = app().Desktop().cloudFileStore.Requests();
    EXPECT_EQ(asked.back(), "DailyEvents/Event_7_Mar_2024.png");
    EXPECT_TRUE(std::filesystem::exists(app().DataFile("Event_7_Mar_2024.png")));
    EXPECT_TRUE(PlayReady());

    // Later, offline, the kept picture still shows.
    app().Desktop().reachability.SetForcedOffline(true);
    std::filesystem::remove_all(bucket.Path());
    DailyEvents::Instance->GetDailyEventImage(kEvent);
    AwaitPreviewOrFailure();
    EXPECT_TRUE(PlayReady());
    EXPECT_EQ(Info(), "");
}

TEST_F(DailyEventsTest, APictureTheStoreDoesNotHaveIsNotAvailable) {
    CalendarScreen::WritePicture(app().DataFile("Event_5_Mar_2024.png"));
    Pick(5);  // a preview shows first, so its clearing is seen
    Pick(8);
    EXPECT_EQ(Toasts().back(), "Event not available");
    EXPECT_EQ(Info(), "Event not available");
    EXPECT_TRUE(gm().imgName.empty());
    EXPECT_FALSE(IsShown(gm().DailyEventPreviewImage));
    EXPECT_FALSE(IsShown(gm().DailyEventDownloadingIcon));
    EXPECT_FALSE(IsShown(gm().DailyEventPlayButton));
    EXPECT_FALSE(std::filesystem::exists(app().DataFile("Event_8_Mar_2024.png")));
}

TEST_F(DailyEventsTest, OfflineWithoutThePictureSaysTheNetworkIsMissing) {
    PutInBucket(kEvent);
    app().Desktop().reachability.SetForcedOffline(true);
    const size_t asked = app().Desktop().cloudFileStore.Requests().size();
    Pick(7);
    EXPECT_EQ(Toasts().back(), "Network not available");
    EXPECT_EQ(Info(), "Network Not Available");
    EXPECT_FALSE(IsShown(gm().DailyEventPlayButton));
    EXPECT_EQ(app().Desktop().cloudFileStore.Requests().size(), asked);
}

TEST_F(DailyEventsTest, APictureThatDoesNotDecodeIsRemovedSoItCanBeFetchedAgain) {
    std::ofstream(app().DataFile(std::string(kEvent) + ".png")) << "not a picture";
    Pick(7);
    EXPECT_EQ(Toasts().back(), "Event not available");
    EXPECT_FALSE(std::filesystem::exists(app().DataFile(std::string(kEvent) + ".png")));
    PutInBucket(kEvent);
    Pick(7);
    EXPECT_TRUE(PlayReady());
}

TEST_F(DailyEventsTest, PreviewShowsTheCaptureInColourOnceStartedAndThePictureInGrayBefore) {
    CalendarScreen::WritePicture(app().DataFile(std::string(kEvent) + ".png"));
    screen.menu.WriteThumbnail(std::string(kEvent) + "_Edit");

    Pick(7);  // never started: the gray picture, no marks
    EXPECT_TRUE(Gray());
    EXPECT_EQ(Side(), DailyEvents::kPictureSide);
    EXPECT_FALSE(PreviewShows("Percentage"));
    EXPECT_FALSE(PreviewShows("CompleteIco"));

    screen.menu.StoreInProgress(kEvent, 45.67f);
    DailyEvents::Instance->GetDailyEventImage(kEvent);
    app().Wait(0.1f);
    EXPECT_FALSE(Gray());
    EXPECT_EQ(Side(), DailyEvents::kCaptureSide);
    EXPECT_TRUE(PreviewShows("Percentage"));
    GameObject* ring = gm().DailyEventPreviewMain->FindChild("Percentage");
    EXPECT_EQ(ring->FindChild("Text")->GetComponent<Text>()->text, "45%");
    EXPECT_NEAR(ring->GetComponent<Image>()->fillAmount, 0.4567f, 1e-4);

    screen.menu.StoreCompleted(kEvent);
    DailyEvents::Instance->GetDailyEventImage(kEvent);
    app().Wait(0.1f);
    EXPECT_FALSE(PreviewShows("Percentage"));
    EXPECT_TRUE(PreviewShows("CompleteIco"));
    EXPECT_EQ(Side(), DailyEvents::kCaptureSide);

    // Restarted: both keys "No"; the old capture stays on disk but the gray picture shows.
    app().Prefs().SetString(std::string(kEvent) + "_InProgress", "No");
    app().Prefs().SetString(std::string(kEvent) + "_Completed", "No");
    DailyEvents::Instance->GetDailyEventImage(kEvent);
    app().Wait(0.1f);
    EXPECT_TRUE(Gray());
    EXPECT_EQ(Side(), DailyEvents::kPictureSide);
}

TEST_F(DailyEventsTest, PlayOpensTheEventAndLeavingWritesItsCapture) {
    const std::string picture = app().DataFile(std::string(kEvent) + ".png");
    CalendarScreen::WritePicture(picture);
    const auto bytesBefore = std::filesystem::file_size(picture);
    Pick(7);
    ASSERT_TRUE(PlayReady());
    EXPECT_TRUE(app().Click("DailyEventPlayButton"));
    app().Wait(MenuScreen::kOpenSeconds);
    ASSERT_NE(Game::Instance, nullptr);
    EXPECT_EQ(gm().imgName, kEvent);
    EXPECT_FALSE(gm().MainMenu->ActiveSelf());
    EXPECT_EQ(gm().DailyEventPlayButton->Name(), "DailyEventPlayButton");

    FillCells(app(), 3);
    gm().callBackButton();
    app().Wait(0.7f);
    WaitForTheCapture(app());
    EXPECT_TRUE(std::filesystem::exists(app().DataFile(std::string(kEvent) + "_Edit.png")));
    EXPECT_EQ(std::filesystem::file_size(picture), bytesBefore);
    EXPECT_TRUE(gm().MainMenu->ActiveSelf());
    // The preview came back with the player's capture in colour and no day button is left over.
    app().Wait(0.2f);
    EXPECT_FALSE(Gray());
    for (GameObject* b : app().GetWorld().FindAllWithTag("EventButton")) EXPECT_TRUE(b->Parent());
}

TEST_F(DailyEventsTest, WithoutStoragePermissionThePermissionPanelShowsAndNothingIsFetched) {
    PutInBucket(kEvent);
    app().Desktop().permissions.SetState(CalendarManager::kReadStorage, Permissions::State::Denied);
    SetShown(gm().PermissionPanel, false);
    const size_t asked = app().Desktop().cloudFileStore.Requests().size();
    Pick(7);
    EXPECT_TRUE(IsShown(gm().PermissionPanel));
    EXPECT_EQ(app().Desktop().cloudFileStore.Requests().size(), asked);
    EXPECT_FALSE(IsShown(gm().DailyEventPlayButton));
    // The pick itself still counts: the picked day is marked.
    EXPECT_EQ(app().Prefs().GetInt("CalenderStart"), 5);

    SetShown(gm().PermissionPanel, false);
    screen.calendar().btnReset();
    EXPECT_TRUE(IsShown(gm().PermissionPanel));
    EXPECT_EQ(app().Prefs().GetInt("CalenderStart"), 0);
}

}  // namespace
}  // namespace tv::test
