/*
 * Assembles the level-complete card and wires its buttons to the game manager, the board opener
 * and the replay animation. The outer panel holds the CanvasGroup and BoardAboveCard and is the
 * object that is shown and hidden; the card inside it holds everything visible and the pop-in.
 * Build also fills the manager's shape markers and leaves the panel inactive in
 * manager.LevelCompletePanel.
 */
#include "layout/board/CompletePanel.h"

#include "engine/ui/Canvas.h"
#include "layout/board/BoardAboveCard.h"

#include "board/ShowCompleteAnimation.h"
#include "common/SoundFX.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Icon.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/board/ShapeButtons.h"
#include "layout/panels/PanelPopIn.h"
#include "layout/panels/ShareButtons.h"
#include "library/BoardOpener.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

constexpr float kMargin = 24;
constexpr float kButtonWidth = 440;
constexpr float kCornerButton = 110;
constexpr float kCornerInset = 36;
// The subtitle is pinned at 285 and is 70 tall, so it ends at 355 and leaves 25 units before this
// row. The row then reaches down to 500 of the card's 720.
constexpr float kShapeRowTop = 380;  // below the subtitle, above the two wide buttons

// The finished picture in another shape (which re-captures its thumbnail), or back to plain
// squares for a look, storing nothing.
void ShapeRow(GameObject* card, GameManager& manager) {
    constexpr float kShape = 120, kGap = 20, kResetWidth = 220;
    // Three gaps lie between the shapes and the fourth before the reset button: 480 + 80 + 220 =
    // 780 units, centred on the card.
    constexpr float kRow = 4 * kShape + 4 * kGap + kResetWidth;
    // Indexed by the same shape number that goes to ShapeButtons::Panel, so the order here must
    // follow that numbering: square, circle, triangle, polygon.
    ObjRef* markers[] = {&manager.LevelCompleteActiveSquare, &manager.LevelCompleteActiveCircle,
                         &manager.LevelCompleteActiveTriangle, &manager.LevelCompleteActivePolygon};
    // Cleared first, so that building again doesn't leave markers of an earlier card in the list.
    manager.ActiveShapes.clear();
    for (int shape = 0; shape < 4; ++shape) {
        // The button's second child is taken below as its active marker, so ShapeButtons::Panel
        // has to keep the marker in that place. The button centres fall at -330, -190, -50 and 90.
        Button* b = ShapeButtons::Panel(card, shape, kShape);
        Ui::Pin(Ui::Rt(b->gameObject()), TextAnchor::UpperCenter,
                {-kRow / 2 + kShape / 2 + float(shape) * (kShape + kGap), -kShapeRowTop},
                {kShape, kShape});
        // One handler serves all four buttons and gets no shape index from here.
        b->onClick.AddListener([] { GameManager::Call(&GameManager::changePixelShape); });
        *markers[shape] = b->gameObject()->Children()[1];
        manager.ActiveShapes.push_back(*markers[shape]);
    }
    Button* reset =
        Ui::Button(card, "ResetShapeButton", "Reset", {kResetWidth, kShape}, Ui::Secondary);
    // Centred at 390 - 110 = 280, so it spans 170 to 390, one gap after the last shape's edge at
    // 150.
    Ui::Pin(Ui::Rt(reset->gameObject()), TextAnchor::UpperCenter,
            {kRow / 2 - kResetWidth / 2, -kShapeRowTop}, {kResetWidth, kShape});
    reset->onClick.AddListener([] { GameManager::Call(&GameManager::ResetShape); });
}

}  // namespace

