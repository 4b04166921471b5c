#pragma once
// The draw tab's grid choice (SelectGridPanel): over the pages, a card offering a new drawing
// on 16 x 16, 32 x 32 or 64 x 64 cells ("Draw16Button", "Draw32Button", "Draw64Button"; the
// editor they open comes later). A tap beside the card closes it, as the draw tab does.
// Built hidden.
namespace tv {

class GameObject;
class GameManager;

class GridSizePanel {
public:
    static GameObject* Build(GameObject* menu, GameManager& manager);
};

}  // namespace tv
