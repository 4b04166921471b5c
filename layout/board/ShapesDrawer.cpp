/*
 * Builds the round toggle and the folding card of shape buttons, then hands both to the
 * GameManager together with the four selection markers. A press on the toggle goes to
 * btnToggleShapes and a press on a shape to changeShapeInGameplay. The open and close tweens are
 * only prepared here, on the card's DrawerAnimator, under the names held in ShapeControls.
 */
#include "layout/board/ShapesDrawer.h"
#include "board/ShapeControls.h"

#include "common/DrawerAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/Ui.h"
#include "layout/board/BoardControls.h"
#include "layout/board/PaletteStrip.h"
#include "layout/board/ShapeButtons.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

constexpr float kEdge = 40;  // as the other play controls
constexpr float kButton = BoardControls::kButtonSize;
// Centres an item across the card; the same margin is used above the first item and below the
// last.
constexpr float kInset = (kButton - ShapesDrawer::kItem) / 2;
constexpr float kOpenSeconds = 0.28f;
constexpr float kCloseSeconds = 0.18f;

DrawerAnimator* Animator(GameObject* drawer) {
    auto* a = drawer->AddComponent<DrawerAnimator>();
    a->openName = ShapeControls::kShapesOpen;
    a->closeName = ShapeControls::kShapesClose;
    // Unfolds from the button with a slight overshoot; folds back without one.
    a->open = Tweens::ScaleTo({1, 0, 1}, {1, 1, 1}, kOpenSeconds, Ease::OutBack);
    a->close = Tweens::ScaleTo({1, 1, 1}, {1, 0, 1}, kCloseSeconds, Ease::InQuad);
    a->close.useFrom = false;  // from wherever an unfinished opening left it
    return a;
}

}  // namespace

// The card is placed after the toggle because it sits 2 * kGap above the toggle's top edge, at the
// same left edge.
void ShapesDrawer::Build(GameObject* canvas, GameManager& manager) {
    Button* toggle = Ui::IconButton(canvas, "ShapesButton", "category", kButton, Ui::Plain);
    if (auto* face = toggle->gameObject()->GetComponent<RoundedPanel>())
        face->shadowAlpha = Theme::CardShadowAlpha * 1.6f;
    Ui::Anchor(Ui::Rt(toggle->gameObject()), {0, PaletteStrip::kBand}, {0, PaletteStrip::kBand},
               {0, 0}, {kEdge, kEdge * 0.75f}, {kButton, kButton});
    toggle->onClick.AddListener([] { GameManager::Call(&GameManager::btnToggleShapes); });

    // Four items, three gaps and two insets: 448 + 36 + (kButton - 112), which is kButton + 372.
    const float height = 4 * kItem + 3 * kGap + 2 * kInset;
    RoundedPanel* card =
        Ui::Card(canvas, "ShapesCollapseAnim", {kButton, height}, Theme::Card, kButton / 2);
    card->shadowAlpha = Theme::CardShadowAlpha * 1.6f;
    GameObject* drawer = card->gameObject();
    Ui::Anchor(Ui::Rt(drawer), {0, PaletteStrip::kBand}, {0, PaletteStrip::kBand}, {0, 0},
               {kEdge, kEdge * 0.75f + kButton + kGap * 2}, {kButton, height});
    // Starts flat as well as inactive, matching the scale the opening tween starts from.
    drawer->SetLocalScale({1, 0, 1});
    Animator(drawer)->hideWhenShut = true;
    drawer->SetActive(false);

    // Same order as the shape numbers, since `shape` indexes both this array and the button names:
    // shape 2 fills ActiveTriangleGP.
    ObjRef* markers[] = {&manager.ActiveSquareGP, &manager.ActiveCircleGP,
                         &manager.ActiveTriangleGP, &manager.ActivePolygonGP};
    for (int shape = 0; shape < 4; ++shape) {
        Button* b = ShapeButtons::Play(drawer, shape, kItem);
        // Items step down by 112 + 12 = 124, so the last starts 372 below the first and ends
        // kInset above the card's bottom.
        Ui::Pin(Ui::Rt(b->gameObject()), TextAnchor::UpperCenter,
                {0, -kInset - float(shape) * (kItem + kGap)}, {kItem, kItem});
        b->onClick.AddListener([] { GameManager::Call(&GameManager::changeShapeInGameplay); });
        *markers[shape] = b->gameObject()->FindChild("Active");
    }
    manager.ShapesButton = toggle->gameObject();
    manager.ShapesCollapseAnim = drawer;
}

}  // namespace tv
