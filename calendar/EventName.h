#pragma once
// The name of a date's daily event, "Event_" day "_" month abbreviation "_" year, as in
// Event_5_Mar_2024. The name is the level name of the day's picture, the object name of its
// day button and the stem of its files, so it never depends on the system's locale: the month
// abbreviations are always the US English ones.
#include <string>

namespace tv {

class EventName {
public:
    // Month 1..12; the day is written without a leading zero, the year with its digits.
    static std::string Of(int year, int month, int day);
};

}  // namespace tv
