/*
 * Builds the modal card on which the player picks a canvas size, the camera or a picture of their
 * own. The dimmed panel covers the area between the header and the bottom bar and is itself a
 * button that closes the choice, while the card on top of it takes the taps that land on it. The
 * size buttons are built from a small table that pairs each label with a GameManager method. The
 * finished panel is hidden and stored as SelectGridPanel.
 */
#include "layout/menu/GridSizePanel.h"

#include <utility>
#include "creation/PicturePicker.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/menu/MenuStyle.h"
#include "layout/panels/PanelPopIn.h"
#include "layout/photo/PhotoPanel.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

constexpr Color kDim{0.12f, 0.09f, 0.1f, 0.35f};
constexpr Vec2 kCard{940, 900};
constexpr float kPictureRow = 200;  // under the sizes: a picture of the player's own
constexpr float kChoice = 260;
// The two buttons of the bottom row, each half the width of the three sizes.
constexpr float kHalfRow = (3 * kChoice + 2 * 40 - 40) / 2;

// One row of the size table: the button's object name, its visible text and the GameManager method
// that a tap calls. A further size also needs new positions, since the loop and the offsets in
// Build count on three.
struct Size {
    const char* name;
    const char* label;
    void (GameManager::*open)();
};
constexpr Size kSizes[] = {{"Draw16Button", "16", &GameManager::btnDraw16},
                           {"Draw32Button", "32", &GameManager::btnDraw32},
                           {"Draw64Button", "64", &GameManager::btnDraw64}};

// Places one size button with its centre x units from the card's middle. Its bottom edge is at 70
// + 200 = 270, which leaves the bottom row free for the camera and picture buttons.
void BuildChoice(GameObject* card, const Size& size, float x) {
    Button* choice = Ui::Button(card, size.name, size.label, {kChoice, kChoice}, Ui::Secondary);
    Ui::Pin(Ui::Rt(choice->gameObject()), TextAnchor::LowerCenter, {x, 70 + kPictureRow},
            {kChoice, kChoice});
    if (auto* face = choice->gameObject()->GetComponent<RoundedPanel>()) face->radius = 40;
    // The method pointer is copied out, so the listener holds a value of its own and no reference
    // to the table row.
    auto open = size.open;
    choice->onClick.AddListener([open] { GameManager::Call(open); });
    GameObject* label = choice->gameObject()->FindChild("Label");
    if (auto* text = label ? label->GetComponent<Text>() : nullptr) {
        text->fontSize = Theme::TitleSize * 1.2f;
        // Raising the label's lower edge by 60 moves the number's centre up by 30 and makes room
        // for the caption beneath it.
        Ui::Stretch(Ui::Rt(label), {0, 0, 0, 60});
    }
    Text* cells = Ui::Label(choice->gameObject(), "Cells", "cells a side", Theme::SmallestText,
                            Theme::AccentDark);
    Ui::Pin(Ui::Rt(cells->gameObject()), TextAnchor::LowerCenter, {0, 40}, {kChoice, 50});
}

}  // namespace

