/*
 * Builds the language row and the list it opens as plain objects whose button handlers keep a
 * pointer to the list. BuildList has to run before BuildRow, which captures the finished list. A
 * press on an item hands its code to LocalizationManager and hides the list. Names and ticks are
 * not told of the change: their LanguageName components look up the language in use and correct
 * themselves.
 */
#include "layout/panels/LanguagePanel.h"

#include <string>

#include "common/SoundFX.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/panels/LanguageName.h"
#include "layout/panels/PanelPopIn.h"
#include "shell/Languages.h"
#include "shell/LocalizationManager.h"

namespace tv {

namespace {

constexpr Color kDim{0.12f, 0.09f, 0.1f, 0.45f};
constexpr float kChip = 96;
constexpr float kListWidth = 800;
constexpr float kValueWidth = 300;

// The code comes by value, so the view passed to UseLanguage points at this call's own copy and
// holds until the call returns.
void Choose(GameObject* list, std::string code) {
    LocalizationManager::Call(&LocalizationManager::UseLanguage, std::string_view(code));
    list->SetActive(false);
}

GameObject* Item(GameObject* card, GameObject* list, const Languages::Language& language, float y) {
    const std::string code(language.code);
    RectTransform* rt =
        Ui::Object(card, "Language_" + code, {kListWidth - 80, LanguagePanel::kItemHeight});
    // y counts down from the card's top edge, so items further down have a more negative y.
    Ui::Pin(rt, TextAnchor::UpperCenter, {0, y}, rt->sizeDelta);
    auto* face = rt->gameObject()->AddComponent<RoundedPanel>();
    face->radius = 28;
    face->color = Theme::AccentSoft;
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->pressedScale = 0.97f;
    // The handler outlives this function, so it keeps its own copy of the code; a reference to the
    // local string would dangle.
    button->onClick.AddListener([list, code] {
        SoundFX::Click();
        Choose(list, code);
    });
    Text* name = Ui::Label(rt->gameObject(), "Name", language.name, Theme::BodySize, Theme::Ink,
                           TextAnchor::MiddleLeft);
    // With the label out of the way of presses, a tap on the name still reaches the item's button.
    name->raycastTarget = false;
    name->richText = false;
    // The name runs from 40 to 580 in an item 720 wide. The tick's box is 72 wide and ends 28 from
    // the right edge, so it starts at 620 and 40 units stay free between them.
    Ui::Pin(Ui::Rt(name->gameObject()), TextAnchor::MiddleLeft, {40, 0}, {kListWidth - 260, 90});
    // The tick of the language in use.
    RectTransform* markRt = Ui::Object(rt->gameObject(), "InUse", {72, 72});
    Ui::Pin(markRt, TextAnchor::MiddleRight, {-28, 0}, {72, 72});
    // The component sits on the holder and switches the holder's first child, so the tick must
    // stay child 0 of "InUse".
    markRt->gameObject()->AddComponent<LanguageName>()->markFor = code;
    Icon* tick = Ui::Icon(markRt->gameObject(), "Tick", "check_circle", 64, Theme::Accent);
    tick->raycastTarget = false;
    return rt->gameObject();
}

}  // namespace

GameObject* LanguagePanel::BuildRow(GameObject* card, float width, GameObject* list) {
    RectTransform* rowRt = Ui::Object(card, "LanguageRow", {width, kRowHeight});
    GameObject* row = rowRt->gameObject();
    // The transparent image gives the row a surface to press over its whole width; the chip, icon,
    // label, value and chevron on it all have raycastTarget off.
    row->AddComponent<Image>()->color = Color::Clear();
    auto* button = row->AddComponent<Button>();
    button->pressedScale = 0.98f;
    button->onClick.AddListener([list] {
        SoundFX::Click();
        list->SetActive(true);
    });

    RectTransform* chipRt = Ui::Object(row, "IconChip", {kChip, kChip});
    Ui::Pin(chipRt, TextAnchor::MiddleLeft, {0, 0}, {kChip, kChip});
    auto* chip = chipRt->gameObject()->AddComponent<Image>();
    chip->shape = Image::Shape::Circle;
    chip->color = Theme::AccentSoft;
    chip->raycastTarget = false;
    Ui::Icon(chip->gameObject(), "Icon", "language", 56, Theme::AccentDark)->raycastTarget = false;

    Text* label =
        Ui::Label(row, "Label", "Language", Theme::BodySize, Theme::Ink, TextAnchor::MiddleLeft);
    label->raycastTarget = false;
    Ui::Pin(Ui::Rt(label->gameObject()), TextAnchor::MiddleLeft, {kChip + Theme::Spacing * 1.5f, 0},
            {width - kChip - kValueWidth - Theme::Spacing * 3, kRowHeight});

    Text* value =
        Ui::Label(row, "Value", "", Theme::BodySize, Theme::AccentDark, TextAnchor::MiddleRight);
    value->raycastTarget = false;
    value->richText = false;
    // markFor stays empty here, which makes the component write the language's name into this
    // label, built with no text.
    value->gameObject()->AddComponent<LanguageName>();
    // The chevron takes the last 56 units of the row, so ending the value 64 from the edge leaves
    // 8 between them.
    Ui::Pin(Ui::Rt(value->gameObject()), TextAnchor::MiddleRight, {-64, 0},
            {kValueWidth, kRowHeight});
    Icon* chevron = Ui::Icon(row, "Chevron", "chevron_right", 56, Theme::InkSoft);
    chevron->raycastTarget = false;
    Ui::Pin(Ui::Rt(chevron->gameObject()), TextAnchor::MiddleRight, {0, 0}, {56, 56});
    return row;
}

GameObject* LanguagePanel::BuildList(GameObject* canvas) {
    GameObject* panel = Ui::Panel(canvas, "LanguagePanel", kDim)->gameObject();
    // A tap beside the list closes it.
    auto* backdrop = panel->AddComponent<Button>();
    backdrop->pressedScale = 1;
    backdrop->colors.pressed = backdrop->colors.normal;
    backdrop->onClick.AddListener([panel] { panel->SetActive(false); });

    const auto languages = Languages::All();
    // The card grows with the number of languages: 200 for the title, 140 for each item with its
    // gap, and 40 at the bottom. Five languages give 200 + 700 + 40 = 940; the last item then ends
    // at 880, as its own gap adds to the margin below it.
    const float height = 200 + languages.size() * (kItemHeight + 20) + 40;
    RoundedPanel* card = Ui::Card(panel, "Card", {kListWidth, height});
    GameObject* c = card->gameObject();
    auto* hold = c->AddComponent<Button>();  // taps on the card stay on it
    hold->pressedScale = 1;
    hold->colors.pressed = hold->colors.normal;
    Text* title = Ui::Label(c, "Title", "Language", Theme::TitleSize, Theme::Ink);
    title->bold = true;
    Ui::Pin(Ui::Rt(title->gameObject()), TextAnchor::UpperCenter, {0, -50}, {kListWidth - 80, 100});
    float y = -200;
    for (const Languages::Language& language : languages) {
        // The item gets the whole panel as its list, so choosing a language hides the dimmed area
        // together with the card.
        Item(c, panel, language, y);
        y -= kItemHeight + 20;
    }
    c->AddComponent<PanelPopIn>();
    panel->AddComponent<ModalPanel>();
    panel->SetActive(false);
    return panel;
}

}  // namespace tv
