/*
 * Builds the power help panel from a table of pages and stores the panel, the pages and the switch
 * in fields of the GameManager. The pages lie on top of each other in one card, each switched off,
 * so showing help takes two steps: one page on, then the panel on, with the other pages left off.
 * The two buttons keep no state and pass their press to a GameManager method.
 */
#include "layout/panels/PowerHelpPanel.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "layout/panels/PanelPopIn.h"
#include "layout/panels/PowerHelpPictures.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

constexpr Vec2 kCard{960, 1360};
constexpr Color kDim{0.12f, 0.09f, 0.1f, 0.45f};

// One page as plain data. The picture is a function, called once while the page is built, that
// draws into the stage it is given.
struct Page {
    const char* name;
    void (*picture)(GameObject* stage);
    const char* heading;
    const char* body;
};

// The order is part of the contract: Build pairs these entries by index with the GameManager's
// page fields.
constexpr Page kPages[] = {
    {"TutExp", PowerHelpPictures::Explosion, "Explosion",
     "Tap any cell: every cell around it up to four cells away fills with its own color "
     "whatever its number."},
    {"TutMagic", PowerHelpPictures::Magic, "Magic fill",
     "Tap a cell: every cell with the same number fills at once even when another number is "
     "selected."},
    {"TutAuto", PowerHelpPictures::Auto, "Auto fill",
     "The next cell you tap fills with its own color whichever number you have selected."},
    {"TutTimer", PowerHelpPictures::Timer, "Timer fill",
     "Cells fill by themselves one every tenth of a second and column by column from the "
     "left. Tap the stop mark on the timer to end it."},
};

void Manager(void (GameManager::*handler)()) {
    GameManager::Call(handler);
}

// Taps on it stay there: the backdrop and the card are not the board.
void HoldTaps(GameObject* o) {
    auto* b = o->AddComponent<Button>();
    b->pressedScale = 1;
    b->colors.pressed = b->colors.normal;
}

GameObject* BuildPage(GameObject* card, const Page& page) {
    RectTransform* root = Ui::Object(card, page.name);
    // The page covers the whole card, so the offsets below count from the card's top edge, as the
    // title's do.
    Ui::Stretch(root);
    GameObject* p = root->gameObject();
    RoundedPanel* stage =
        Ui::Card(p, "Stage", PowerHelpPictures::kStage, Theme::Background, Theme::CardRadius);
    stage->shadowAlpha = 0;
    stage->raycastTarget = false;
    // The mask cuts off whatever a picture draws beyond the stage.
    stage->gameObject()->AddComponent<RectMask>();
    // Down the 1360 card the stage takes 150 to 650, the heading 690 to 780 and the body 790 to
    // 1030. The switch below spans 1034 to 1130, so a taller body would run into it.
    Ui::Pin(Ui::Rt(stage->gameObject()), TextAnchor::UpperCenter, {0, -150},
            PowerHelpPictures::kStage);
    page.picture(stage->gameObject());

    Text* heading = Ui::Label(p, "Heading", page.heading, Theme::TitleSize * 0.8f, Theme::Ink);
    heading->bold = true;
    Ui::Pin(Ui::Rt(heading->gameObject()), TextAnchor::UpperCenter, {0, -690}, {800, 90});
    Text* body =
        Ui::Label(p, "Body", page.body, Theme::BodySize, Theme::InkSoft, TextAnchor::UpperCenter);
    body->lineSpacing = 1.2f;
    Ui::Pin(Ui::Rt(body->gameObject()), TextAnchor::UpperCenter, {0, -790}, {800, 240});
    // Pages start hidden because they share the same place; two active ones would draw over each
    // other.
    p->SetActive(false);
    return p;
}

Toggle* BuildDontShowAgain(GameObject* card) {
    Toggle* toggle = Ui::Toggle(card, "DontShowAgainToggle", false);
    Ui::Pin(Ui::Rt(toggle->gameObject()), TextAnchor::LowerRight, {-120, 230}, {168, 96});
    // The label is the switch's child, so hiding the switch (the timer page) hides both.
    Text* label = Ui::Label(toggle->gameObject(), "Label", "Don't show this again",
                            Theme::CaptionSize + 4, Theme::Ink, TextAnchor::MiddleRight);
    label->raycastTarget = false;
    // The label hangs from the middle of the switch's left edge by its own right edge, 28 units
    // away. The switch starts at 960 - 120 - 168 = 672, so the label spans 84 to 644 of the card.
    Ui::Anchor(Ui::Rt(label->gameObject()), {0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {-28, 0}, {560, 80});
    return toggle;
}

void BuildButtons(GameObject* card) {
    constexpr Vec2 kButton{360, Theme::ButtonHeight};
    Button* cancel = Ui::Button(card, "CancelButton", "Cancel", kButton, Ui::Secondary);
    // Centres at -200 and 200 with a width of 360 leave 40 between the buttons and 100 from each
    // to the card's side.
    Ui::Pin(Ui::Rt(cancel->gameObject()), TextAnchor::LowerCenter, {-200, 70}, kButton);
    // Neither this handler nor the other one hides the panel itself; both just call the
    // GameManager.
    cancel->onClick.AddListener([] { Manager(&GameManager::CancelUseTutorial); });
    Button* ok = Ui::Button(card, "OkButton", "Got it", kButton);
    Ui::Pin(Ui::Rt(ok->gameObject()), TextAnchor::LowerCenter, {200, 70}, kButton);
    ok->onClick.AddListener([] { Manager(&GameManager::UseTutorial); });
}

}  // namespace

GameObject* PowerHelpPanel::Build(GameObject* canvas, GameManager& manager) {
    Image* dim = Ui::Panel(canvas, "TutorialsSeparatePanel", kDim);
    GameObject* panel = dim->gameObject();
    // The panel asks for an answer: a tap beside the card neither closes it nor reaches the
    // board.
    HoldTaps(panel);

    RoundedPanel* card = Ui::Card(panel, "Card", kCard);
    card->shadowAlpha = Theme::CardShadowAlpha * 2;
    GameObject* c = card->gameObject();
    // The card needs a button of its own even though the panel behind has one, so a press on its
    // empty parts stops at the card.
    HoldTaps(c);
    Text* title = Ui::Label(c, "Title", "Power-up", Theme::CaptionSize + 6, Theme::Accent);
    title->bold = true;
    Ui::Pin(Ui::Rt(title->gameObject()), TextAnchor::UpperCenter, {0, -60}, {700, 70});

    // Same order and same length as kPages: entry 0 is TutExp in both. A page added to the table
    // needs its field added here, or the loop would index past this array.
    ObjRef* pages[] = {&manager.TutExp, &manager.TutMagic, &manager.TutAuto, &manager.TutTimer};
    for (size_t i = 0; i < std::size(kPages); ++i) *pages[i] = BuildPage(c, kPages[i]);
    manager.TutorialsDontShowAgainToggle = BuildDontShowAgain(c);
    BuildButtons(c);

    // The pop is on the card alone, so the dimming behind it does not change size.
    c->AddComponent<PanelPopIn>();
    panel->AddComponent<ModalPanel>();
    panel->SetActive(false);
    manager.TutorialsSeparatePanel = panel;
    return panel;
}

}  // namespace tv
