/*
 * Builds the row of page tabs and the component that moves it. A table gives each tab its name,
 * label and GameManager handler, and one loop turns the entries into cells that share the strip's
 * width evenly. A tap only calls the handler; the marked chip is not changed here after the strip
 * is built. The strip starts out as a child of the pinned target, which is also given to
 * MainMenuTabsManager.
 */
#include "layout/menu/PageTabStrip.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/menu/MenuStyle.h"
#include "library/MainMenuTabsManager.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

// One row of the tab table; the handler is a member function pointer, so the table needs no
// GameManager to exist.
struct Tab {
    const char* name;
    const char* label;
    void (GameManager::*handler)();
};

// In the order PagedMenu adds its pages, so the first tab, which starts marked, belongs to the
// first page. A change of order has to be made in both places.
constexpr Tab kTabs[] = {
    {"AllPageTab", "All", &GameManager::btnMainMenuAllLevels},
    {"NewPageTab", "New", &GameManager::btnMainMenuNewLevels},
    {"CategoriesPageTab", "Categories", &GameManager::btnMainMenuCategories},
    {"DailyPageTab", "Daily", &GameManager::btnMainMenuDailyEvents},
    {"StoriesPageTab", "Stories", &GameManager::btnMainMenuStories},
};

constexpr Vec2 kChip{196, 84};
constexpr float kBadge = 28;
constexpr Vec2 kBadgeAt{56, 22};  // from the tab's centre: the upper right of "New"

// The dot that says new levels are waiting (NewAvailIco), ringed in the strip's colour so it
// stands clear of the chip when the tab is marked. Hidden until the frame step shows it.
GameObject* BuildBadge(GameObject* tab) {
    // The ring is 28 + 8 = 36 across, so 4 units of it show around the dot; each radius is half
    // the width, which makes both circles. The dot is a child of the ring, so hiding the ring
    // hides both.
    RoundedPanel* ring =
        Ui::Card(tab, "NewAvailIco", {kBadge + 8, kBadge + 8}, Theme::Background, (kBadge + 8) / 2);
    ring->shadowAlpha = 0;
    ring->raycastTarget = false;
    Ui::Pin(Ui::Rt(ring->gameObject()), TextAnchor::MiddleCenter, kBadgeAt,
            {kBadge + 8, kBadge + 8});
    RoundedPanel* dot =
        Ui::Card(ring->gameObject(), "Dot", {kBadge, kBadge}, Theme::Accent, kBadge / 2);
    dot->shadowAlpha = 0;
    dot->raycastTarget = false;
    Ui::Pin(Ui::Rt(dot->gameObject()), TextAnchor::MiddleCenter, {0, 0}, {kBadge, kBadge});
    ring->gameObject()->SetActive(false);
    return ring->gameObject();
}

// The parts are added back to front: the tap surface, the chip, then the label, so the text stays
// readable over a marked chip. Chip and badge ignore raycasts and leave the tap to the cell.
GameObject* BuildTab(GameObject* strip, const Tab& tab, bool marked) {
    RectTransform* rt = Ui::Object(strip, tab.name);
    GameObject* t = rt->gameObject();
    t->AddComponent<Image>()->color = Color::Clear();  // the whole cell takes the tap
    RoundedPanel* chip = Ui::Card(t, "Active", kChip, MenuStyle::Marker, kChip.y / 2);
    chip->shadowAlpha = 0;
    chip->raycastTarget = false;
    chip->gameObject()->SetTag("ActiveButton");
    chip->gameObject()->SetActive(marked);
    Text* label = Ui::Label(t, "Label", tab.label, Theme::CaptionSize, Theme::Ink);
    label->bold = true;
    label->wrap = false;
    Ui::Stretch(Ui::Rt(label->gameObject()));
    auto* button = t->AddComponent<Button>();
    button->onClick.AddListener([handler = tab.handler] { GameManager::Call(handler); });
    return t;
}

}  // namespace

GameObject* PageTabStrip::Build(GameObject* target, GameManager& manager) {
    RectTransform* rt = Ui::Object(target, "MainMenuTabs");
    // Takes its size from its parent; the pinned target and the slot in each page are both
    // TabStripHeight high.
    Ui::Stretch(rt);
    GameObject* strip = rt->gameObject();
    // The page's own background, so what scrolls under the pinned strip stays hidden.
    auto* band = strip->AddComponent<RoundedPanel>();
    band->color = Theme::Background;
    band->radius = 0;
    band->shadowAlpha = Theme::CardShadowAlpha * 0.6f;
    auto* row = strip->AddComponent<HorizontalLayoutGroup>();
    row->childControlWidth = row->childControlHeight = true;
    row->childForceExpandWidth = row->childForceExpandHeight = true;
    // The 16 above and below leave cells of 132 - 32 = 100, so the 84 high chip has room to spare.
    row->padding = {Theme::Spacing, Theme::Spacing, 16, 16};
    bool first = true;
    for (const Tab& tab : kTabs) {
        GameObject* t = BuildTab(strip, tab, first);
        // The badge's tab is found by its handler, not its position or label, so the table can be
        // reordered or reworded without moving the badge to another tab. It is added after the
        // tab's own parts, so it lies on top of the chip.
        if (tab.handler == &GameManager::btnMainMenuNewLevels) manager.NewAvailIco = BuildBadge(t);
        first = false;
    }
    auto* tabs = strip->AddComponent<MainMenuTabsManager>();
    tabs->MainMenuTabsTarget = target;
    return strip;
}

}  // namespace tv
