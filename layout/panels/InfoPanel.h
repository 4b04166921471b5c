#pragma once
// A simple modal panel: the screen dimmed behind a white card with a title, a few lines of
// text and a close button. Tapping the dimmed area closes it too. Built hidden.
#include <string_view>

namespace tv {

class GameObject;

class InfoPanel {
public:
    static GameObject* Build(GameObject* canvas, std::string_view name, std::string_view icon,
                             std::string_view title, std::string_view body);
};

}  // namespace tv
