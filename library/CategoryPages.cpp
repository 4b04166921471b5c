// CategoryPages: the category tiles, their pages and their counters.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "library/CategoryManager.h"
#include "library/CategoryPages.h"
#include "library/CategoryPanel.h"
#include "library/OpenLevel.h"
#include "online/FirebaseLevels.h"

#include "engine/ui/Text.h"
#include "library/MenuTabs.h"

namespace tv {

namespace {

// Tiles are looked up by the encoded object name, not the raw category text. Null when the
// container, the tile or its component is missing, so callers must check.
CategoryManager* Tile(const ObjRef& tiles, const std::string& category) {
    GameObject* list = tiles.Get();
    GameObject* tile = list ? list->FindChild(tv::CategoryPanel::ObjectName(category)) : nullptr;
    return tile ? tile->GetComponent<CategoryManager>() : nullptr;
}

}  // namespace

void CategoryPages::ShowCategoryLevels(const std::string& CategoryName) {
    tv::CategoryPanel* panel = tv::CategoryPanel::Find(tabs_->MainMenu.Get(), CategoryName);
    if (!panel) return;
    GameObject* page = panel->gameObject();
    // Tests the whole hierarchy, not just the page's own flag: a page left active under a hidden
    // menu counts as not showing, so this call shows it rather than closing it.
    if (page->ActiveInHierarchy()) {
        page->SetActive(false);  // a second tap on the tile closes its page
        return;
    }
    page->SetActive(true);
    tmpCatName = CategoryName;
    // Buttons are refreshed on each showing, so progress made since the page was last open
    // appears. Children without an OpenLevel are skipped.
    if (GameObject* list = panel->Container.Get())
        for (GameObject* entry : list->Children())
            if (auto* button = entry->GetComponent<OpenLevel>()) button->UpdateMe(entry->Name());
    UpdateCounterText();
}

bool CategoryPages::Knows(const std::string& category) const {
    return std::find(Names.begin(), Names.end(), category) != Names.end();
}

void CategoryPages::ShowCategoryPage() {
    tabs_->btnMainMenuCategories();
    const Text* title = CategoryPanelTitleText.Get();
    ShowCategoryLevels(title ? title->text : std::string());
}

void CategoryPages::CloseCategoryPanel() {
    if (GameObject* menu = tabs_->MainMenu.Get())
        for (GameObject* child : menu->Children())
            if (child->Tag() == tv::CategoryPanel::kTag) child->SetActive(false);
}

bool CategoryPages::AnyPageShown() const {
    const GameObject* menu = tabs_->MainMenu.Get();
    if (!menu || !menu->ActiveInHierarchy()) return false;
    // The menu is known to be active here, so a direct child's own flag is enough to tell whether
    // it shows.
    for (const GameObject* child : menu->Children())
        if (child->Tag() == tv::CategoryPanel::kTag && child->ActiveSelf()) return true;
    return false;
}

// Names may hold a category whose tile is gone or not yet made; it is passed over.
void CategoryPages::UpdateCounterText() {
    // Without the catalogue no level registers, and no tile has a counter to show.
    if (!FirebaseLevels::Instance) return;
    for (const std::string& category : Names)
        if (CategoryManager* tile = Tile(CategoriesContainer, category)) tile->ShowCount();
}

// An empty category, as for a level opened outside the categories, has no tile to count on and
// changes nothing.
void CategoryPages::CountCategoryCompletion(const std::string& category, int delta) {
    CategoryManager* tile = category.empty() ? nullptr : Tile(CategoriesContainer, category);
    if (!tile) return;
    // The count stays within 0 and the total: at 15 of 15 another +1 leaves 15, and at 0 a -1
    // leaves 0.
    tile->CompleteImages = std::clamp(tile->CompleteImages + delta, 0, tile->TotalImages);
    UpdateCounterText();
}

}  // namespace tv
