#include "library/SaveThumbnail.h"

#include <utility>

#include "board/Game.h"
#include "board/PlayState.h"
#include "common/LevelKeys.h"
#include "common/LevelKind.h"
#include "common/MainScreen.h"
#include "engine/core/PendingWork.h"
#include "engine/core/Screens.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/ParticleBurst.h"
#include "engine/world/ScreenCapture.h"
#include "library/CategoryPages.h"
#include "library/CategoryPanel.h"
#include "library/LevelFlow.h"
#include "library/MenuTabs.h"
#include "library/OpenLevel.h"
#include "library/ThumbnailButtons.h"
#include "library/ThumbnailImage.h"
#include "platform/DataDir.h"
#include "platform/ImageCodec.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/SerialWorker.h"

namespace tv {

// What the worker hands back for one capture. Read and written on the main thread only: the
// worker posts a task that fills it in.
struct SaveThumbnail::Written {
    bool done = false;
    Status status = Status::Ok();
    Bitmap picture;  // the file as read back, scaled down for the menus
};

namespace {

// Encodes and writes the capture, then reads the file back as the menus will show it. Runs on
// the worker; touches no game object.
void EncodeWriteAndReadBack(const Bitmap& image, const std::string& path, IntSize board,
                            Status& status, Bitmap& picture) {
    Result<ImageBytes> png = EncodePng(image);
    if (!png) {
        status = Status::Fail("not saved: " + png.error());
        return;
    }
    if (Status written = DataDir::WriteAllBytes(path, *png); !written) {
        status = Status::Fail("not saved: " + written.error());
        return;
    }
    Result<Bitmap> back = ThumbnailImage::Load(path, board);
    if (!back) {
        status = Status::Fail("saved but not read back: " + back.error());
        return;
    }
    picture = std::move(*back);
}

GameObject* FindDescendant(GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    for (GameObject* child : root->Children()) {
        if (child->Name() == name) return child;
        if (GameObject* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

struct SaveThumbnail::FlowParts {
    LevelFlow& flow;
    PlayState& play;
    MenuTabs& tabs;
    CategoryPages& categories;
};

std::optional<SaveThumbnail::FlowParts> SaveThumbnail::Around() {
    LevelFlow* flow = LevelFlow::Current();
    PlayState* play = PlayState::Current();
    MenuTabs* tabs = MenuTabs::Current();
    CategoryPages* categories = CategoryPages::Current();
    if (!flow || !play || !tabs || !categories) return std::nullopt;
    return FlowParts{*flow, *play, *tabs, *categories};
}

// --- the decision

void SaveThumbnail::saveThumbnailNow(bool backtomenu) {
    std::optional<FlowParts> gm = Around();
    if (!gm) return;
    if (gm->play._canSave || gm->flow._canSaveCustom)
        StartCoroutine(CaptureScreen(backtomenu));
    else
        gm->flow.ReturnToMenuWithoutCapture();
}

void SaveThumbnail::CaptureThen(std::function<void(bool saved)> then) {
    std::optional<FlowParts> gm = Around();
    if (gm && (gm->play._canSave || gm->flow._canSaveCustom))
        StartCoroutine(CaptureScreen(false, std::move(then)));
    else if (then)
        then(false);
}

// --- the sequence

Task SaveThumbnail::CaptureScreen(bool backtomenu, std::function<void(bool saved)> then) {
    // Until the file is written, quitting or reloading would lose it: they wait for this.
    PendingWork::Hold pending;
    // The level is read once: the menu empties imgName while a capture may still run.
    std::string level;
    if (std::optional<FlowParts> gm = Around()) {
        level = gm->play.imgName;
        if (gm->play.changeShape) SetShown(gm->flow.LevelCompleteParticles, false);
    }
    co_await Wait(kSettleSeconds);
    // The completion card covers the lower part of the board area: it stays out of the one
    // frame that is read back, so the picture is the board alone.
    CanvasGroup* card = CompletionCard();
    const float cardAlpha = card ? card->alpha : 1;
    if (card) card->alpha = 0;
    const std::vector<Ref<ParticleBurst>> bursts = HideBursts();
    co_await EndOfFrame();

    auto written = std::make_shared<Written>();
    StartWrite(level, written);
    ShowAgain(bursts);
    if (card = CompletionCard(); card) card->alpha = cardAlpha;
    co_await Wait(kAfterWriteSeconds);
    // A slow disk holds the menu back rather than showing a file that is not written yet. (A
    // loop, not Until(lambda): GCC 12 destroys a capturing lambda temporary of a co_await
    // twice, which frees `written` under the sequence.)
    while (!written->done) co_await NextFrame();
    pending.Release();

    const std::string file = LevelKeys::ThumbnailFile(level);
    if (then) {
        // A drawing: its keys and what the player sees next depend on this answer alone.
        if (!written->status) Log::Warning("Thumbnail " + file + " " + written->status.error());
        if (std::optional<FlowParts> gm = Around()) gm->play._saveThumbnail = false;
        then(bool(written->status));
        co_return;
    }
    if (!written->status) {
        CaptureFailed(file, written->status.error(), backtomenu);
        co_return;
    }
    const Sprite* picture = ThumbnailImage::MakeSprite(file, written->picture);
    if (std::optional<FlowParts> gm = Around()) ShowCapture(*gm, level, *picture);
    co_await Wait(kAfterShowSeconds);
    Finish(backtomenu);
}

std::vector<Ref<ParticleBurst>> SaveThumbnail::HideBursts() {
    std::vector<Ref<ParticleBurst>> hidden;
    // Only bursts in flight are active: the templates sit under an inactive parent.
    for (GameObject* fx : gameObject()->GetWorld().FindAllWithTag(kBurstTag))
        if (auto* burst = fx->GetComponentInChildren<ParticleBurst>()) {
            burst->SetHidden(true);
            hidden.emplace_back(burst);
        }
    return hidden;
}

void SaveThumbnail::ShowAgain(const std::vector<Ref<ParticleBurst>>& bursts) {
    // Each one still goes at the end of its own life; one that went meanwhile is skipped.
    for (const Ref<ParticleBurst>& burst : bursts)
        if (ParticleBurst* b = burst.Get()) b->SetHidden(false);
}

CanvasGroup* SaveThumbnail::CompletionCard() {
    std::optional<FlowParts> gm = Around();
    if (!gm || !IsShown(gm->play.LevelCompletePanel)) return nullptr;
    return gm->play.LevelCompletePanel.Get()->GetComponent<CanvasGroup>();
}

Rect SaveThumbnail::CaptureRect(Vec2 screenPosition, Vec2 size, float scaleFactor) {
    return {screenPosition.x - size.x * 0.5f * scaleFactor,
            screenPosition.y - size.y * 0.5f * scaleFactor, size.x * scaleFactor,
            size.y * scaleFactor};
}

Rect SaveThumbnail::FrameRect(const std::string& level) const {
    const LevelKind kind(level);
    // Custom art is framed tight about the editor's grid, when the layout has that frame.
    const ObjRef& frameRef = kind.IsStory()                               ? rectTransformToSHStory
                             : kind.IsCustom() && rectTransformToSHCustom ? rectTransformToSHCustom
                                                                          : rectTransformToSH;
    GameObject* frame = frameRef.Get();
    const RectTransform* rt = frame ? frame->GetComponent<RectTransform>() : nullptr;
    const Canvas* c = canvas.Get();
    if (!rt || !c) return {};
    // The layout pass placed the frame this frame: its position is its pivot on the screen.
    const Vec3 position = frame->Position();
    const Rect local = rt->GetRect();
    return CaptureRect({position.x, position.y}, {local.w, local.h}, c->scaleFactor());
}

void SaveThumbnail::StartWrite(const std::string& level, const std::shared_ptr<Written>& written) {
    rect = FrameRect(level);
    PixelBuffer pixels = ScreenCapture::ReadPixels(rect);
    const std::string path = DataDir::Path(LevelKeys::ThumbnailFile(level));
    if (pixels.Empty() || path.empty()) {
        written->done = true;
        written->status =
            Status::Fail(pixels.Empty() ? "not saved: no capture frame on the screen"
                                        : "not saved: the level name cannot name a file");
        return;
    }
    auto image =
        std::make_shared<const Bitmap>(pixels.width, pixels.height, std::move(pixels.rgba));
    // Tiles show a level's capture cut to its board; story parts, events and drawings keep
    // their frames whole, as their own places show them.
    const LevelKind kind(level);
    IntSize board;
    if (const Game* game = Game::Instance;
        game && !kind.IsStory() && !kind.IsEvent() && !kind.IsCustom())
        board = {game->width, game->height};
    if (!worker_) worker_ = std::make_shared<SerialWorker>();
    worker_->Post([image, path, board, written] {
        Status status = Status::Ok();
        Bitmap picture;
        EncodeWriteAndReadBack(*image, path, board, status, picture);
        MainThreadQueue::Main().Post([written, status, picture = std::move(picture)]() mutable {
            written->status = status;
            written->picture = std::move(picture);
            written->done = true;
        });
    });
}

// --- showing the new picture

void SaveThumbnail::ShowCapture(FlowParts& gm, const std::string& level, const Sprite& picture) {
    const bool onCompletePanel = IsShown(gm.play.LevelCompletePanel);
    if (!onCompletePanel)
        ThumbnailButtons::SetPicture(ThumbnailButtons::InList(gm.tabs.LevelButtonContainer, level),
                                     picture, true);
    gm.play._saveThumbnail = false;

    const LevelKind kind(level);
    if (kind.IsStory() || kind.IsEvent()) {
        AfterStoryOrEvent(gm, level, onCompletePanel);
    } else if (!onCompletePanel && !kind.IsCustom()) {
        // A shipped or downloaded level left in progress.
        ThumbnailButtons::ShowInProgress(gm.tabs, level, picture);
        SetShown(gm.flow.SavingText, false);
        SetShown(gm.tabs.MainMenu, true);
        if (IsShown(gm.categories.CategoryPanel)) gm.categories.ShowCategoryPage();
        gm.play.imgName.clear();
    }
}

void SaveThumbnail::AfterStoryOrEvent(FlowParts& gm, const std::string& level,
                                      bool onCompletePanel) {
    if (gm.flow.signals.refreshStories) gm.flow.signals.refreshStories();
    if (LevelKind(level).IsEvent() && gm.flow.signals.refreshDailyEvent)
        gm.flow.signals.refreshDailyEvent(level);
    SetShown(gm.flow.SavingText, false);
    gm.play._saveThumbnail = false;
    if (onCompletePanel) {
        if (!gm.play.changeShape) SetShown(gm.flow.LevelCompleteParticles, true);
    } else {
        SetShown(gm.tabs.MainMenu, true);
        gm.play.imgName.clear();
    }
    gm.flow.DestroyParentlessEventButtons();
}

// --- the finish

void SaveThumbnail::Finish(bool backtomenu) {
    std::optional<FlowParts> gm = Around();
    if (gm && IsShown(gm->play.LevelCompletePanel) && !gm->play.changeShape) {
        SetShown(gm->flow.LevelCompleteParticles, true);
        GameObject* content = gm->categories.CategoryPanelContent.Get();
        if (content && content->ChildCount() > 0) gm->categories.ShowCategoryPage();
        if (gm->flow.signals.askForReview) gm->flow.signals.askForReview();
    }
    if (gm && !gm->categories.tmpCatName.empty()) UpdateCategoryEntries(*gm);
    if (backtomenu) ReloadMainScreen();
}

void SaveThumbnail::UpdateCategoryEntries(FlowParts& gm) {
    // The page of the category the level was opened from, cloned under the menu and named
    // after the category; its level buttons sit in its "Container".
    GameObject* menu = gm.tabs.MainMenu.Get();
    GameObject* page =
        menu ? menu->FindChild(CategoryPanel::ObjectName(gm.categories.tmpCatName)) : nullptr;
    GameObject* container = FindDescendant(page, "Container");
    if (!container) return;
    for (GameObject* entry : container->Children())
        if (auto* button = entry->GetComponent<OpenLevel>()) button->UpdateMe(entry->Name());
}

void SaveThumbnail::ReloadMainScreen() {
    // Through the main screen's own reload, which also empties the category registry.
    if (Screens::Exists(kMainScreen))
        MainScreen::Reload();
    else
        Log::Warning(std::string("Thumbnail: no screen \"") + kMainScreen + "\" to go back to");
}

// --- failures

void SaveThumbnail::CaptureFailed(const std::string& file, const std::string& reason,
                                  bool backtomenu) {
    Log::Warning("Thumbnail " + file + " " + reason);
    if (std::optional<FlowParts> gm = Around()) {
        if (IsShown(gm->play.LevelCompletePanel)) {
            // Still on the level-complete panel: the celebration goes on as it does for a level
            // that takes no thumbnail.
            SetShown(gm->flow.SavingText, false);
            gm->play._saveThumbnail = false;
            if (!gm->play.changeShape) SetShown(gm->flow.LevelCompleteParticles, true);
            gm->flow.DestroyParentlessEventButtons();
        } else {
            gm->flow.ReturnToMenuWithoutCapture();
        }
    }
    if (backtomenu) ReloadMainScreen();
}

void SaveThumbnail::OnDestroy() {
    // Waits for the writes already started, so the next screen reads whole files. A capture
    // not yet read back is what quitting and reloading wait for (PendingWork).
    worker_.reset();
}

}  // namespace tv
