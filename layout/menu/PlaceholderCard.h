#pragma once
// A soft card for a place with nothing to show yet: a large icon in the accent colour, a title
// and a line or two of text, centred. The pages still to come and My Work's empty message use
// it. Its object is a layout entry of `height` with the card centred in it.
#include <string_view>

namespace tv {

class GameObject;

class PlaceholderCard {
public:
    static GameObject* Build(GameObject* parent, std::string_view name, std::string_view icon,
                             std::string_view title, std::string_view body, float height = 620);
};

}  // namespace tv
