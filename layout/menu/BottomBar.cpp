/*
 * Builds the menu's tab bar from a table, so that a tab's name, icon, caption, tap handler and
 * MenuTabs fields stay together in one row. BuildTab creates a tab unmarked and stores its chip
 * and label in the manager's MenuTabs. Build lays the tabs out and gives the manager the text
 * colours for marked and unmarked tabs.
 */
#include "layout/menu/BottomBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/menu/MenuStyle.h"
#include "library/MenuTabs.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

constexpr Vec2 kChip{168, 84};
constexpr float kIconSize = 64;
// Around the tab's middle the chip spans -14 to 70 and the 50 unit label -77 to -27, so 13 units
// stay free between them.
constexpr float kIconY = 28;    // above the tab's middle
constexpr float kLabelY = -52;  // below it

// The last two members are pointers to fields of MenuTabs, which lets one loop fill different
// fields without a branch for each tab.
struct Tab {
    const char* name;
    const char* icon;
    const char* label;
    void (GameManager::*handler)();
    ObjRef MenuTabs::*marker;
    Ref<Text> MenuTabs::*text;
};

// Array order is the order of the tabs in the row.
constexpr Tab kTabs[] = {
    {"AllLevelsButton", "apps", "Library", &GameManager::btnAllLevels, &MenuTabs::AllLevelsActive,
     &MenuTabs::AllLevelsText},
    {"MyWorkButton", "photo_library", "My Work", &GameManager::btnMyWork, &MenuTabs::MyWorkActive,
     &MenuTabs::MyWorkText},
    {"DrawButton", "brush", "Draw", &GameManager::btnSelectGrid, &MenuTabs::DrawActive,
     &MenuTabs::DrawText},
};

void BuildTab(GameObject* bar, const Tab& tab, GameManager& manager) {
    GameObject* t = Ui::Object(bar, tab.name)->gameObject();
    t->AddComponent<Image>()->color = Color::Clear();  // the whole cell takes the tap
    Icon* plain = Ui::Icon(t, "Icon", tab.icon, kIconSize, MenuStyle::InactiveText);
    Ui::Pin(Ui::Rt(plain->gameObject()), TextAnchor::MiddleCenter, {0, kIconY}, {kChip.y, kChip.y});

    // Drawn over the plain icon: the chip and the icon again, in the accent colour.
    RoundedPanel* chip = Ui::Card(t, "Active", kChip, MenuStyle::Marker, kChip.y / 2);
    chip->shadowAlpha = 0;
    // The chip lies over the cell when marked and must leave the tap to the image beneath.
    chip->raycastTarget = false;
    Ui::Pin(Ui::Rt(chip->gameObject()), TextAnchor::MiddleCenter, {0, kIconY}, kChip);
    Icon* lit = Ui::Icon(chip->gameObject(), "Icon", tab.icon, kIconSize, MenuStyle::ActiveText);
    lit->raycastTarget = false;
    chip->gameObject()->SetActive(false);

    Text* label = Ui::Label(t, "Label", tab.label, Theme::CaptionSize, MenuStyle::InactiveText);
    label->bold = true;
    label->wrap = false;
    Ui::Pin(Ui::Rt(label->gameObject()), TextAnchor::MiddleCenter, {0, kLabelY}, {300, 50});

    auto* button = t->AddComponent<Button>();
    button->pressedScale = 1;  // the bar stays still; the chip says what was chosen
    // Copies the handler alone, so the listener does not depend on the Tab reference.
    button->onClick.AddListener([handler = tab.handler] { GameManager::Call(handler); });
    // The row's field pointers choose the destination: for the "DrawButton" row the chip lands in
    // DrawActive and the label in DrawText.
    manager.Tabs().*tab.marker = chip->gameObject();
    manager.Tabs().*tab.text = label;
}

}  // namespace

GameObject* BottomBar::Build(GameObject* menu, GameManager& manager) {
    RectTransform* rt = Ui::Object(menu, "BottomBar");
    Ui::Anchor(rt, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, MenuStyle::BottomBarHeight});
    GameObject* bar = rt->gameObject();
    auto* face = bar->AddComponent<RoundedPanel>();
    face->radius = 0;
    face->color = Theme::Card;
    face->shadowAlpha = Theme::CardShadowAlpha;
    face->shadowOffset = {0, 6};  // the bar sits low: its shadow falls on the pages above
    auto* row = bar->AddComponent<HorizontalLayoutGroup>();
    // The group sets the tabs' width and height and shares out the spare room, which is why
    // BuildTab gives its tab object no size.
    row->childControlWidth = row->childControlHeight = true;
    row->childForceExpandWidth = row->childForceExpandHeight = true;
    row->padding = {Theme::Spacing, Theme::Spacing, 8, 16};
    for (const Tab& tab : kTabs) BuildTab(bar, tab, manager);
    // These must match the colours BuildTab uses: a label set back to InactiveTextColor should
    // look as it did when built, and an active one should match the lit icon.
    manager.ActiveTextColorMain = MenuStyle::ActiveText;
    manager.ActiveTextColorWork = MenuStyle::ActiveText;
    manager.ActiveTextColorDraw = MenuStyle::ActiveText;
    manager.InactiveTextColor = MenuStyle::InactiveText;
    return bar;
}

}  // namespace tv
