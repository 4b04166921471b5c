/*
 * Fetches the picture of a calendar day, previews it and opens it as a level. GetDailyEventImage
 * goes straight to PreviewDailyEvent when the picture is on disk; otherwise it starts a download,
 * whose answer comes back through Downloaded. Failures of the network, the download or the
 * decoding end in Unavailable, which empties the preview and takes the play button away. Only a
 * preview that got through sets dailyEventImgName and makes the button playable, and
 * PlayDailyEvent reads that name. The screen objects belong to CalendarFront and MenuTabs and are
 * looked up at each use, since either may be absent.
 */
#include "calendar/DailyEvents.h"

#include "board/PlayState.h"
#include "calendar/CalendarFront.h"
#include "common/FillPercentage.h"
#include "common/LevelKeys.h"
#include "common/Messages.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "library/LevelButtonView.h"
#include "library/LevelFlow.h"
#include "library/MenuTabs.h"
#include "library/ThumbnailImage.h"
#include "platform/DataDir.h"
#include "platform/ImageCodec.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace tv {

namespace {

// A day has up to two files: for the name "A", the picture is A.png and the capture of the
// player's board is A_Edit.png.
std::string PicturePath(const std::string& name) {
    return DataDir::Path(name + ".png");
}

std::string CapturePath(const std::string& name) {
    return DataDir::Path(name + "_Edit.png");
}

GameObject* PreviewPart(const char* part) {
    CalendarFront* front = CalendarFront::Current();
    GameObject* preview = front ? front->DailyEventPreviewMain.Get() : nullptr;
    return preview ? preview->FindChild(part) : nullptr;
}

void SetInfo(const std::string& text) {
    if (CalendarFront* front = CalendarFront::Current())
        if (Text* info = front->DailyEventInfoText.Get()) info->text = text;
}

void Toast(const std::string& text) {
    if (CalendarFront::Current()) Messages::Show(text);
}

Image* PreviewImage() {
    CalendarFront* front = CalendarFront::Current();
    GameObject* obj = front ? front->DailyEventPreviewImage.Get() : nullptr;
    return obj ? obj->GetComponent<Image>() : nullptr;
}

}  // namespace

void DailyEvents::Awake() {
    // Until a picture is previewed there is nothing to play.
    SetPlayable(false);
}

// The indicator itself is the busy flag; there is no other. Whatever ends a download must
// therefore hide it, as Unavailable and PreviewDailyEvent do, or the calendar would go on refusing
// picks. After a successful download it stays up through the preview delay, so that time counts as
// busy too.
bool DailyEvents::Downloading() const {
    CalendarFront* front = CalendarFront::Current();
    return front && IsShown(front->DailyEventDownloadingIcon);
}

// Climbs from the preview through its parents and moves only the nearest ScrollRect. Movement is
// stopped first so that a scroll still under way does not carry the view off again.
void DailyEvents::BringPreviewIntoView() {
    CalendarFront* front = CalendarFront::Current();
    for (GameObject* o = front ? front->DailyEventPreviewMain.Get() : nullptr; o; o = o->Parent())
        if (auto* scroll = o->GetComponent<ScrollRect>()) {
            scroll->StopMovement();
            scroll->SetVerticalNormalizedPosition(0);
            return;
        }
}

void DailyEvents::ShowProgressMarks(bool percentage, bool complete) {
    SetShown(PreviewPart(LevelButtonView::kPercentage), percentage);
    SetShown(PreviewPart(LevelButtonView::kCompleteIco), complete);
}

void DailyEvents::SetPlayable(bool playable) {
    SetShown(PreviewPart(kShareButtons), playable);
    const MenuTabs* tabs = MenuTabs::Current();
    GameObject* play =
        CalendarFront::Current() && tabs ? tabs->DailyEventPlayButton.Get() : nullptr;
    if (!play) return;
    if (auto* button = play->GetComponent<Button>()) button->interactable = playable;
    play->SetActive(playable);
}

void DailyEvents::GetDailyEventImage(const std::string& imgName) {
    CalendarFront* front = CalendarFront::Current();
    const std::string objectPath = kFolder + imgName + ".png";
    const std::string localPath = PicturePath(imgName);
    if (!front || localPath.empty()) return;
    // A picture already on disk needs no network, so a day fetched once can be previewed offline.
    if (DataDir::FileExists(localPath)) {
        StartCoroutine(PreviewDailyEvent(imgName));
        return;
    }
    const Services& services = Services::Current();
    CloudFileStore* store = services.cloudFileStore;
    if (!store || !services.reachability || !services.reachability->IsReachable()) {
        Unavailable("Network not available", "Network Not Available");
        return;
    }
    Messages::Show("Downloading...");
    SetShown(front->DailyEventDownloadingIcon, true);
    SetShown(front->DailyEventPreviewImage, false);
    SetInfo("");
    SetPlayable(false);
    // The name is captured by value because `imgName` is the caller's reference and may be gone
    // when the answer arrives.
    store->Download(objectPath, localPath, [imgName](const TaskResult& result) {
        // The answer may come after the screen was reloaded; the calendar then starts afresh.
        if (DailyEvents* self = Instance)
            self->Downloaded(imgName, result.Completed(), result.error);
    });
}

