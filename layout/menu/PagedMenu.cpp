/*
 * Builds the panel of swipeable pages and the tab strip pinned above them. Each page is a
 * scrolling column whose first child is a slot as high as the strip, and the page's own content is
 * added below that slot by the builder for that page. A page change goes from the pager to
 * GameManager::MainMenuPageChanged with the page's index, and the manager also receives the
 * containers and scroll view it works with.
 */
#include "layout/menu/PagedMenu.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Ui.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "layout/menu/AllLevelsGrid.h"
#include "layout/menu/CalendarPage.h"
#include "layout/menu/CategoryTiles.h"
#include "layout/menu/MenuStyle.h"
#include "layout/menu/PageTabStrip.h"
#include "layout/menu/PlaceholderCard.h"
#include "layout/menu/StoryCards.h"
#include "layout/menu/TileGrid.h"
#include "library/EmptyListNote.h"
#include "library/MainMenuTabsManager.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

// A page: a vertical list that starts with the slot the tab strip rides in.
GameObject* Page(GameObject* pages, const char* name) {
    // Returns the content column, not the scroll view, so callers add straight into the list. It
    // relies on ScrollView having put a VerticalLayoutGroup on that content.
    Ui::ScrollParts view = Ui::ScrollView(pages, name, false, true);
    auto* column = view.content->gameObject()->GetComponent<VerticalLayoutGroup>();
    column->padding = {0, 0, 0, 0};
    column->spacing = 0;
    column->childControlWidth = column->childControlHeight = true;
    column->childForceExpandWidth = true;
    // The slot has to be the first child, and spacing and padding are zero, so the strip's place
    // starts exactly at the page's top. The height of 1 is only a starting size; the preferred
    // height of 132 is what the column lays out, with the width left to it.
    RectTransform* slot =
        Ui::Object(view.content->gameObject(), MainMenuTabsManager::kSlotName, {1080, 1});
    Ui::PreferSize(slot->gameObject(), {-1, MenuStyle::TabStripHeight});
    return view.content->gameObject();
}

void BuildDailyEvents(GameObject* pages, GameManager& manager) {
    CalendarPage::Build(Page(pages, "DailyEventsPage"), manager);
}

// The order of these calls is the order of the pages, and so decides the index each page has in
// the pager. It must stay in step with the tab table in PageTabStrip.
void BuildPages(GameObject* pages, GameObject* buttonTemplate, GameManager& manager) {
    manager.LevelButtonContainer =
        AllLevelsGrid::Build(Page(pages, "AllLevelsPage"), buttonTemplate);

    GameObject* fresh = Page(pages, "NewLevelsPage");
    GameObject* newLevels = TileGrid::Build(fresh, "NewLevelsContainer");
    manager.NewLevelsContainer = newLevels;
    // Only while no downloaded level is new: the list fills itself as pictures arrive.
    newLevels->AddComponent<EmptyListNote>()->note =
        PlaceholderCard::Build(fresh, "NewLevelsNote", "fiber_new", "New pictures",
                               "New pictures you have not started yet show up here.");

    CategoryTiles::BuildGrid(Page(pages, "CategoriesPage"), manager);
    BuildDailyEvents(pages, manager);
    StoryCards::Build(Page(pages, "StoriesPage"), buttonTemplate);
}

}  // namespace

GameObject* PagedMenu::Build(GameObject* menu, GameObject* buttonTemplate, GameManager& manager) {
    RectTransform* panel = Ui::Object(menu, "AllLevelsPanel");
    // Keeps clear of the header and the bottom bar: 1920 - 150 - 200 = 1570 units on the reference
    // height.
    Ui::Stretch(panel, {0, 0, MenuStyle::HeaderHeight, MenuStyle::BottomBarHeight});
    GameObject* p = panel->gameObject();

    Ui::PagedView paged = Ui::PagedScrollView(p, "MainMenuPages");
    Ui::Stretch(Ui::Rt(paged.view.object));
    BuildPages(paged.view.content->gameObject(), buttonTemplate, manager);
    paged.pager->onPageChanged.AddListener(
        [](int page) { GameManager::Call(&GameManager::MainMenuPageChanged, page); });

    // Added after the paged view so that the pinned strip is drawn over the pages scrolling
    // beneath it.
    RectTransform* target = Ui::Object(p, "MainMenuTabsTarget");
    Ui::Anchor(target, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, MenuStyle::TabStripHeight});
    PageTabStrip::Build(target->gameObject(), manager);

    manager.AllLevelsPanel = p;
    manager.MainMenuPages = paged.view.object;
    manager.MainSideScroll = paged.view.scroll;
    return p;
}

}  // namespace tv
