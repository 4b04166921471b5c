#pragma once
// The calendar's two pickers, laid over its weekday headings and grid: the twelve month
// buttons, and the year list with its (not clickable, faded) year button template.
namespace tv {

class GameObject;
class CalendarManager;

class CalendarPickers {
public:
    static void Build(GameObject* area, CalendarManager& calendar);
};

}  // namespace tv