void DailyEvents::Downloaded(const std::string& name, bool ok, const std::string& error) {
    if (!ok) {
        Unavailable("Event not available", "Event not available");
        Log::Info("Download Failed_" + (error.empty() ? std::string("cancelled") : error));
        return;
    }
    StartCoroutine(PreviewDailyEvent(name));
    Log::Info("New Image Downloaded");
}

void DailyEvents::Unavailable(const std::string& toast, const std::string& info) {
    CalendarFront* front = CalendarFront::Current();
    if (!front) return;
    Toast(toast);
    SetShown(front->DailyEventDownloadingIcon, false);
    SetShown(front->DailyEventPreviewImage, false);
    if (Image* image = PreviewImage()) image->sprite = Sprite{};
    if (PlayState* play = PlayState::Current()) play->imgName.clear();
    SetInfo(info);
    SetPlayable(false);
}

// Takes the name by value because the body goes on after the wait, when a caller's string may no
// longer exist. The front is looked up after the wait for the same reason. The play button is
// enabled last, once the picture is shown and its name stored.
Task DailyEvents::PreviewDailyEvent(std::string imgName) {
    co_await Wait(kPreviewDelay);
    CalendarFront* front = CalendarFront::Current();
    if (!front) co_return;
    ShowProgress(imgName);
    // On failure ShowPicture has already put up the "not available" state, so nothing after this
    // may overwrite it.
    if (!ShowPicture(imgName)) co_return;
    if (PlayState* play = PlayState::Current()) play->imgName = imgName;
    SetShown(front->DailyEventDownloadingIcon, false);
    SetShown(front->DailyEventPreviewImage, true);
    SetInfo("");
    dailyEventImgName = imgName;
    SetPlayable(true);
}

void DailyEvents::ShowProgress(const std::string& name) {
    if (!LevelKeys::IsInProgress(name)) {
        ShowProgressMarks(false, false);
        return;
    }
    ShowProgressMarks(true, false);
    const float p = FillPercentage::Of(name);
    if (GameObject* percentage = PreviewPart(LevelButtonView::kPercentage)) {
        if (GameObject* text = percentage->FindChild(LevelButtonView::kPercentageText))
            if (auto* label = text->GetComponent<Text>()) label->text = FillPercentage::Text(p);
        if (auto* ring = percentage->GetComponent<Image>())
            ring->fillAmount = FillPercentage::Gauge(p);
    }
    // Tested last, so a level that counts as both in progress and completed swaps its percentage
    // for the complete icon.
    if (LevelKeys::IsCompleted(name)) ShowProgressMarks(false, true);
}

// Shows the capture in colour when the level was started and its capture exists; otherwise the
// original picture in gray. A started level without a capture file thus falls back to the gray
// original. Returns false only when the chosen file does not load.
bool DailyEvents::ShowPicture(const std::string& name) {
    const bool started = LevelKeys::IsInProgress(name) || LevelKeys::IsCompleted(name);
    const std::string capture = CapturePath(name);
    const bool useCapture = started && DataDir::FileExists(capture);
    const std::string path = useCapture ? capture : PicturePath(name);
    Result<Bitmap> image = ThumbnailImage::Load(path);
    if (!image) {
        // A picture that does not decode is no event: it goes, so the next pick fetches it
        // again instead of failing on the same file for ever.
        Log::Info("Event picture unreadable_" + image.error());
        if (!useCapture)
            if (Status gone = DataDir::Delete(path); !gone) Log::Info(gone.error());
        Unavailable("Event not available", "Event not available");
        return false;
    }
    Image* preview = PreviewImage();
    // A missing preview image is not a bad picture: the file did load, so the caller may still
    // make the event playable.
    if (!preview) return true;
    GameObject* obj = preview->gameObject();
    const float side = useCapture ? kCaptureSide : kPictureSide;
    if (auto* rt = obj->GetComponent<RectTransform>()) rt->sizeDelta = {side, side};
    // The same preview object serves day after day, so the effect left by the last one is added or
    // removed to suit this picture.
    auto* gray = obj->GetComponent<Grayscale>();
    if (useCapture && gray) obj->RemoveComponent(gray);
    if (!useCapture && !gray) obj->AddComponent<Grayscale>();
    if (const Sprite* sprite = ThumbnailImage::MakeSprite(name + "_Preview", image.value()))
        preview->sprite = *sprite;
    return true;
}

void DailyEvents::PlayDailyEvent() {
    LevelFlow* flow = LevelFlow::Current();
    if (!flow || dailyEventImgName.empty()) return;
    // Always the picture itself: the capture shows the player's board, not the level.
    Result<std::vector<uint8_t>> bytes = DataDir::ReadAllBytes(PicturePath(dailyEventImgName));
    // A file that cannot be read or decoded opens nothing, and the preview stays as it is.
    if (!bytes) return;
    Result<Bitmap> tex = Decode(bytes.value());
    if (!tex) return;
    LevelSession level;
    level.name = dailyEventImgName;
    level.picture = std::move(tex.value());
    flow->Open(std::move(level));
}

}  // namespace tv
