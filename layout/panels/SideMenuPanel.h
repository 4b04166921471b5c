#pragma once
// The side menu (SideMenu): a drawer from the right edge, under the header's menu control,
// over a dimmed menu. It holds the player's name with its save control, then rows for the
// daily rewards, how to play, rating, feedback and quitting. A tap on the dimmed part or its
// close control closes it. Built hidden, on a canvas of its own between the menu and the
// panels it opens (help and settings draw over it).
namespace tv {

class GameObject;
class GameManager;
class World;

class SideMenuPanel {
public:
    static constexpr int kSortingOrder = 8;
    static constexpr float kWidth = 760;
    static constexpr float kRowHeight = 132;

    static GameObject* Build(World& world, GameManager& manager);
    // The header's menu control (OptionsButton), pinned `right` from the header's right edge.
    static void BuildOptionsButton(GameObject* header, GameManager& manager, float right);
};

}  // namespace tv
