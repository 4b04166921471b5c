// GameManager: the category tiles and pages of the menu. A tile (CategoryManager) sits in
// CategoriesContainer and a page (tv::CategoryPanel) under MainMenu, both named after their
// category; the level buttons make them when they register (OpenLevel::InitData). The tiles'
// counters are kept in memory and shown here.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "library/CategoryManager.h"
#include "library/CategoryPanel.h"
#include "library/OpenLevel.h"
#include "online/FirebaseLevels.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

CategoryManager* Tile(const ObjRef& tiles, const std::string& category) {
    GameObject* list = tiles.Get();
    GameObject* tile = list ? list->FindChild(tv::CategoryPanel::ObjectName(category)) : nullptr;
    return tile ? tile->GetComponent<CategoryManager>() : nullptr;
}

}  // namespace

void GameManager::ShowCategoryLevels(const std::string& CategoryName) {
    tv::CategoryPanel* panel = tv::CategoryPanel::Find(MainMenu.Get(), CategoryName);
    if (!panel) return;
    GameObject* page = panel->gameObject();
    if (page->ActiveInHierarchy()) {
        page->SetActive(false);  // a second tap on the tile closes its page
        return;
    }
    page->SetActive(true);
    tmpCatName = CategoryName;
    if (GameObject* list = panel->Container.Get())
        for (GameObject* entry : list->Children())
            if (auto* button = entry->GetComponent<OpenLevel>()) button->UpdateMe(entry->Name());
    UpdateCounterText();
}

void GameManager::CloseCategoryPanel() {
    if (GameObject* menu = MainMenu.Get())
        for (GameObject* child : menu->Children())
            if (child->Tag() == tv::CategoryPanel::kTag) child->SetActive(false);
}

void GameManager::UpdateCounterText() {
    const FirebaseLevels* catalogue = FirebaseLevels::Instance;
    if (!catalogue) return;
    for (const std::string& category : catalogue->Categories)
        if (CategoryManager* tile = Tile(CategoriesContainer, category)) tile->ShowCount();
}

void GameManager::CountCategoryCompletion(const std::string& category, int delta) {
    CategoryManager* tile = category.empty() ? nullptr : Tile(CategoriesContainer, category);
    if (!tile) return;
    tile->CompleteImages = std::clamp(tile->CompleteImages + delta, 0, tile->TotalImages);
    UpdateCounterText();
}

}  // namespace tv
