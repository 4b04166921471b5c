#pragma once
// The picture of one day of the calendar, made from the date alone: the date seeds the random
// source and picks the kind of picture, so the same day gives the same picture on every build.
// Kinds take turns (flower, pattern, landscape, creature) in an order that shifts every week,
// and two days in a row never share one. A few known days get their own picture instead.
#include "tools/bucketgen/CalendarDay.h"
#include "tools/levelpng/LevelSource.h"

namespace tv {

enum class Motif { Flower, Pattern, Landscape, Creature, Holiday };

class DailyPicture {
public:
    static Motif MotifOf(const CalendarDay& day);
    // `attempt` reseeds a day whose first picture happened to repeat an earlier day's.
    static LevelSource Make(const CalendarDay& day, int attempt = 0);
};

}  // namespace tv
