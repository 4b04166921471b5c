/*
 * Turns a template instance into one day of the calendar. Initialize sets the label and the click
 * listener, reads the day number back from the text and passes it to Show with the calendar's
 * target date, the clock's today and the stored pick state. Show then sets the markers, the
 * object's name and whether the button can be clicked.
 */
#include "calendar/ButtonManager.h"

#include <charconv>
#include <tuple>

#include "calendar/CalendarManager.h"
#include "calendar/EventName.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"
#include "platform/Prefs.h"

namespace tv {

void ButtonManager::Awake() {
    button = GetComponent<tv::Button>();
}

void ButtonManager::OnDestroy() {
    // The listener holds the calendar's handler; it goes with the button.
    if (tv::Button* b = button.Get()) b->onClick.RemoveAllListeners();
    buttonAction = nullptr;
}

void ButtonManager::Initialize(const std::string& text, ClickHandler clickEventHandler) {
    if (Text* t = label.Get()) t->text = text;
    buttonAction = std::move(clickEventHandler);
    if (!button) button = GetComponent<tv::Button>();
    if (tv::Button* b = button.Get()) {
        // Clearing first keeps a second Initialize from making one click call two handlers.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([handler = buttonAction, text] {
            if (handler) handler({text, text});
        });
    }
    int day = 0;
    std::from_chars(text.data(), text.data() + text.size(), day);
    const CalendarManager* calendar = CalendarManager::Instance;
    const DateTime target = calendar ? calendar->targetDateTime : Clock::Now();
    Show(day, target, Clock::Now(), Prefs::GetInt(CalendarManager::kCalenderStart));
}

void ButtonManager::Show(int day, const DateTime& target, const DateTime& today,
                         int calenderStart) {
    const bool shownMonthIsToday = target.year == today.year && target.month == today.month;
    const bool isToday = shownMonthIsToday && day == today.day;
    SetShown(Active, false);
    SetShown(ActiveMain, false);
    // With target 15 March and today 20 March, a nonzero calenderStart gives Active to 15 and
    // ActiveMain to 20; zero gives both to 20 and none to 15.
    if (calenderStart != 0) {
        if (day == target.day) {
            SetShown(Active, true);
            if (Text* t = label.Get()) t->color = Color::White();
        }
        if (isToday) SetShown(ActiveMain, true);
    } else if (isToday) {
        SetShown(ActiveMain, true);
        SetShown(Active, true);
    }
    gameObject()->SetName(EventName::Of(target.year, target.month, day));

    // Tuples compare year, then month, then day, so 1 February is later than 31 January of the
    // same year.
    const bool future = std::make_tuple(target.year, target.month, day) >
                        std::make_tuple(today.year, today.month, today.day);
    if (tv::Button* b = button.Get()) b->interactable = !future;
    if (future)
        if (Text* t = label.Get()) t->color = kFutureLabel;
}

}  // namespace tv
