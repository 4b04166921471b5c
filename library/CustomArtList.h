#pragma once
// The custom art tiles at the end of My Work's completed list: for every number below
// CustomID whose file CustomArt_<n>.png exists and whose CustomArt_<n>_Completed is "Yes", a
// copy of GameManager's CustomButtonPrefab named CustomArt_<n>, its first child showing the
// picture, in ascending number (so the art saved last is the list's last child).
#include <vector>

namespace tv {

class GameObject;

class CustomArtList {
public:
    // The numbers listed, in order.
    static std::vector<int> Listed();
    // Appends the tiles to `completed`; returns how many.
    static int AppendTo(GameObject* completed);
};

}  // namespace tv
