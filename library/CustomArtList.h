#pragma once
// The custom art tiles at the end of My Work's completed list: for every number below
// CustomID whose file CustomArt_<n>.png exists and whose CustomArt_<n>_Completed is "Yes", a
// copy of GameManager's CustomButtonPrefab named CustomArt_<n>, its first child showing the
// picture, in ascending number (so the art saved last is the list's last child).
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class GameObject;

class CustomArtList {
public:
    // The numbers listed, in order.
    static std::vector<int> Listed();
    // Appends the tiles to `completed`, each titled; returns how many.
    static int AppendTo(GameObject* completed);
    // What a drawing is called wherever it shows (its tile, the preview, the share sheet), so
    // a player can tell drawings apart: "Drawing 3" for CustomArt_2, counting from 1 as
    // players do. Numbers are never reused, so a title stays with its drawing. Anything that
    // is not a drawing's name gives "My drawing".
    static std::string Title(std::string_view name);
};

}  // namespace tv
