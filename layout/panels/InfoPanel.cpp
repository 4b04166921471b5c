/*
 * Builds two kinds of message panel on one shared card: a notice with a single close button, and a
 * question with two answers. Card makes the backdrop, the card and its texts, and returns the
 * panel hidden; Build and Question then find the card by name and add their buttons. They differ
 * in who closes the panel: a notice hides itself, while a question just runs the callbacks it was
 * given.
 */
#include "layout/panels/InfoPanel.h"

#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/panels/PanelPopIn.h"

namespace tv {

namespace {

constexpr float kCardWidth = 900;
constexpr float kCardHeight = 860;
constexpr Color kDim{0.12f, 0.09f, 0.1f, 0.45f};

}  // namespace

// An empty `dismiss` leaves the backdrop without a listener. It still takes the taps, and the
// caller can add a listener once it has the panel.
GameObject* InfoPanel::Card(GameObject* canvas, std::string_view name, std::string_view icon,
                            std::string_view title, std::string_view body,
                            std::function<void()> dismiss) {
    Image* dim = Ui::Panel(canvas, name, kDim);
    GameObject* panel = dim->gameObject();
    // The dimmed backdrop is a control of its own, so a tap beside the card closes the panel
    // and never reaches the board underneath.
    auto* backdrop = panel->AddComponent<Button>();
    backdrop->pressedScale = 1;
    backdrop->colors.pressed = backdrop->colors.normal;
    if (dismiss) backdrop->onClick.AddListener(std::move(dismiss));

    // The name matters: Build and Question look this child up as "Card" to put their buttons on
    // it.
    RoundedPanel* card = Ui::Card(panel, "Card", {kCardWidth, kCardHeight});
    card->shadowAlpha = Theme::CardShadowAlpha * 2;
    GameObject* c = card->gameObject();
    // Taps on the card itself stay there.
    auto* holdsTaps = c->AddComponent<Button>();
    holdsTaps->pressedScale = 1;
    holdsTaps->colors.pressed = holdsTaps->colors.normal;

    Icon* badge = Ui::Icon(c, "Icon", icon, 120, Theme::Accent);
    Ui::Pin(Ui::Rt(badge->gameObject()), TextAnchor::UpperCenter, {0, -70}, {160, 160});

    Text* heading = Ui::Label(c, "Title", title, Theme::TitleSize, Theme::Ink);
    heading->bold = true;
    Ui::Pin(Ui::Rt(heading->gameObject()), TextAnchor::UpperCenter, {0, -240}, {800, 100});

    Text* text =
        Ui::Label(c, "Body", body, Theme::BodySize, Theme::InkSoft, TextAnchor::UpperCenter);
    text->lineSpacing = 1.2f;
    // The text area ends at 360 + 320 = 680 of the card's 860. Buttons stand 60 above the lower
    // edge, which leaves them 120 units of height before they reach it.
    Ui::Pin(Ui::Rt(text->gameObject()), TextAnchor::UpperCenter, {0, -360}, {780, 320});

    c->AddComponent<PanelPopIn>();
    // While it is open nothing behind it takes a press, and the board neither paints nor pans.
    panel->AddComponent<ModalPanel>();
    panel->SetActive(false);
    return panel;
}

GameObject* InfoPanel::Build(GameObject* canvas, std::string_view name, std::string_view icon,
                             std::string_view title, std::string_view body) {
    // No dismiss is passed, because hiding needs the panel that this call is about to create. The
    // listener goes on the backdrop's button afterwards.
    GameObject* panel = Card(canvas, name, icon, title, body, {});
    // Holds a handle, not a pointer, so a press after the panel is gone does nothing.
    auto hide = [self = ObjRef(panel)] {
        if (GameObject* p = self.Get()) p->SetActive(false);
    };
    panel->GetComponent<Button>()->onClick.AddListener(hide);
    GameObject* c = panel->FindChild("Card");
    Button* ok = Ui::Button(c, "CloseButton", "Close");
    Ui::Pin(Ui::Rt(ok->gameObject()), TextAnchor::LowerCenter, {0, 60}, {480, Theme::ButtonHeight});
    ok->onClick.AddListener(hide);
    return panel;
}

GameObject* InfoPanel::Question(GameObject* canvas, std::string_view name, std::string_view icon,
                                std::string_view title, std::string_view body, Choice yes,
                                Choice no) {
    // A tap beside the card counts as "no". The callback is copied here and moved into the decline
    // button further down, so this call has to come first.
    GameObject* panel = Card(canvas, name, icon, title, body, no.onPress);
    GameObject* c = panel->FindChild("Card");
    constexpr float kWidth = 380;
    constexpr float kGap = 40;
    Button* decline =
        Ui::Button(c, "NoButton", no.label, {kWidth, Theme::ButtonHeight}, Ui::Secondary);
    // Each centre is (380 + 40) / 2 = 210 from the middle, so the buttons span 20 to 400 on either
    // side, within the card's half width of 450.
    Ui::Pin(Ui::Rt(decline->gameObject()), TextAnchor::LowerCenter, {-(kWidth + kGap) / 2, 60},
            {kWidth, Theme::ButtonHeight});
    decline->onClick.AddListener(std::move(no.onPress));
    Button* accept = Ui::Button(c, "YesButton", yes.label, {kWidth, Theme::ButtonHeight});
    Ui::Pin(Ui::Rt(accept->gameObject()), TextAnchor::LowerCenter, {(kWidth + kGap) / 2, 60},
            {kWidth, Theme::ButtonHeight});
    // Nothing here hides the panel after an answer, so closing it is up to the callbacks.
    accept->onClick.AddListener(std::move(yes.onPress));
    return panel;
}

}  // namespace tv
