/*
 * Keeps one date, targetDateTime, as the calendar's state and redraws the title and the day grid
 * from it. Start and btnReset set it to today, OnButtonClicked moves it to the picked day, and
 * each then goes through RefreshTarget, which hands its parts to the header and the body.
 * CalenderStart in Prefs tells a fresh calendar (0) from a picked day (kPicked) and is written
 * before the redraw. btnReset and a pick also ask DailyEvents for the day's picture, but only when
 * StorageAllowed agrees.
 */
#include "calendar/CalendarManager.h"

#include <algorithm>
#include <charconv>

#include "calendar/BodyManager.h"
#include "calendar/DailyEvents.h"
#include "calendar/EventName.h"
#include "calendar/HeaderManager.h"
#include "common/Messages.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "library/MenuTabs.h"
#include "platform/Prefs.h"
#include "platform/services/Services.h"

namespace tv {

// The month is clamped first because the day's upper limit depends on it: Date(2023, 2, 31) finds
// 28 days in February and gives 28 February. The year is taken as given.
DateTime CalendarManager::Date(int year, int month, int day) {
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, Clock::DaysInMonth(year, month));
    return Clock::Make(year, month, day).value();
}

// The weekday comes from `target` but the month and day from the arguments, so a caller must pass
// parts of the same date or the lines disagree.
std::string CalendarManager::FirstTitle(const DateTime& target, int month, int day) {
    std::string text(Clock::DayName(target.weekday));
    text += ",\n";
    text += Clock::MonthName(month);
    text += "\n<color=white><b><size=20>";
    text += std::to_string(day);
    text += "</size></b></color>";
    return text;
}

void CalendarManager::Start() {
    Prefs::SetInt(kCalenderStart, 0);
    const DateTime now = Clock::Now();
    targetDateTime = Date(now.year, now.month, now.day);
    cultureInfo = "en-US";
    RefreshTarget();
}

void CalendarManager::RefreshTarget() {
    Refresh(targetDateTime.year, targetDateTime.month, targetDateTime.day);
}

void CalendarManager::Refresh(int year, int month, int day) {
    std::string second = std::to_string(year);
    if (!IsShown(MonthSelectionPanel)) second = std::string(Clock::MonthName(month)) + " " + second;
    if (HeaderManager* header = headerManager.Get())
        header->SetTitle(FirstTitle(targetDateTime, month, day), second);
    if (BodyManager* body = bodyManager.Get())
        body->Initialize(year, month, [](const std::pair<std::string, std::string>& picked) {
            // Looks the calendar up when the click comes, so a handler kept by a button holds no
            // pointer to this object.
            if (Instance) Instance->OnButtonClicked(picked);
        });
}

void CalendarManager::ShowArrows(bool shown) {
    SetShown(LeftButton, shown);
    SetShown(RightButton, shown);
}

bool CalendarManager::StorageAllowed() {
    const Permissions* permissions = Services::Current().permissions;
    if (!permissions || (permissions->Has(kReadStorage) && permissions->Has(kWriteStorage)))
        return true;
    if (MenuTabs* tabs = MenuTabs::Current()) SetShown(tabs->PermissionPanel, true);
    return false;
}

void CalendarManager::HidePreviewMarks() {
    if (DailyEvents::Instance) DailyEvents::ShowProgressMarks(false, false);
}

void CalendarManager::btnReset() {
    Prefs::SetInt(kCalenderStart, 0);
    const DateTime now = Clock::Now();
    targetDateTime = Date(now.year, now.month, now.day);
    cultureInfo = "en-US";
    SetShown(MonthSelectionPanel, false);
    SetShown(YearPanel, false);
    ShowArrows(true);
    RefreshTarget();
    HidePreviewMarks();
    if (!StorageAllowed()) return;
    if (DailyEvents* events = DailyEvents::Instance)
        events->GetDailyEventImage(EventName::Of(now.year, now.month, now.day));
}

void CalendarManager::OnButtonClicked(const std::pair<std::string, std::string>& picked) {
    DailyEvents* events = DailyEvents::Instance;
    // A pick during a download is dropped before any state changes, so the title and grid stay on
    // the earlier day.
    if (events && events->Downloading()) {
        if (MenuTabs::Current()) Messages::Show("Please wait...");
        return;
    }
    Prefs::SetInt(kCalenderStart, kPicked);

    // The day comes from the clicked button's label; a call from elsewhere gives it directly.
    GameObject* clicked = EventSystem::Current().currentSelectedGameObject();
    if (clicked && clicked->Tag() != ButtonManager::kTag) clicked = nullptr;
    std::string label = picked.first;
    if (clicked)
        if (GameObject* text = clicked->FindChild("Text"))
            if (const auto* t = text->GetComponent<Text>()) label = t->text;
    int day = 0;
    // A label that does not start with a number leaves `day` at 0, and the next test then returns
    // before the target date moves.
    std::from_chars(label.data(), label.data() + label.size(), day);
    if (day < 1) return;
    targetDateTime = Date(targetDateTime.year, targetDateTime.month, day);
    HidePreviewMarks();

    if (StorageAllowed() && events) {
        const std::string name = EventName::Of(targetDateTime.year, targetDateTime.month, day);
        // Out of the grid, so the rebuild below spares it; the level flow destroys it.
        if (clicked) clicked->SetParent(nullptr);
        events->GetDailyEventImage(name);
        DailyEvents::BringPreviewIntoView();
    }
    RefreshTarget();
}

}  // namespace tv
