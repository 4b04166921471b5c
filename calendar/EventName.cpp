/*
 * Builds the name in the order day, month, year, although the arguments come as year, month, day.
 */
#include "calendar/EventName.h"

#include "platform/Clock.h"

namespace tv {

std::string EventName::Of(int year, int month, int day) {
    std::string name = "Event_";
    name += std::to_string(day);
    name += '_';
    name += Clock::MonthAbbreviation(month);
    name += '_';
    name += std::to_string(year);
    return name;
}

}  // namespace tv
