#pragma once
// A level's buttons in the menus, brought up to date with a new thumbnail after the player left
// the level in progress: the all-levels button, its copy in the My Work in-progress list and
// its copy in the new-levels list. Buttons are found in their list by the level name; a
// button's first child is its picture, its "Percentage" child the gauge (an image filled in
// proportion) with the label "Text".
#include <string>
#include <string_view>

namespace tv {

class MenuTabs;
class GameObject;
class ObjRef;
struct Sprite;

class ThumbnailButtons {
public:
    static constexpr float kPictureSide = 400;

    static GameObject* InList(const ObjRef& list, std::string_view level);
    // The picture (first child) shows `picture`; with `colour` its grayscale effect goes.
    static void SetPicture(GameObject* button, const Sprite& picture, bool colour);
    static void SizePicture(GameObject* button, float side);
    // The gauge and its label show `value` (0 to 100).
    static void SetPercentage(GameObject* button, float value);
    static void ShowPart(GameObject* button, std::string_view part, bool shown);

    // After a capture of a level left in progress: the all-levels button shows the level's
    // percentage and, once something is filled, the gauge and the picture at 400 x 400; the My
    // Work copy takes the picture in place, or a copy of the all-levels button is appended
    // there; the new-levels copy is replaced by a fresh copy at the same position.
    static void ShowInProgress(const MenuTabs& tabs, const std::string& level,
                               const Sprite& picture);

private:
    static void UpdateMyWork(const MenuTabs& tabs, GameObject* all, const std::string& level,
                             const Sprite& picture);
    static void ReplaceNewLevelsCopy(const MenuTabs& tabs, GameObject* all,
                                     const std::string& level);
};

}  // namespace tv
