/*
 * Builds the photo screen in two halves: a camera feed object in the world and a canvas with the
 * frame, density slider and capture buttons above it. The feed comes first, because its
 * CameraCapture is then given the canvas, the frame and the buttons. Taps on the capture buttons
 * look that component up again through PhotoMode, while the close button calls PhotoMode itself.
 * Feed, panel and pixelate effect are all left switched off and stored on GameManager, and a
 * separate create button on a card calls btnCreate.
 */
#include "layout/photo/PhotoPanel.h"

#include "board/Game.h"
#include "creation/CameraCapture.h"
#include "creation/PhotoMode.h"
#include "creation/PixelateImageEffect.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

constexpr float kEdge = 40;
constexpr float kShutter = 220;
constexpr float kBarHeight = 300;
constexpr float kBorder = 8;
constexpr Color kShade{0.05f, 0.04f, 0.06f, 0.55f};
constexpr Color kOnDark{1, 1, 1, 0.92f};
constexpr int kFeedOrder = -100;  // behind anything else the world might hold

// Null when no PhotoMode is current, so callers have to check the result.
CameraCapture* Capture() {
    PhotoMode* mode = PhotoMode::Current();
    return mode ? mode->Capture() : nullptr;
}

// Calls a capture control on the live feed object, when there is one.
template <void (CameraCapture::*Fn)()>
void OnCapture() {
    if (CameraCapture* capture = Capture()) (capture->*Fn)();
}

GameObject* BuildFeed(World& world, Camera& camera, GameManager& manager) {
    GameObject* feed = world.Create("CameraRenderObj");
    GameObject* picture = world.Create("FeedPicture");
    // As a child of the feed, the picture is hidden and shown along with it.
    picture->SetParent(feed);
    picture->AddComponent<SpriteRenderer>()->sortingOrder = kFeedOrder;
    auto* capture = feed->AddComponent<CameraCapture>();
    capture->FeedPicture = picture;
    // Game::Instance is read once, while the screen is being built.
    capture->_game = Ref<Game>(Game::Instance);
    feed->SetActive(false);
    manager.CameraRenderObj = feed;

    // The effect lives on the camera's object and not on the feed, so switching the feed off does
    // not cover it; it is disabled by itself.
    auto* effect = camera.gameObject()->AddComponent<PixelateImageEffect>();
    effect->SetEnabled(false);
    manager.PIE = Ref<PixelateImageEffect>(effect);
    return feed;
}

// Shades the screen around the frame, each shade reaching exactly from the frame to the
// screen's edge (a software renderer pays for every pixel a quad covers, on screen or not), and
// draws the frame's border, all outside the captured square.
void BuildShades(GameObject* panel) {
    const float s = PhotoPanel::kFrameSide;
    // Both edges are measured from the screen's middle. With a side of 900 and a lift of 100, for
    // example, top is 550 and bottom is -350.
    const float top = PhotoPanel::kFrameLift + s / 2;  // the frame's edges from the middle
    const float bottom = PhotoPanel::kFrameLift - s / 2;
    struct Shade {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    };
    // Each shade is anchored to half the screen and then shortened by the frame's share. In the
    // same example on a screen 1920 high, the top shade is 960 - 550 = 410 and the bottom one 960
    // - 350 = 610, which with the frame's 900 makes 1920. The side shades are only as tall as the
    // frame, so no corner is shaded twice.
    const Shade shades[] = {
        {"ShadeTop", {0, 0.5f}, {1, 1}, {0.5f, 1}, {0, 0}, {0, -top}},
        {"ShadeBottom", {0, 0}, {1, 0.5f}, {0.5f, 0}, {0, 0}, {0, bottom}},
        {"ShadeLeft", {0, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, PhotoPanel::kFrameLift}, {-s / 2, s}},
        {"ShadeRight",
         {0.5f, 0.5f},
         {1, 0.5f},
         {1, 0.5f},
         {0, PhotoPanel::kFrameLift},
         {-s / 2, s}},
    };
    for (const Shade& shade : shades) {
        Image* image = Ui::Panel(panel, shade.name, kShade);
        Ui::Anchor(Ui::Rt(image->gameObject()), shade.anchorMin, shade.anchorMax, shade.pivot,
                   shade.position, shade.sizeDelta);
    }
}

