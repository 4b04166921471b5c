#pragma once
// The thumbnail capture: a PNG of the board as the player left it, read back from the drawn
// screen inside a capture frame, written to the data directory and then shown on the level's
// buttons in the menus.
//
//   saveThumbnailNow(backtomenu)  captures when GameManager's _canSave or _canSaveCustom is
//                                 set; otherwise goes back to the menu at once, without a file
//   CaptureThen(then)             the capture of a drawing: the same read-back and write, then
//                                 `then(saved)` once the file is safely on disk or could not be
//                                 written, and nothing else (what follows is the caller's)
//   CaptureScreen(backtomenu)     the timed sequence: 0.03 s; the end of the drawn frame (drawn
//                                 without the completion card, which would cover the board); the
//                                 read-back and the write; 0.25 s, or until the write is done
//                                 if it takes longer; the menus shown and updated; 0.01 s; the
//                                 finish (celebration, review, category page), and with
//                                 backtomenu a fresh load of the main screen
//
// The frame read back is drawn without the fill bursts still flying (objects tagged
// "ColorBlast"; the templates are inactive and never drawn): they fly on unseen for that frame
// and show again right after it.
// From its start until its file is written a capture is pending work (PendingWork): a quit or a
// screen load right after Back waits for it, for at most a second.
//
// Files: <level>_Edit.png for downloaded and event levels, whose <level>.png is the source
// picture; <level>.png for every other level (LevelKeys::ThumbnailFile). A capture that cannot
// be written or read back is logged; the old file stays (writes are atomic), the buttons keep
// their old pictures, and the player goes back to the menu exactly as without a capture.
//
// Threads: the pixels are read on the main thread at the end of the frame, as they must be;
// encoding, the atomic write and reading the file back run on this component's worker, one
// capture after another, and the result returns through the main-thread queue. The worker is
// joined when the component goes, so a screen reload never cuts a write short.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "platform/Bitmap.h"

#include <optional>

namespace tv {

class Canvas;
class CanvasGroup;
class ParticleBurst;
class RectTransform;
class SerialWorker;
struct Sprite;

class SaveThumbnail : public BehaviourT<SaveThumbnail> {
public:
    static constexpr float kSettleSeconds = 0.03f;
    static constexpr float kAfterWriteSeconds = 0.25f;
    static constexpr float kAfterShowSeconds = 0.01f;
    static constexpr const char* kMainScreen = "Game";
    static constexpr const char* kBurstTag = "ColorBlast";

    ObjRef rectTransformToSH;        // the board area of the play screen
    ObjRef rectTransformToSHStory;   // the square used instead for story parts
    ObjRef rectTransformToSHCustom;  // the square about the pixel editor's grid, for custom art
    Ref<Canvas> canvas;              // its scale factor turns interface units into pixels
    Rect rect;                       // the last capture's area, screen pixels from the bottom left

    void saveThumbnailNow(bool backtomenu);
    void CaptureThen(std::function<void(bool saved)> then);
    Task CaptureScreen(bool backtomenu, std::function<void(bool saved)> then = {});

    // The frame as drawn on the screen: centred on its screen position (its pivot is its
    // centre), its size in interface units times the canvas scale factor.
    static Rect CaptureRect(Vec2 screenPosition, Vec2 size, float scaleFactor);
    // The rectangle `level` would be captured through now; empty without its frame or canvas.
    Rect FrameRect(const std::string& level) const;

    void OnDestroy() override;

private:
    struct Written;
    // The level flow and the features around it that a capture reads and writes; all of them
    // live on the main screen, or none (a board alone).
    struct FlowParts;
    static std::optional<FlowParts> Around();

    // The completion card's group while the card shows, else null.
    static CanvasGroup* CompletionCard();
    void StartWrite(const std::string& level, const std::shared_ptr<Written>& written);
    // Leaves the bursts flying now out of the picture and returns them, to be shown again.
    std::vector<Ref<ParticleBurst>> HideBursts();
    static void ShowAgain(const std::vector<Ref<ParticleBurst>>& bursts);
    void ShowCapture(FlowParts& gm, const std::string& level, const Sprite& picture);
    void AfterStoryOrEvent(FlowParts& gm, const std::string& level, bool onCompletePanel);
    void Finish(bool backtomenu);
    void CaptureFailed(const std::string& file, const std::string& reason, bool backtomenu);
    static void UpdateCategoryEntries(FlowParts& gm);
    static void ReloadMainScreen();

    // Shared with copies of this component; made at the first capture.
    std::shared_ptr<SerialWorker> worker_;
};

}  // namespace tv
