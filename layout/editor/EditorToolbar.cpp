/*
 * Builds the editor's bottom bar and hands DrawManager the parts it drives: the three tool
 * markers, the swatch container, the starting colour and the swatch prototype. Taps travel the
 * other way, from a Button's listener through the static DrawManager::Call to a member function,
 * so no listener keeps a reference to the editor. Markers are found by the child name "Active",
 * which therefore has to stay the same in the code that creates them and the code that looks them
 * up.
 */
#include "layout/editor/EditorToolbar.h"

#include <functional>

#include "creation/ColorButtonHold.h"
#include "creation/DrawManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/LayoutSprites.h"

namespace tv {

namespace {

constexpr float kMargin = 24;
constexpr float kTool = 150;
// The swatch's touch and ring size; the coloured disc is 34 smaller, 82 across, which leaves 17
// units around it for the ring.
constexpr float kSwatch = 116;

// The layout's colours, in row order; the first is the colour the editor starts with.
constexpr Color kColors[] = {
    Color::FromBytes(33, 33, 33),    Color::FromBytes(255, 255, 255), Color::FromBytes(229, 57, 53),
    Color::FromBytes(251, 140, 0),   Color::FromBytes(253, 216, 53),  Color::FromBytes(67, 160, 71),
    Color::FromBytes(0, 137, 123),   Color::FromBytes(30, 136, 229),  Color::FromBytes(57, 73, 171),
    Color::FromBytes(142, 36, 170),  Color::FromBytes(216, 27, 96),   Color::FromBytes(109, 76, 65),
    Color::FromBytes(158, 158, 158), Color::FromBytes(255, 204, 188),
};

void Call(void (DrawManager::*fn)()) {
    DrawManager::Call(fn);
}

// The marked tool's chip: a deep coral that white reads on at 5:1, and that stands out from
// the bar's white and the other tools' cream by as much, where the theme's coral gives 2.7:1.
constexpr Color kActiveChip = Color::FromBytes(200, 62, 50);

// An icon over a caption, pinned in a tool's square.
void Face(GameObject* holder, const char* icon, const char* caption, Color ink, bool bold) {
    // In the 150 unit square the icon's box runs from 14 to 94 below the top and the caption from
    // 100 to 142, so 6 units part them. A taller caption or icon box would make them overlap.
    Icon* glyph = Ui::Icon(holder, "Icon", icon, 64, ink);
    Ui::Pin(Ui::Rt(glyph->gameObject()), TextAnchor::UpperCenter, {0, -14}, {80, 80});
    glyph->raycastTarget = false;
    Text* label = Ui::Label(holder, "Caption", caption, Theme::SmallestText, ink);
    label->bold = bold;
    label->raycastTarget = false;
    Ui::Pin(Ui::Rt(label->gameObject()), TextAnchor::LowerCenter, {0, 8}, {kTool, 42});
}

// A tool: an icon over a caption on a soft chip, and its "Active" marker over them, a deep
// coral chip with its own white icon and bold caption, so the marked tool reads at a glance.
Button* Tool(GameObject* row, const char* name, const char* icon, const char* caption, float x,
             void (DrawManager::*fn)()) {
    // The Button sits on the holder, which draws nothing itself; the face card below it is the
    // surface that takes the tap. The order of creation is the drawing order: face, plain icon and
    // caption, then the marker that covers them.
    RectTransform* holder = Ui::Object(row, name, {kTool, kTool});
    Ui::Pin(holder, TextAnchor::MiddleLeft, {x, 0}, {kTool, kTool});
    RoundedPanel* face =
        Ui::Card(holder->gameObject(), "Face", {kTool, kTool}, Theme::Background, 36);
    Ui::Stretch(Ui::Rt(face->gameObject()));
    Face(holder->gameObject(), icon, caption, Theme::Ink, false);
    RoundedPanel* active =
        Ui::Card(holder->gameObject(), "Active", {kTool, kTool}, kActiveChip, 36);
    Ui::Stretch(Ui::Rt(active->gameObject()));
    // The marker covers the whole tool when shown, so it must let taps through to the face.
    active->raycastTarget = false;
    Face(active->gameObject(), icon, caption, Theme::OnAccent, true);
    auto* button = holder->gameObject()->AddComponent<Button>();
    // The member pointer is captured by value and stays valid after this function returns.
    button->onClick.AddListener([fn] { Call(fn); });
    active->gameObject()->SetActive(false);
    return button;
}

// Makes one swatch, used both for the palette's colours and for the template. From back to front
// it stacks the clear touch disc, the selection ring and the coloured disc with its edge.
GameObject* ColorButton(GameObject* parent, const char* name, Color color) {
    RectTransform* rt = Ui::Object(parent, name, {kSwatch, kSwatch});
    // The row's layout group and size fitter work from preferred sizes, so the swatch has to state
    // its own.
    Ui::PreferSize(rt->gameObject(), {kSwatch, kSwatch});
    GameObject* o = rt->gameObject();
    // Invisible but still hit by taps: it widens the target from the 82 unit disc to the full 116.
    Image* hit = Ui::Image(o, "Hit", *Assets::Sprite(LayoutSprites::kDisc), {kSwatch, kSwatch},
                           Color::Clear());
    Ui::Stretch(Ui::Rt(hit->gameObject()));
    Image* active = Ui::Image(o, "Active", *Assets::Sprite(LayoutSprites::kRingThick),
                              {kSwatch, kSwatch}, Theme::Accent);
    Ui::Stretch(Ui::Rt(active->gameObject()));
    active->raycastTarget = false;
    Image* face = Ui::Image(o, "Color", *Assets::Sprite(LayoutSprites::kDisc),
                            {kSwatch - 34, kSwatch - 34}, color);
    face->raycastTarget = false;
    // A thin ring keeps white and pale colours visible on the white bar.
    Image* edge = Ui::Image(face->gameObject(), "Edge", *Assets::Sprite(LayoutSprites::kRingThin),
                            {kSwatch - 34, kSwatch - 34}, Theme::Divider);
    Ui::Stretch(Ui::Rt(edge->gameObject()));
    edge->raycastTarget = false;
    auto* button = o->AddComponent<Button>();
    // No colour or button is passed along, so one and the same listener serves all swatches.
    button->onClick.AddListener([] { Call(&DrawManager::SelectColor); });
    o->AddComponent<ColorButtonHold>();
    active->gameObject()->SetActive(false);
    return o;
}

// The viewport clips, the content inside it grows with its swatches, and the ScrollRect moves the
// content sideways.
GameObject* PaletteRow(GameObject* bar, DrawManager& editor) {
    RectTransform* viewport = Ui::Object(bar, "Viewport");
    Ui::Anchor(viewport, {0, 0}, {1, 0}, {0.5f, 0}, {0, 24}, {-48, kSwatch + 20});
    viewport->gameObject()->AddComponent<RectMask>();
    RectTransform* content = Ui::Object(viewport->gameObject(), "ColorButtonContainer");
    // Anchored to the left edge at full height with zero width, because the fitter below sets the
    // width. The 14 layout colours give 14 * 116 + 13 * 6 + 16 = 1718 units.
    Ui::Anchor(content, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    auto* row = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 6;
    row->padding = {8, 8, 0, 0};
    row->childAlignment = TextAnchor::MiddleLeft;
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->viewport = viewport;
    scroll->content = content;
    scroll->movementType = ScrollRect::MovementType::Elastic;
    // Children are added in array order, so child 0 shows kColors[0]; Build relies on this when it
    // marks the first swatch.
    for (const Color& c : kColors)
        ColorButton(content->gameObject(), DrawManager::kLayoutColorName, c);
    editor.ColorButtonContainer = content->gameObject();
    return content->gameObject();
}

}  // namespace

GameObject* EditorToolbar::Build(GameObject* canvas, GameObject* templates, DrawManager& editor) {
    RoundedPanel* card = Ui::Card(canvas, "DrawingColorPicker", {100, kHeight});
    card->shadowAlpha = Theme::CardShadowAlpha * 1.6f;
    GameObject* bar = card->gameObject();
    // The width of 100 given above is replaced here: the bar spans the canvas less a margin on
    // both sides, and its top ends at 24 + 400 = 424 units.
    Ui::Anchor(Ui::Rt(bar), {0, 0}, {1, 0}, {0.5f, 0}, {0, kMargin}, {-2 * kMargin, kHeight});
    // Presses on the bar stay on it and never reach the grid.
    auto* holdsTaps = bar->AddComponent<Button>();
    // This button only swallows taps, so it must not shrink or change colour when the bar is
    // pressed.
    holdsTaps->pressedScale = 1;
    holdsTaps->colors.pressed = holdsTaps->colors.normal;

    RectTransform* tools = Ui::Object(bar, "Tools");
    // The tools take 24 to 174 units below the bar's top and the palette 240 to 376, which leaves
    // 66 between the rows. Changes to kHeight, kTool or kSwatch shift this balance.
    Ui::Anchor(tools, {0, 1}, {1, 1}, {0.5f, 1}, {0, -24}, {-48, kTool});
    // With a step of 172 the left tools start at 0, 172 and 344, and the last one ends at 494.
    const float step = kTool + 22;
    Button* draw =
        Tool(tools->gameObject(), "DrawToolButton", "brush", "Draw", 0, &DrawManager::btnDraw);
    Button* erase = Tool(tools->gameObject(), "EraseToolButton", "crop_square", "Erase", step,
                         &DrawManager::btnErase);
    Button* fill = Tool(tools->gameObject(), "FillToolButton", "format_color_fill", "Fill",
                        2 * step, &DrawManager::btnFill);
    Button* picker = Tool(tools->gameObject(), "ColorPickerButton", "palette", "Colors", 0,
                          &DrawManager::btnColorPicker);
    // Tool pins to the left edge, so the picker and clear buttons are pinned again from the right,
    // one step apart.
    Ui::Pin(Ui::Rt(picker->gameObject()), TextAnchor::MiddleRight, {0, 0}, {kTool, kTool});
    Button* clear = Tool(tools->gameObject(), "ClearAllButton", "delete", "Clear", 0,
                         &DrawManager::btnClearAll);
    Ui::Pin(Ui::Rt(clear->gameObject()), TextAnchor::MiddleRight, {-step, 0}, {kTool, kTool});

    editor.activeDraw = draw->gameObject()->FindChild("Active");
    editor.activeErase = erase->gameObject()->FindChild("Active");
    editor.activeFill = fill->gameObject()->FindChild("Active");
    SetShown(editor.activeDraw, true);

    GameObject* row = PaletteRow(bar, editor);
    // The marked swatch and CurentColor below must name the same colour, or the editor would open
    // with a ring around a colour it does not paint with.
    if (GameObject* first = row->GetChild(0)) first->FindChild("Active")->SetActive(true);
    editor.CurentColor = kColors[0];
    GameObject* tpl = ColorButton(templates, "ColorButton", Color::White());
    editor.ColorButtonPrefab = tpl;
    bar->SetActive(false);
    return bar;
}

}  // namespace tv