void BuildFrame(GameObject* panel, CameraCapture& capture) {
    // The shades go in before the frame, so the border is drawn over them.
    BuildShades(panel);
    RectTransform* frame = Ui::Object(panel, "rectTransformToSH");
    Ui::Pin(frame, TextAnchor::MiddleCenter, {0, PhotoPanel::kFrameLift},
            {PhotoPanel::kFrameSide, PhotoPanel::kFrameSide});
    const float s = PhotoPanel::kFrameSide;
    struct Side {
        const char* name;
        TextAnchor where;
        Vec2 size;
        Vec2 pivot;
    };
    // The top and bottom lines are 2 * 8 longer than the frame, which fills the corners that the
    // side lines leave open.
    const Side borders[] = {
        {"BorderTop", TextAnchor::UpperCenter, {s + 2 * kBorder, kBorder}, {0.5f, 0}},
        {"BorderBottom", TextAnchor::LowerCenter, {s + 2 * kBorder, kBorder}, {0.5f, 1}},
        {"BorderLeft", TextAnchor::MiddleLeft, {kBorder, s}, {1, 0.5f}},
        {"BorderRight", TextAnchor::MiddleRight, {kBorder, s}, {0, 0.5f}}};
    for (const Side& side : borders) {
        Image* line = Ui::Panel(frame->gameObject(), side.name, kOnDark);
        RectTransform* rt = Ui::Rt(line->gameObject());
        Ui::Pin(rt, side.where, {0, 0}, side.size);
        // Set after Pin so that this pivot is the one that holds. It puts each line's inner edge
        // on the frame's edge: the top line has its pivot at its bottom and so grows upwards, out
        // of the picture.
        rt->pivot = side.pivot;
        line->raycastTarget = false;
    }
    capture.rectTransformToSH = frame->gameObject();
}

void BuildTopBar(GameObject* panel) {
    Button* close = Ui::IconButton(panel, "PhotoCloseButton", "close", PhotoPanel::kTouchSide);
    Ui::Pin(Ui::Rt(close->gameObject()), TextAnchor::UpperLeft, {kEdge, -kEdge},
            {PhotoPanel::kTouchSide, PhotoPanel::kTouchSide});
    close->onClick.AddListener([] { PhotoMode::Call(&PhotoMode::btnClosePhotoMode); });

    Text* title = Ui::Label(panel, "Title", "Photo", Theme::TitleSize, kOnDark);
    title->bold = true;
    // Centres the title on the close button. The title is 90 high, so its top goes 45 above the
    // button's middle: with a button of 120 the middle is at -100 and the title runs from -55 to
    // -145.
    Ui::Pin(Ui::Rt(title->gameObject()), TextAnchor::UpperCenter,
            {0, -kEdge - PhotoPanel::kTouchSide / 2 + 45}, {600, 90});

    // Left empty on purpose: another way to pick the picture goes here.
    RectTransform* slot = Ui::Object(panel, "PickPictureSlot");
    Ui::Pin(slot, TextAnchor::UpperRight, {-kEdge, -kEdge},
            {PhotoPanel::kTouchSide, PhotoPanel::kTouchSide});
}

Slider* BuildDensity(GameObject* panel) {
    // 300 + 110 = 410, the height of the slider's middle above the screen's bottom. The slider
    // starts at 362 and so clears the control bar.
    const float y = kBarHeight + 110;
    Text* hint = Ui::Label(panel, "Hint", "Fewer or more blocks", Theme::CaptionSize, kOnDark);
    Ui::Pin(Ui::Rt(hint->gameObject()), TextAnchor::LowerCenter, {0, y + 70}, {900, 60});
    Icon* coarse = Ui::Icon(panel, "FewerBlocks", "grid_view", 72, kOnDark);
    Ui::Pin(Ui::Rt(coarse->gameObject()), TextAnchor::LowerCenter, {-420, y - 36}, {96, 96});
    Icon* fine = Ui::Icon(panel, "MoreBlocks", "grid_on", 72, kOnDark);
    Ui::Pin(Ui::Rt(fine->gameObject()), TextAnchor::LowerCenter, {420, y - 36}, {96, 96});
    // The limits come from PhotoMode and the starting value from the effect. No listener is added
    // here; the caller stores the slider on the manager. Its 680 reach 340 to each side, and the
    // icons begin at 420 - 48 = 372.
    Slider* slider =
        Ui::Slider(panel, "CamPixelSlider", PhotoMode::kMinDensity, PhotoMode::kMaxDensity,
                   float(PixelateImageEffect::kStartDensity), 680);
    Ui::Pin(Ui::Rt(slider->gameObject()), TextAnchor::LowerCenter, {0, y - 48}, {680, 96});
    return slider;
}

