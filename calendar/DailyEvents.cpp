#include "calendar/DailyEvents.h"

#include "common/FillPercentage.h"
#include "common/LevelKeys.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "library/LevelButtonView.h"
#include "library/ThumbnailImage.h"
#include "platform/DataDir.h"
#include "platform/ImageCodec.h"
#include "platform/Log.h"
#include "platform/services/Services.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

std::string PicturePath(const std::string& name) {
    return DataDir::Path(name + ".png");
}

std::string CapturePath(const std::string& name) {
    return DataDir::Path(name + "_Edit.png");
}

GameObject* PreviewPart(const char* part) {
    GameManager* gm = GameManager::Instance;
    GameObject* preview = gm ? gm->DailyEventPreviewMain.Get() : nullptr;
    return preview ? preview->FindChild(part) : nullptr;
}

void SetInfo(const std::string& text) {
    if (GameManager* gm = GameManager::Instance)
        if (Text* info = gm->DailyEventInfoText.Get()) info->text = text;
}

void Toast(const std::string& text) {
    if (GameManager* gm = GameManager::Instance) gm->ShowMessage(text);
}

Image* PreviewImage() {
    GameManager* gm = GameManager::Instance;
    GameObject* obj = gm ? gm->DailyEventPreviewImage.Get() : nullptr;
    return obj ? obj->GetComponent<Image>() : nullptr;
}

}  // namespace

void DailyEvents::Awake() {
    // Until a picture is previewed there is nothing to play.
    SetPlayable(false);
}

bool DailyEvents::Downloading() const {
    GameManager* gm = GameManager::Instance;
    return gm && IsShown(gm->DailyEventDownloadingIcon);
}

void DailyEvents::BringPreviewIntoView() {
    GameManager* gm = GameManager::Instance;
    for (GameObject* o = gm ? gm->DailyEventPreviewMain.Get() : nullptr; o; o = o->Parent())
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
    GameManager* gm = GameManager::Instance;
    GameObject* play = gm ? gm->DailyEventPlayButton.Get() : nullptr;
    if (!play) return;
    if (auto* button = play->GetComponent<Button>()) button->interactable = playable;
    play->SetActive(playable);
}

void DailyEvents::GetDailyEventImage(const std::string& imgName) {
    GameManager* gm = GameManager::Instance;
    const std::string objectPath = kFolder + imgName + ".png";
    const std::string localPath = PicturePath(imgName);
    if (!gm || localPath.empty()) return;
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
    gm->ShowMessage("Downloadling...");
    SetShown(gm->DailyEventDownloadingIcon, true);
    SetShown(gm->DailyEventPreviewImage, false);
    SetInfo("");
    SetPlayable(false);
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
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    Toast(toast);
    SetShown(gm->DailyEventDownloadingIcon, false);
    SetShown(gm->DailyEventPreviewImage, false);
    if (Image* image = PreviewImage()) image->sprite = Sprite{};
    gm->imgName.clear();
    SetInfo(info);
    SetPlayable(false);
}

Task DailyEvents::PreviewDailyEvent(std::string imgName) {
    co_await Wait(kPreviewDelay);
    GameManager* gm = GameManager::Instance;
    if (!gm) co_return;
    ShowProgress(imgName);
    if (!ShowPicture(imgName)) co_return;
    gm->imgName = imgName;
    SetShown(gm->DailyEventDownloadingIcon, false);
    SetShown(gm->DailyEventPreviewImage, true);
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
    if (LevelKeys::IsCompleted(name)) ShowProgressMarks(false, true);
}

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
    if (!preview) return true;
    GameObject* obj = preview->gameObject();
    const float side = useCapture ? kCaptureSide : kPictureSide;
    if (auto* rt = obj->GetComponent<RectTransform>()) rt->sizeDelta = {side, side};
    auto* gray = obj->GetComponent<Grayscale>();
    if (useCapture && gray) obj->RemoveComponent(gray);
    if (!useCapture && !gray) obj->AddComponent<Grayscale>();
    if (const Sprite* sprite = ThumbnailImage::MakeSprite(name + "_Preview", image.value()))
        preview->sprite = *sprite;
    return true;
}

void DailyEvents::PlayDailyEvent() {
    GameManager* gm = GameManager::Instance;
    if (!gm || dailyEventImgName.empty()) return;
    // Always the picture itself: the capture shows the player's board, not the level.
    Result<std::vector<uint8_t>> bytes = DataDir::ReadAllBytes(PicturePath(dailyEventImgName));
    if (!bytes) return;
    Result<Bitmap> tex = Decode(bytes.value());
    if (!tex) return;
    // The level flow names the level after the control that was pressed.
    GameObject* pressed = EventSystem::Current().currentSelectedGameObject();
    if (!pressed) pressed = gm->DailyEventPlayButton.Get();
    const std::string ownName = pressed ? pressed->Name() : std::string();
    if (pressed) pressed->SetName(dailyEventImgName);
    EventSystem::Current().SetSelectedGameObject(pressed);
    gm->imgName = dailyEventImgName;
    gm->selectTexture(tex.value());
    // The flow has taken the name; the button keeps its own for the next press, so it is never
    // mistaken for the day button of the same name.
    if (pressed) pressed->SetName(ownName);
}

}  // namespace tv