GameObject* GridSizePanel::Build(GameObject* menu, GameManager& manager) {
    Image* dim = Ui::Panel(menu, "SelectGridPanel", kDim);
    GameObject* panel = dim->gameObject();
    Ui::Stretch(Ui::Rt(panel), {0, 0, MenuStyle::HeaderHeight, MenuStyle::BottomBarHeight});
    // The header and the bottom bar are dimmed as well, as a modal choice dims all else, but
    // they keep their taps: a second tap on the draw tab, or another tab, closes the choice.
    for (const auto& [name, fromTop] : {std::pair{"DimHeader", true}, {"DimBottomBar", false}}) {
        Image* bar = Ui::Panel(panel, name, kDim);
        bar->raycastTarget = false;
        const float height = fromTop ? MenuStyle::HeaderHeight : MenuStyle::BottomBarHeight;
        // Both bars lie outside the panel. The header's bar hangs on the top edge with its pivot
        // at its own bottom, so it grows upward; the other hangs on the bottom edge with its pivot
        // at its top and grows downward.
        Ui::Anchor(Ui::Rt(bar->gameObject()), {0, fromTop ? 1.0f : 0.0f},
                   {1, fromTop ? 1.0f : 0.0f}, {0.5f, fromTop ? 0.0f : 1.0f}, {0, 0}, {0, height});
    }
    auto* backdrop = panel->AddComponent<Button>();
    // The backdrop keeps its size and colour while pressed, so a tap beside the card doesn't make
    // the whole dimmed area shrink or flash.
    backdrop->pressedScale = 1;
    backdrop->colors.pressed = backdrop->colors.normal;
    backdrop->onClick.AddListener([] { GameManager::Call(&GameManager::btnSelectGrid); });

    RoundedPanel* card = Ui::Card(panel, "Card", kCard);
    card->shadowAlpha = Theme::CardShadowAlpha * 2;
    GameObject* c = card->gameObject();
    // This button has no listener on purpose of layout: it catches taps on the card's empty parts,
    // which would otherwise count as taps on the backdrop and close the choice.
    auto* holdsTaps = c->AddComponent<Button>();
    holdsTaps->pressedScale = 1;
    holdsTaps->colors.pressed = holdsTaps->colors.normal;
    Icon* brush = Ui::Icon(c, "Icon", "brush", 96, Theme::Accent);
    Ui::Pin(Ui::Rt(brush->gameObject()), TextAnchor::UpperCenter, {0, -50}, {120, 120});
    Text* title = Ui::Label(c, "Title", "New drawing", Theme::TitleSize, Theme::Ink);
    title->bold = true;
    Ui::Pin(Ui::Rt(title->gameObject()), TextAnchor::UpperCenter, {0, -180}, {860, 90});
    Text* body = Ui::Label(c, "Body", "Choose the size of your canvas.", Theme::BodySize * 0.9f,
                           Theme::InkSoft);
    Ui::Pin(Ui::Rt(body->gameObject()), TextAnchor::UpperCenter, {0, -270}, {860, 70});
    const float step = kChoice + 40;
    // The offsets are -300, 0 and 300. With buttons 260 wide, the row reaches from -430 to 430 and
    // leaves 40 to each edge of the 940-wide card.
    for (int i = 0; i < 3; ++i) BuildChoice(c, kSizes[i], float(i - 1) * step);
    // Or a board from the camera, or from a picture of the player's own, side by side.
    GameObject* create = PhotoPanel::BuildCreateButton(c, manager);
    // kHalfRow is (780 + 80 - 40) / 2 = 410, so the centres lie at -225 and 225. The two buttons
    // cover -430 to -20 and 20 to 430, with a gap of 40, and line up with the outer edges of the
    // sizes above.
    Ui::Pin(Ui::Rt(create), TextAnchor::LowerCenter, {-(kHalfRow + 40) / 2, 70},
            {kHalfRow, Theme::ButtonHeight});
    Button* picture = Ui::Button(c, "ColourAPictureButton", "Color a picture",
                                 {kHalfRow, Theme::ButtonHeight}, Ui::Primary);
    Ui::Pin(Ui::Rt(picture->gameObject()), TextAnchor::LowerCenter, {(kHalfRow + 40) / 2, 70},
            {kHalfRow, Theme::ButtonHeight});
    picture->onClick.AddListener([] {
        GameManager::Call(&GameManager::btnSelectGrid);  // the size card closes behind it
        PicturePicker::Call(&PicturePicker::btnPictures);
    });
    // The component is added to the card and not to the panel, which keeps it apart from the
    // dimmed background.
    c->AddComponent<PanelPopIn>();

    panel->SetActive(false);
    manager.SelectGridPanel = panel;
    return panel;
}

}  // namespace tv
