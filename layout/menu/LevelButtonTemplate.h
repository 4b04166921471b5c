#pragma once
// The level tile every level button is cloned from: a white rounded card holding, in this
// order, the picture "Image" (the first child, 300 x 300, pixels kept sharp), "WaitingImage"
// (an hourglass over the picture's place, hidden), the footer with the level's "Title", the
// gauge "Percentage" (a bar along the footer's top edge, its "Text" label at the right) and
// "CompleteIco" (a green check at the right), and "NewTag" (hidden). The card clips what it
// holds, so a 400 x 400 thumbnail shows its middle. A tap calls the button's StartLevel.
#include <string_view>

namespace tv {

class GameObject;
class OpenLevel;

class LevelButtonTemplate {
public:
    static GameObject* Build(GameObject* holder);
    // A copy of the template in `list`, named after the level, showing `title`.
    static OpenLevel* Stamp(GameObject* tpl, GameObject* list, std::string_view level,
                            std::string_view title);
    // The template's card without its parts, beside it: what a large list's buttons are
    // stamped from (TileShelf makes their parts when they come near the screen).
    static GameObject* BuildShelved(GameObject* tpl);
    // A copy of BuildShelved's card in `list`, showing `title` and the level's own picture
    // (decoded from `picturePath` once shown) when its parts are made.
    static OpenLevel* StampShelved(GameObject* shelved, GameObject* list, std::string_view level,
                                   std::string_view title, std::string picturePath);
};

}  // namespace tv
