#pragma once
// The daily events page: a month calendar card (title block with the big day number and the
// month and year, arrows, weekday headings, round day markers), the month and year pickers
// behind the title, and the event preview card with its play button. Wires the calendar's
// hooks on the GameManager.
namespace tv {

class GameObject;
class GameManager;

class CalendarPage {
public:
    static void Build(GameObject* page, GameManager& manager);
};

}  // namespace tv
