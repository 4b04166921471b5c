#pragma once
// The pixel editor and custom art on the main screen: DrawManager with its grids, the editor's
// canvas (the hint at the top, the save button, the bar, the picker, the save prompt), the
// preview panel on a canvas over the menu and the My Work tile template.
namespace tv {

class GameObject;
class GameManager;
class World;

class EditorLayout {
public:
    static constexpr int kEditorOrder = 1;   // over the board's controls, under the menu
    static constexpr int kPreviewOrder = 8;  // over the menu, under the side panels
    static void Build(World& world, GameObject* templates, GameManager& manager);
};

}  // namespace tv
