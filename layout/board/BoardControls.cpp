/*
 * Creates the round buttons on the canvas, wires their clicks and stores the resulting objects in
 * the game manager and the camera. Back and settings go through GameManager::Call at click time
 * and so capture nothing, while the zoom buttons hold a Ref to the camera passed in.
 */
#include "layout/board/BoardControls.h"

#include "board/PanZoom.h"
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Ui.h"
#include "layout/board/PaletteStrip.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

constexpr float kEdge = 40;  // from the screen's edges

// A face without a RoundedPanel is accepted and keeps its default shadow.
Button* Round(GameObject* parent, const char* name, const char* icon) {
    Button* b = Ui::IconButton(parent, name, icon, BoardControls::kButtonSize, Ui::Plain);
    if (auto* face = b->gameObject()->GetComponent<RoundedPanel>())
        face->shadowAlpha = Theme::CardShadowAlpha * 1.6f;
    return b;
}

}  // namespace

void BoardControls::Build(GameObject* canvas, GameManager& manager, PanZoom& camera) {
    Button* back = Round(canvas, "BackButton", "arrow_back");
    Ui::Pin(Ui::Rt(back->gameObject()), TextAnchor::UpperLeft, {kEdge, -kEdge},
            {kButtonSize, kButtonSize});
    // Leaves the level through the level flow; without a menu to return to, that ends the app.
    back->onClick.AddListener([] { GameManager::Call(&GameManager::SaveThumbnailForMenu); });

    Button* settings = Round(canvas, "SettingsButton", "settings");
    Ui::Pin(Ui::Rt(settings->gameObject()), TextAnchor::UpperRight, {-kEdge, -kEdge},
            {kButtonSize, kButtonSize});
    settings->onClick.AddListener([] { GameManager::Call(&GameManager::btnSettings); });

    // The pair sits just above the strip's band, at the right edge.
    RectTransform* zoom = Ui::Object(canvas, "ZoomBtns", {kButtonSize, kButtonSize});
    // Both anchors are the same point, the right edge 17 % up the screen, and the pivot is the
    // holder's lower right corner. The offsets therefore leave 40 units to the edge and 30 above
    // the band.
    Ui::Anchor(zoom, {1, PaletteStrip::kBand}, {1, PaletteStrip::kBand}, {1, 0},
               {-kEdge, kEdge * 0.75f}, {kButtonSize, kButtonSize});
    Button* zoomIn = Round(zoom->gameObject(), "ZoomInBtn", "zoom_in");
    Button* zoomOut = Round(zoom->gameObject(), "ZoomOutBtn", "zoom_out");
    // Both buttons fill the same holder and overlap exactly, so one has to start hidden.
    Ui::Stretch(Ui::Rt(zoomIn->gameObject()));
    Ui::Stretch(Ui::Rt(zoomOut->gameObject()));
    zoomOut->gameObject()->SetActive(false);
    // The Ref is resolved at each click, and a null result makes the click do nothing.
    Ref<PanZoom> cam(&camera);
    zoomIn->onClick.AddListener([cam] {
        if (PanZoom* p = cam.Get()) p->ZoomMax();
    });
    zoomOut->onClick.AddListener([cam] {
        if (PanZoom* p = cam.Get()) p->ZoomMin();
    });

    manager.BackButton = back->gameObject();
    manager.SettingsButton = settings->gameObject();
    manager.ZoomBtns = zoom->gameObject();
    camera.ZoomInBtn = zoomIn->gameObject();
    camera.ZoomOutBtn = zoomOut->gameObject();
    camera.BackIco = back->gameObject()->GetComponent<Image>();
    camera.SettingsIco = settings->gameObject()->GetComponent<Image>();
}

}  // namespace tv
