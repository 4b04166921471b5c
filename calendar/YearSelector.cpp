/*
 * Reads the year back from the button's label and passes it to the calendar's btnSelectYear.
 */
#include "calendar/YearSelector.h"

#include <charconv>

#include "calendar/CalendarManager.h"
#include "engine/ui/Text.h"

namespace tv {

int YearSelector::Year() const {
    const Text* t = YearText.Get();
    if (!t) return 0;
    int year = 0;
    const auto [end, error] =
        std::from_chars(t->text.data(), t->text.data() + t->text.size(), year);
    // The whole label must parse: "2024a" gives 0, which SelectYear ignores, as does a number too
    // large for an int.
    return error == std::errc{} && end == t->text.data() + t->text.size() ? year : 0;
}

void YearSelector::SelectYear() {
    const int year = Year();
    if (year > 0 && CalendarManager::Instance) CalendarManager::Instance->btnSelectYear(year);
}

}  // namespace tv
