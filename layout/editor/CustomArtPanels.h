#pragma once
// The custom art cards: the save prompt SaveCustomImagePopUp (save, discard, keep drawing), the
// preview panel CustomPreviewPanel (the saved picture large, close, delete, share, gallery) with
// the question its delete asks first, DeleteArtPrompt (keep, delete), and the My Work tile
// template CustomButtonPrefab (first child: the picture; PreviewCustomArt).
namespace tv {

class GameObject;
class GameManager;

class CustomArtPanels {
public:
    static GameObject* BuildSavePrompt(GameObject* canvas, GameManager& manager);
    static GameObject* BuildPreview(GameObject* canvas, GameManager& manager);
    static GameObject* BuildDeletePrompt(GameObject* preview, GameManager& manager);
    static GameObject* BuildTile(GameObject* templates, GameManager& manager);
};

}  // namespace tv
