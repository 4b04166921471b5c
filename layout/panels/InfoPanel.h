#pragma once
// A simple modal panel: the screen dimmed behind a white card with a title, a few lines of
// text and a close button. Tapping the dimmed area closes it too. Built hidden.
// A question has two controls instead, "YesButton" (the accent button) and "NoButton" beside
// it; each runs its handler, which closes the panel itself, and the dimmed area counts as no.
#include <functional>
#include <string_view>

namespace tv {

class GameObject;

class InfoPanel {
public:
    struct Choice {
        std::string_view label;
        std::function<void()> onPress;
    };

    static GameObject* Build(GameObject* canvas, std::string_view name, std::string_view icon,
                             std::string_view title, std::string_view body);
    static GameObject* Question(GameObject* canvas, std::string_view name, std::string_view icon,
                                std::string_view title, std::string_view body, Choice yes,
                                Choice no);

private:
    // The panel without its controls; `dismiss` is the dimmed area's press.
    static GameObject* Card(GameObject* canvas, std::string_view name, std::string_view icon,
                            std::string_view title, std::string_view body,
                            std::function<void()> dismiss);
};

}  // namespace tv
