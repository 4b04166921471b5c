#pragma once
// The daily events calendar: a month of day buttons under a title block, stepped by the arrows,
// with a month choice and a year list behind the title. Picking a day asks DailyEvents for
// that day's picture. "Today" is the program's clock (Clock::Now), so --now moves it.
//
// Views: month view (arrows step months) -> title -> month selection (arrows step years) ->
// title -> year list (arrows hidden) -> a year -> month selection -> a month -> month view.
// The arrows never go before January 2022, the first month with events; the year list runs
// from 2022 to this year, newest first: only years that can be picked.
//
// Navigation (arrows, title, month and year buttons) is in CalendarNavigation.cpp.
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/SingletonBehaviour.h"
#include "platform/Clock.h"

namespace tv {

class HeaderManager;
class BodyManager;

class CalendarManager : public SingletonBehaviour<CalendarManager> {
public:
    static constexpr const char* kCalenderStart = "CalenderStart";
    static constexpr int kPicked = 5;  // CalenderStart after a day was picked
    static constexpr int kFirstEventYear = 2022;
    static constexpr const char* kReadStorage = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* kWriteStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

    Ref<HeaderManager> headerManager;
    Ref<BodyManager> bodyManager;
    DateTime targetDateTime;
    std::string cultureInfo = "en-US";
    ObjRef MonthSelectionPanel;
    ObjRef YearPanel, YearContentPanel;
    ObjRef LeftButton, RightButton;
    ObjRef YearButtonPrefab;  // a YearSelector, not clickable and faded as made

    void btnReset();
    void OnGoToPreviousOrNextMonthButtonClicked(const std::string& param);
    void btnCustomDate();
    void btnSelectMonth(int MonthID);
    void btnSelectYear(int YearID);
    // The month choice or the year list over the calendar; closing goes back one view (from
    // the year list to the month choice, from that to the month).
    bool PickerShown() const { return IsShown(MonthSelectionPanel) || IsShown(YearPanel); }
    void ClosePicker();
    void OnButtonClicked(const std::pair<std::string, std::string>& day);
    void Refresh(int year, int month, int day);

    // A valid date; a day past the month's end becomes its last day.
    static DateTime Date(int year, int month, int day);
    // The weekday line, the month and the day number; the month and year (or the year).
    static std::string FirstTitle(const DateTime& target, int month, int day);

    void Start() override;

private:
    void RefreshTarget();
    void ShowArrows(bool shown);
    void ClearYearList();
    void FillYearList();
    // Both storage permissions granted; otherwise the permission panel is shown.
    static bool StorageAllowed();
    static void HidePreviewMarks();
};

}  // namespace tv
