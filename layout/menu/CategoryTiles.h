#pragma once
// The categories page: a two-column grid of category tiles (CategoriesContainer), and the tile
// template the level buttons clone a tile from (CategoryButtonPrefab). A tile is a rounded card
// with the category's picture on a tinted backdrop, its name, its counter ("2/15") and a gauge
// of the same share; a tap on it shows the category's page.
namespace tv {

class GameManager;
class GameObject;

class CategoryTiles {
public:
    // The grid, appended to `page`; wired as CategoriesContainer.
    static GameObject* BuildGrid(GameObject* page, GameManager& manager);
    // The tile template under `holder` (an inactive template holder); wired as
    // CategoryButtonPrefab.
    static GameObject* BuildTemplate(GameObject* holder, GameManager& manager);
};

}  // namespace tv
