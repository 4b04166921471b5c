#pragma once
// The category page template (GameManager::CategoryPanel), laid out hidden so that every page
// cloned from it starts hidden: a full-menu page on the menu's background with a header (the
// close button "CloseCategoryButton" and the category's title) over a scrolling grid of the
// category's level buttons ("Container", GameManager::CategoryPanelContent). The level buttons
// clone a page from it under MainMenu and stretch it over the whole menu.
namespace tv {

class GameManager;
class GameObject;

class CategoryPage {
public:
    static constexpr const char* kCloseButton = "CloseCategoryButton";

    static GameObject* BuildTemplate(GameObject* holder, GameManager& manager);
};

}  // namespace tv