Button* Pill(GameObject* bar, const char* name, const char* label, float x,
             Ui::ButtonColors colors) {
    Button* b = Ui::Button(bar, name, label, {340, Theme::ButtonHeight}, colors);
    Ui::Pin(Ui::Rt(b->gameObject()), TextAnchor::MiddleCenter, {x, 0}, {340, Theme::ButtonHeight});
    return b;
}

// Holds two sets of buttons in the same place: shutter and flip, or Retake and Use. The pills
// cover 30 to 370 on each side of the middle and would overlap the shutter, which reaches 110, so
// the two sets should not show together.
void BuildControls(GameObject* panel, CameraCapture& capture) {
    RectTransform* bar = Ui::Object(panel, "CaptureControls");
    Ui::Anchor(bar, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kBarHeight});
    GameObject* b = bar->gameObject();

    Button* shutter = Ui::IconButton(b, "CaptureButton", "photo_camera", kShutter, Ui::Primary);
    Ui::Pin(Ui::Rt(shutter->gameObject()), TextAnchor::MiddleCenter, {0, 0}, {kShutter, kShutter});
    // Enlarges the glyph to half the shutter's 220. If the button has no child "Icon", the glyph
    // keeps its size.
    if (auto* icon = shutter->gameObject()->FindChild("Icon"))
        if (auto* glyph = icon->GetComponent<Icon>()) glyph->size = 110;
    shutter->onClick.AddListener(OnCapture<&CameraCapture::btnPreview>);

    Button* flip = Ui::IconButton(b, "CamFlipButton", "cameraswitch", PhotoPanel::kTouchSide);
    Ui::Pin(Ui::Rt(flip->gameObject()), TextAnchor::MiddleCenter, {320, 0},
            {PhotoPanel::kTouchSide, PhotoPanel::kTouchSide});
    flip->onClick.AddListener(OnCapture<&CameraCapture::btnSwitchCamera>);

    Button* retake = Pill(b, "RetakeButton", "Retake", -200, Ui::Plain);
    retake->onClick.AddListener(OnCapture<&CameraCapture::btnRetake>);
    Button* use = Pill(b, "UseButton", "Use", 200, Ui::Primary);
    use->onClick.AddListener(OnCapture<&CameraCapture::TakeSnapshot>);

    // Gives the capture all four buttons to switch between the sets. The screen starts with the
    // pair for taking a picture, so the other pair is hidden below.
    capture.CaptureButton = shutter->gameObject();
    capture.CamFlipButton = flip->gameObject();
    capture.RetakeButton = retake->gameObject();
    capture.UseButton = use->gameObject();
    retake->gameObject()->SetActive(false);
    use->gameObject()->SetActive(false);
}

}  // namespace

void PhotoPanel::Build(World& world, Camera& camera, GameManager& manager) {
    GameObject* feed = BuildFeed(world, camera, manager);
    auto* capture = feed->GetComponent<CameraCapture>();

    Canvas* canvas = Ui::Canvas(world, "PhotoCanvas", kCanvasOrder);
    capture->canvas = Ref<Canvas>(canvas);
    GameObject* panel = Ui::Object(canvas->gameObject(), "CreatePanel")->gameObject();
    Ui::Stretch(Ui::Rt(panel));
    // Every touch stays in the photo controls: nothing of the menu or the board behind.
    panel->AddComponent<ModalPanel>();
    BuildFrame(panel, *capture);
    BuildTopBar(panel);
    manager.CamPixelSlider = Ref<Slider>(BuildDensity(panel));
    BuildControls(panel, *capture);
    // Hides the controls only. The feed is a separate object, already inactive, and has to be
    // activated separately.
    panel->SetActive(false);
    manager.CreatePanel = panel;
}

// The way into the photo screen, placed on a card that the caller owns. It relies on btnCreate
// alone and can be built before or after the screen.
GameObject* PhotoPanel::BuildCreateButton(GameObject* card, GameManager& manager) {
    Button* create =
        Ui::Button(card, "CreateButton", "From a photo", {620, Theme::ButtonHeight}, Ui::Primary);
    Ui::Pin(Ui::Rt(create->gameObject()), TextAnchor::LowerCenter, {0, 60},
            {620, Theme::ButtonHeight});
    create->onClick.AddListener([] { GameManager::Call(&GameManager::btnCreate); });
    manager.CreateButton = create->gameObject();
    return create->gameObject();
}

}  // namespace tv
