/*
 * Creates the drawing editor's objects once and leaves their handles in GameManager and
 * DrawManager, which show and hide them later. The DrawManager comes first because the grids, the
 * bar and the colour picker are all given a reference to it. The template holder must likewise
 * exist before the bar and the My Work tile, which both put objects in it.
 */
#include "layout/editor/EditorLayout.h"

#include "creation/DrawManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/board/BoardControls.h"
#include "layout/editor/ColorPickerPanel.h"
#include "layout/editor/CustomArtPanels.h"
#include "layout/editor/EditorGrids.h"
#include "layout/editor/EditorToolbar.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

constexpr float kEdge = 40;

GameObject* SaveButton(GameObject* canvas) {
    Button* save =
        Ui::Button(canvas, "CustomSaveButtonGP", "Save", {260, BoardControls::kButtonSize});
    // Keeps a corner slot free: the edge margin, one square board button and a gap of 28 lie to
    // the right of this button.
    const float x = -(kEdge + BoardControls::kButtonSize + 28);
    Ui::Pin(Ui::Rt(save->gameObject()), TextAnchor::UpperRight, {x, -kEdge},
            {260, BoardControls::kButtonSize});
    if (auto* face = save->gameObject()->GetComponent<RoundedPanel>())
        face->shadowAlpha = Theme::CardShadowAlpha * 1.6f;
    save->onClick.AddListener([] { GameManager::Call(&GameManager::ShowLastSavedImage); });
    save->gameObject()->SetActive(false);
    return save->gameObject();
}

GameObject* Hint(GameObject* canvas) {
    RectTransform* panel = Ui::Object(canvas, "DrawingPanel");
    Ui::Stretch(panel);
    // The radius of 42 is half the height of 84, which makes the pill's ends full half circles.
    RoundedPanel* pill =
        Ui::Card(panel->gameObject(), "Hint", {820, 84}, Color(1, 1, 1, 0.85f), 42);
    pill->raycastTarget = false;
    Ui::Pin(Ui::Rt(pill->gameObject()), TextAnchor::UpperCenter, {0, -230}, {820, 84});
    Text* text = Ui::Label(pill->gameObject(), "Text", "Tap a cell or hold it and drag to paint",
                           Theme::CaptionSize, Theme::InkSoft);
    Ui::Stretch(Ui::Rt(text->gameObject()));
    panel->gameObject()->SetActive(false);
    // Returns the stretched holder, not the pill, so switching the one object hides pill and text
    // together.
    return panel->gameObject();
}

}  // namespace

void EditorLayout::Build(World& world, GameObject* templates, GameManager& manager) {
    auto* editor = world.Create("DrawManager")->AddComponent<DrawManager>();
    EditorGrids::Build(world, templates, *editor);

    GameObject* canvas = Ui::Canvas(world, "EditorCanvas", kEditorOrder)->gameObject();
    // Interface templates need a canvas above them; inactive, they are never drawn or run.
    GameObject* uiTemplates = Ui::Object(canvas, "Templates")->gameObject();
    uiTemplates->SetActive(false);
    manager.DrawingPanel = Hint(canvas);
    manager.CustomSaveButtonGP = SaveButton(canvas);
    manager.DrawingColorPicker = EditorToolbar::Build(canvas, uiTemplates, *editor);
    ColorPickerPanel::Build(canvas, *editor);
    CustomArtPanels::BuildSavePrompt(canvas, manager);

    GameObject* over = Ui::Canvas(world, "CustomArtCanvas", kPreviewOrder)->gameObject();
    CustomArtPanels::BuildPreview(over, manager);
    // Although the preview has its own canvas, the tile template goes under the editor canvas's
    // inactive holder.
    CustomArtPanels::BuildTile(uiTemplates, manager);
}

}  // namespace tv
