/*
 * Builds the colour picker as a full-screen dim with a card on it, and connects it to two owners.
 * The ColorPicker component on the card gets the square, the bar, their markers and the preview,
 * while the DrawManager gets the whole panel and the same preview swatch. Closing and adding a
 * colour both go through DrawManager handlers. The panel is left hidden, ready for the editor to
 * show.
 */
#include "layout/editor/ColorPickerPanel.h"

#include "creation/ColorPicker.h"
#include "creation/DrawManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/LayoutSprites.h"
#include "layout/panels/PanelPopIn.h"

namespace tv {

namespace {

constexpr Color kDim{0.12f, 0.09f, 0.1f, 0.35f};
constexpr Vec2 kCard{1000, 1060};
constexpr float kSquare = 600;
constexpr float kBar = Theme::TouchTarget;  // a finger's height: the bar is dragged

// Serves both the backdrop and the close button. It is a toggle, but these controls can only be
// pressed while the panel is shown, so here it closes.
void TogglePicker() {
    DrawManager::Call(&DrawManager::btnColorPicker);
}

// A still button: pressing it must not tint or shrink the colours it shows.
void Still(Button* b) {
    b->pressedScale = 1;
    b->colors.pressed = b->colors.normal;
}

// A ring with a smaller disc inside, both white. Neither takes presses, so a drag that starts on
// the marker still lands on the square or bar beneath it.
Image* Marker(GameObject* parent, float side) {
    Image* ring = Ui::Image(parent, "Marker", *Assets::Sprite(LayoutSprites::kRingThick),
                            {side, side}, Color::White());
    ring->raycastTarget = false;
    Image* core = Ui::Image(ring->gameObject(), "Core", *Assets::Sprite(LayoutSprites::kDisc),
                            {side * 0.55f, side * 0.55f}, Color::White());
    core->raycastTarget = false;
    return ring;
}

}  // namespace

GameObject* ColorPickerPanel::Build(GameObject* canvas, DrawManager& editor) {
    Image* dim = Ui::Panel(canvas, "ColorPickerPanel", kDim);
    GameObject* panel = dim->gameObject();
    auto* backdrop = panel->AddComponent<Button>();
    Still(backdrop);
    backdrop->onClick.AddListener(TogglePicker);

    RoundedPanel* card = Ui::Card(panel, "Card", kCard);
    card->shadowAlpha = Theme::CardShadowAlpha * 2;
    GameObject* c = card->gameObject();
    Ui::Pin(Ui::Rt(c), TextAnchor::LowerCenter, {0, 60}, kCard);
    // The card's Button has no listener: it takes presses on the card's empty areas, which would
    // otherwise reach the backdrop and close the picker.
    Still(c->AddComponent<Button>());

    Text* title = Ui::Label(c, "Title", "Pick a color", Theme::TitleSize * 0.85f, Theme::Ink,
                            TextAnchor::MiddleLeft);
    title->bold = true;
    Ui::Pin(Ui::Rt(title->gameObject()), TextAnchor::UpperLeft, {60, -40}, {700, 90});
    Button* close = Ui::IconButton(c, "CloseButton", "close", 96, Ui::Secondary);
    Ui::Pin(Ui::Rt(close->gameObject()), TextAnchor::UpperRight, {-40, -36}, {96, 96});
    close->onClick.AddListener(TogglePicker);

    Image* square = Ui::Panel(c, "SaturationValue", Color::White());
    Ui::Pin(Ui::Rt(square->gameObject()), TextAnchor::UpperLeft, {60, -160}, {kSquare, kSquare});
    // Also without a listener; with a Button of its own the square takes the press itself, and
    // Still keeps its colours true while a finger is down.
    Still(square->gameObject()->AddComponent<Button>());
    Image* svMarker = Marker(square->gameObject(), 64);

    Image* bar = Ui::Panel(c, "Hue", Color::White());
    // Starts 26 below the square, at 160 + 600 + 26 = 786 from the card's top, and runs 880 wide
    // with a margin of 60 on each side.
    Ui::Pin(Ui::Rt(bar->gameObject()), TextAnchor::UpperLeft, {60, -160 - kSquare - 26},
            {kCard.x - 120, kBar});
    Still(bar->gameObject()->AddComponent<Button>());
    // 24 units larger than the bar is high, so the marker stands out beyond its edges.
    Image* hueMarker = Marker(bar->gameObject(), kBar + 24);

    RoundedPanel* swatch = Ui::Card(c, "ResultColor", {240, 240}, Color::White(), 40);
    swatch->shadowAlpha = Theme::CardShadowAlpha * 1.5f;
    // The right column begins at 1000 - 60 - 240 = 700, 40 clear of the square's right edge at
    // 660.
    Ui::Pin(Ui::Rt(swatch->gameObject()), TextAnchor::UpperRight, {-60, -160}, {240, 240});
    Text* hex = Ui::Label(c, "Hex", "#FF0000", Theme::BodySize, Theme::Ink);
    hex->bold = true;
    Ui::Pin(Ui::Rt(hex->gameObject()), TextAnchor::UpperRight, {-60, -420}, {240, 60});
    Text* hint = Ui::Label(c, "Hint", "Drag the square and the rainbow", Theme::SmallestText,
                           Theme::InkSoft, TextAnchor::UpperCenter);
    Ui::Pin(Ui::Rt(hint->gameObject()), TextAnchor::UpperRight, {-50, -500}, {260, 200});

    Button* add =
        Ui::Button(c, "AddColorButton", "Add to palette", {kCard.x - 120, Theme::ButtonHeight});
    Ui::Pin(Ui::Rt(add->gameObject()), TextAnchor::LowerCenter, {0, 50},
            {kCard.x - 120, Theme::ButtonHeight});
    add->onClick.AddListener(
        [] { DrawManager::Call(&DrawManager::btnSelectColorFromColorPicker); });

    // Added once all its parts exist, since it is handed references to each of them.
    auto* picker = c->AddComponent<ColorPicker>();
    picker->HueBar = bar->gameObject();
    picker->SvSquare = square->gameObject();
    picker->HueMarker = hueMarker->gameObject();
    picker->SvMarker = svMarker->gameObject();
    picker->ResultColor = Ref<Image>(swatch);
    picker->HexText = Ref<Text>(hex);
    // The editor and the picker share one swatch, so both refer to the same shown colour.
    editor.ResultColor = Ref<Image>(swatch);

    // The pop-in sits on the card alone and the modal part on the dim, so the dim does not move
    // with the card.
    c->AddComponent<PanelPopIn>();
    panel->AddComponent<ModalPanel>();
    panel->SetActive(false);
    editor.ColorPickerObj = panel;
    return panel;
}

}  // namespace tv
