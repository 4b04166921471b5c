#pragma once
// The category tiles and pages of the menu. A tile (CategoryManager) sits in CategoriesContainer
// and a page (tv::CategoryPanel) under MainMenu, both named after their category; the level
// buttons make them when they register (OpenLevel::InitData), and the names known so far are
// kept here, so a reload of the main screen, which makes this anew, builds every tile again.
// The tiles' counters are kept in memory and shown here.
#include <string>
#include <vector>

#include "common/Installed.h"
#include "engine/core/Ref.h"

namespace tv {

class MenuTabs;
class Text;

class CategoryPages : public Installed<CategoryPages> {
public:
    explicit CategoryPages(MenuTabs& tabs) : tabs_(&tabs) {}

    // The category page template, its list of levels and its title, as the menu lays them out.
    ObjRef CategoryPanel, CategoryPanelContent;
    Ref<Text> CategoryPanelTitleText;
    // The category tile template and the list of tiles on the categories page.
    ObjRef CategoryButtonPrefab, CategoriesContainer;
    // The category the level on the board was opened from; empty outside the categories.
    std::string tmpCatName;
    // Every category a level button has registered, in the order they came.
    std::vector<std::string> Names;

    bool Knows(const std::string& category) const;

    // Shows the page of a category and brings its level buttons up to date; a second call for
    // a page that shows hides it. A name with no page does nothing.
    void ShowCategoryLevels(const std::string& CategoryName);
    // Selects the categories page and shows the levels of the category titled on the page
    // template (CategoryPanelTitleText).
    void ShowCategoryPage();
    // Hides every category page.
    void CloseCategoryPanel();
    bool AnyPageShown() const;
    // Every known category's tile shows its counters.
    void UpdateCounterText();
    // The tile of `category` counts one level more (or, with -1, one fewer) as completed.
    void CountCategoryCompletion(const std::string& category, int delta);

private:
    MenuTabs* tabs_;
};

}  // namespace tv