GameObject* CompletePanel::Build(GameObject* canvas, GameManager& manager,
                                 GameObject* pixelsHolder) {
    RectTransform* area = Ui::Object(canvas, "LevelCompletePanel");
    // The anchors span the canvas width, so the negative width means 48 units less than the
    // canvas, 24 on each side.
    Ui::Anchor(area, {0, 0}, {1, 0}, {0.5f, 0}, {0, kMargin}, {-2 * kMargin, kHeight});
    GameObject* panel = area->gameObject();
    // The thumbnail capture fades the card out for the one frame it reads back.
    panel->AddComponent<CanvasGroup>();
    // Its fields are read when the panel is enabled, so they must be set before the panel is
    // shown.
    auto* above = panel->AddComponent<BoardAboveCard>();
    above->canvas = Ref<Canvas>(canvas->GetComponent<Canvas>());
    // 24 + 720 = 744 canvas units; BoardAboveCard multiplies this by the canvas scale, so a factor
    // of 1.5 keeps 1116 clear.
    above->cardTop = kMargin + kHeight;

    RoundedPanel* card = Ui::Card(panel, "Card", {100, 100});
    card->shadowAlpha = Theme::CardShadowAlpha * 2;
    Ui::Stretch(Ui::Rt(card->gameObject()));
    GameObject* c = card->gameObject();

    // Back to the library, and colouring the picture again from the start.
    Button* home = Ui::IconButton(c, "HomeButton", "home", kCornerButton, Ui::Secondary);
    Ui::Pin(Ui::Rt(home->gameObject()), TextAnchor::UpperLeft, {kCornerInset, -kCornerInset},
            {kCornerButton, kCornerButton});
    home->onClick.AddListener([] {
        if (GameManager* gm = GameManager::Instance) gm->btnRestart();  // it clicks itself
    });
    Button* restart = Ui::IconButton(c, "RestartButton", "refresh", kCornerButton, Ui::Secondary);
    Ui::Pin(Ui::Rt(restart->gameObject()), TextAnchor::UpperRight, {-kCornerInset, -kCornerInset},
            {kCornerButton, kCornerButton});
    restart->onClick.AddListener([] {
        SoundFX::Click();
        GameManager::Call(&GameManager::btnRestartLevel);
    });

    // Beside the corner buttons: the picture out to the share sheet, an invitation to the
    // game, the picture into the gallery.
    constexpr float kBeside = kCornerInset + kCornerButton + Theme::Spacing;
    // The initialiser creates the buttons in the order listed. The sign of x follows the anchor:
    // positive moves in from the left edge, negative from the right.
    const struct {
        Button* button;
        TextAnchor anchor;
        float x;
    } beside[] = {
        {ShareButtons::Share(c, kCornerButton), TextAnchor::UpperLeft, kBeside},
        {ShareButtons::ShareApp(c, kCornerButton), TextAnchor::UpperLeft,
         kBeside + kCornerButton + Theme::Spacing},
        {ShareButtons::Gallery(c, kCornerButton), TextAnchor::UpperRight, -kBeside},
    };
    for (const auto& b : beside)
        Ui::Pin(Ui::Rt(b.button->gameObject()), b.anchor, {b.x, -kCornerInset},
                {kCornerButton, kCornerButton});

    Icon* trophy = Ui::Icon(c, "Icon", "emoji_events", 110, Theme::Accent);
    Ui::Pin(Ui::Rt(trophy->gameObject()), TextAnchor::UpperCenter, {0, -40}, {140, 140});

    Text* title = Ui::Label(c, "Title", "Well done!", Theme::TitleSize, Theme::Ink);
    title->bold = true;
    Ui::Pin(Ui::Rt(title->gameObject()), TextAnchor::UpperCenter, {0, -190}, {900, 90});

    Text* line =
        Ui::Label(c, "Subtitle", "Every cell is colored in.", Theme::BodySize, Theme::InkSoft);
    Ui::Pin(Ui::Rt(line->gameObject()), TextAnchor::UpperCenter, {0, -285}, {900, 70});

    ShapeRow(c, manager);

    Button* replay = Ui::Button(c, "ReplayButton", "Watch again",
                                {kButtonWidth, Theme::ButtonHeight}, Ui::Secondary);
    // Half a button plus half the spacing to either side of the centre leaves exactly
    // Theme::Spacing between this button and the next one.
    Ui::Pin(Ui::Rt(replay->gameObject()), TextAnchor::LowerCenter,
            {-(kButtonWidth / 2 + Theme::Spacing / 2), 56}, {kButtonWidth, Theme::ButtonHeight});
    // Looked up once, here: pixelsHolder must not be null and must already carry the animation, or
    // the button will only click.
    Ref<ShowCompleteAnimation> anim(pixelsHolder->GetComponent<ShowCompleteAnimation>());
    replay->onClick.AddListener([anim] {
        SoundFX::Click();
        if (ShowCompleteAnimation* a = anim.Get()) a->fillAnim();
    });

    Button* next = Ui::Button(c, "NextButton", "Next picture", {kButtonWidth, Theme::ButtonHeight},
                              Ui::Primary);
    Ui::Pin(Ui::Rt(next->gameObject()), TextAnchor::LowerCenter,
            {kButtonWidth / 2 + Theme::Spacing / 2, 56}, {kButtonWidth, Theme::ButtonHeight});
    next->onClick.AddListener([] {
        SoundFX::Click();
        BoardOpener::Call(&BoardOpener::OpenNext);
    });

    c->AddComponent<PanelPopIn>();
    // Switching this outer object, not just the card, is what runs BoardAboveCard's OnEnable and
    // OnDisable and so moves the board up and back.
    panel->SetActive(false);
    manager.LevelCompletePanel = panel;
    return panel;
}

}  // namespace tv
