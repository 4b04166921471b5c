/*
 * Builds the rate card on a canvas of its own and a separate RateUs_Update object, then joins them
 * by storing the panel in that object. Presses reach the object through RateUs_Update::Call, so
 * the handlers capture nothing. The object stands outside the canvas and stays active while the
 * panel is hidden. The dimmed area and the "Later" button run the same handler, so both ways of
 * declining count alike.
 */
#include "layout/panels/RateUsPanel.h"

#include <string>

#include "common/AppAddresses.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/panels/PanelPopIn.h"
#include "shell/RateUs_Update.h"

namespace tv {

namespace {

constexpr Color kDim{0.12f, 0.09f, 0.1f, 0.45f};
constexpr Vec2 kCard{900, 900};
constexpr Color kStar = Color::FromBytes(255, 183, 77);

// Returns the button so that the backdrop can be given a handler; the card leaves its own without
// one.
Button* SwallowTaps(GameObject* o) {
    auto* b = o->AddComponent<Button>();
    b->pressedScale = 1;
    b->colors.pressed = b->colors.normal;
    return b;
}

void Stars(GameObject* card) {
    RectTransform* row = Ui::Object(card, "Stars", {600, 120});
    Ui::Pin(row, TextAnchor::UpperCenter, {0, -70}, {600, 120});
    for (int i = 0; i < 5; ++i) {
        Icon* star = Ui::Icon(row->gameObject(), "Star", "star", 104, kStar);
        star->raycastTarget = false;
        // Five slots of 120 fill the 600 row exactly, at 0, 120, 240, 360 and 480; an icon of 104
        // in each leaves 16 between neighbours.
        Ui::Pin(Ui::Rt(star->gameObject()), TextAnchor::MiddleLeft, {i * 120.0f, 0}, {120, 120});
    }
}

}  // namespace

GameObject* RateUsPanel::Build(World& world) {
    GameObject* canvas = Ui::Canvas(world, "RateUsCanvas", kSortingOrder)->gameObject();
    GameObject* panel = Ui::Panel(canvas, "RateUsPanel", kDim)->gameObject();
    SwallowTaps(panel)->onClick.AddListener([] { RateUs_Update::Call(&RateUs_Update::Later); });

    RoundedPanel* card = Ui::Card(panel, "Card", kCard);
    card->shadowAlpha = Theme::CardShadowAlpha * 2;
    GameObject* c = card->gameObject();
    // Without this a press on the card's empty parts could pass to the backdrop and count as
    // "Later".
    SwallowTaps(c);
    Stars(c);
    Text* title = Ui::Label(c, "Title", "Enjoying Tilvane?", Theme::TitleSize, Theme::Ink);
    title->bold = true;
    Ui::Pin(Ui::Rt(title->gameObject()), TextAnchor::UpperCenter, {0, -230}, {800, 100});
    Text* body = Ui::Label(c, "Body",
                           "A few stars on the store help other players find the game. It only "
                           "takes a moment.",
                           Theme::BodySize, Theme::InkSoft, TextAnchor::UpperCenter);
    body->lineSpacing = 1.2f;
    Ui::Pin(Ui::Rt(body->gameObject()), TextAnchor::UpperCenter, {0, -350}, {780, 200});

    Button* rate = Ui::Button(c, "RateNowButton", "Rate now");
    // "Rate now" stands 200 above the bottom and "Later" 56, so they stay apart only while
    // ButtonHeight is below 144.
    Ui::Pin(Ui::Rt(rate->gameObject()), TextAnchor::LowerCenter, {0, 200},
            {560, Theme::ButtonHeight});
    // The store address is asked for at the press, not while the panel is built.
    rate->onClick.AddListener(
        [] { RateUs_Update::Call(&RateUs_Update::OpenUrl, AppAddresses::StorePage()); });
    Button* later = Ui::Button(c, "LaterButton", "Later", {560, Theme::ButtonHeight}, Ui::Plain);
    Ui::Pin(Ui::Rt(later->gameObject()), TextAnchor::LowerCenter, {0, 56},
            {560, Theme::ButtonHeight});
    later->onClick.AddListener([] { RateUs_Update::Call(&RateUs_Update::Later); });

    c->AddComponent<PanelPopIn>();
    panel->AddComponent<ModalPanel>();
    panel->SetActive(false);

    auto* rateUs = world.Create("RateUs_Update")->AddComponent<RateUs_Update>();
    rateUs->RateUsPanel = panel;
    return rateUs->gameObject();
}

}  // namespace tv
