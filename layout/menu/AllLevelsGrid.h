#pragma once
// The all-levels list (LevelButtonContainer): one level button per level the build ships, in
// the order of the build's list, stamped from the level-button template with the level's
// picture, title, theme as its category and its waiting animation. CheckProgress sits on it.
namespace tv {

class GameObject;

class AllLevelsGrid {
public:
    static GameObject* Build(GameObject* parent, GameObject* buttonTemplate);
};

}  // namespace tv
