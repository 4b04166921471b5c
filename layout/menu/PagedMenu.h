#pragma once
// The all-levels panel (AllLevelsPanel): the paged view of the five pages (MainMenuPages) in
// page order (all levels, new levels, categories, daily events, stories), each a vertical
// scroll view whose content starts with the "MenuTabHolder" slot for the page tabs; the pinned
// slot MainMenuTabsTarget above them; and the tab strip. The all-levels page holds the level
// buttons; the new-levels page the (empty) NewLevelsContainer; the stories page one card per
// story (StoryCards); the other pages a card that says what is coming, the daily events one
// with its hidden DailyEventPlayButton.
namespace tv {

class GameObject;
class GameManager;

class PagedMenu {
public:
    static GameObject* Build(GameObject* menu, GameObject* buttonTemplate, GameManager& manager);
};

}  // namespace tv
