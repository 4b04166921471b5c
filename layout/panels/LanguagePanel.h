#pragma once
// The settings' language row and the list it opens. The row looks like a switch row (icon
// chip and label) with the language in use written at its right; a tap opens the list of
// shipped languages, each written in itself, the one in use ticked. Choosing one stores it
// and shows the screen in it at once (LocalizationManager::UseLanguage); the list closes, the
// settings stay open. A tap beside the list closes it.
namespace tv {

class GameObject;

class LanguagePanel {
public:
    static constexpr float kRowHeight = 132;  // as a switch row
    static constexpr float kItemHeight = 120;

    // The row, `width` wide, for the settings card; it opens `list`.
    static GameObject* BuildRow(GameObject* card, float width, GameObject* list);
    // The list, hidden, on the panels' canvas above the settings.
    static GameObject* BuildList(GameObject* canvas);
};

}  // namespace tv
