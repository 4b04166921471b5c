#include "layout/board/CaptureFrames.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/board/PaletteStrip.h"
#include "library/LevelFlow.h"
#include "library/SaveThumbnail.h"
#include "library/StoryLevelManager.h"
#include "library/ThumbnailBounds.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kCustomSide = 900;
// Tiles cut a capture to its board from where this frame lies on the screen.
static_assert(PaletteStrip::kBand == ThumbnailBounds::kBoardFrameBottom);

}  // namespace

SaveThumbnail* CaptureFrames::Build(GameObject* canvas, GameManager& manager) {
    // The frames have no graphic: they only give the capture its rectangle.
    RectTransform* board = Ui::Object(canvas, "rectTransformToSH");
    Ui::Anchor(board, {0, PaletteStrip::kBand}, {1, 1}, kCentre, {0, 0}, {0, 0});
    RectTransform* story = Ui::Object(canvas, "rectTransformToSHStory");
    const float middle = (PaletteStrip::kBand + 1) / 2;
    const float side = Canvas::kReferenceResolution.x;
    Ui::Anchor(story, {0.5f, middle}, {0.5f, middle}, kCentre, {0, 0}, {side, side});
    // The editor's grids are centred on the screen and at most 820 units a side.
    RectTransform* custom = Ui::Object(canvas, "rectTransformToSHCustom");
    Ui::Anchor(custom, kCentre, kCentre, kCentre, {0, 0}, {kCustomSide, kCustomSide});

    Text* saving = Ui::Label(canvas, "SavingText", "Saving...", Theme::BodySize, Theme::InkSoft);
    Ui::Anchor(Ui::Rt(saving->gameObject()), {0, 0}, {1, PaletteStrip::kBand}, kCentre, {0, 0},
               {0, 0});
    saving->gameObject()->SetActive(false);
    manager.SavingText = saving->gameObject();

    // On an object of its own, which nothing hides: hiding would stop the capture's sequence.
    auto* capture = canvas->GetWorld().Create("SaveThumbnail")->AddComponent<SaveThumbnail>();
    capture->rectTransformToSH = board->gameObject();
    capture->rectTransformToSHStory = story->gameObject();
    capture->rectTransformToSHCustom = custom->gameObject();
    capture->canvas = canvas->GetComponent<Canvas>();
    manager.Flow().Capture = Ref<SaveThumbnail>(capture);
    if (!manager.refreshStories) manager.refreshStories = [] { StoryLevelManager::RefreshAll(); };
    return capture;
}

}  // namespace tv
