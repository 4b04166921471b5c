/*
 * Builds the bundled pictures one day at a time in date order, repainting a day until its picture
 * matches none before it.
 */
#include "tools/bucketgen/DailyCalendar.h"

#include <set>
#include <string>

#include "tools/bucketgen/DailyPicture.h"

namespace tv {

std::vector<LevelSource> DailyCalendar::Make(const CalendarDay& first, const CalendarDay& last) {
    std::vector<LevelSource> days;
    // Size and pixels together: the same bytes at another size are another picture.
    std::set<std::string> seen;
    const auto key = [](const LevelSource& p) {
        return std::to_string(p.width) + "x" + std::to_string(p.height) + ":" +
               std::string(p.rgba.begin(), p.rgba.end());
    };
    for (CalendarDay day = first; day.Serial() <= last.Serial(); day = day.Next()) {
        LevelSource picture = DailyPicture::Make(day);
        // The insert both tests and records a picture; a duplicate is repainted with attempts 1, 2
        // and so on, without an upper limit.
        for (int attempt = 1; !seen.insert(key(picture)).second; ++attempt)
            picture = DailyPicture::Make(day, attempt);
        days.push_back(std::move(picture));
    }
    return days;
}

}  // namespace tv
