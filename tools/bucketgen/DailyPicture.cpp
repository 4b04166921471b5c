#include "tools/bucketgen/DailyPicture.h"

#include "tools/bucketgen/CreaturePainter.h"
#include "tools/bucketgen/FlowerPainter.h"
#include "tools/bucketgen/HolidayPainter.h"
#include "tools/bucketgen/LandscapePainter.h"
#include "tools/bucketgen/PatternPainter.h"
#include "tools/bucketgen/Prng.h"

namespace tv {

Motif DailyPicture::MotifOf(const CalendarDay& day) {
    // Each next day moves one step round the four kinds, three at the turn of a week, never
    // zero; the extra steps shift the weekly order so every kind gets its share of each weekday.
    if (HolidayPainter::Of(day)) return Motif::Holiday;
    const long serial = day.Serial();
    return static_cast<Motif>((serial + 2 * (serial / 7)) % 4);
}

LevelSource DailyPicture::Make(const CalendarDay& day, int attempt) {
    Prng rng(static_cast<std::uint64_t>(day.Serial()) * 0x9E3779B1ull +
             static_cast<std::uint64_t>(attempt) * 0x7F4A7C15ull + 0x5115A11Dull);
    rng.Next();
    switch (MotifOf(day)) {
        case Motif::Flower:
            return FlowerPainter::Paint(day, rng).Finish(day.EventName());
        case Motif::Pattern:
            return PatternPainter::Paint(day, rng).Finish(day.EventName());
        case Motif::Landscape:
            return LandscapePainter::Paint(day, rng).Finish(day.EventName());
        case Motif::Holiday:
            return HolidayPainter::Paint(*HolidayPainter::Of(day), rng).Finish(day.EventName());
        case Motif::Creature:
            break;
    }
    return CreaturePainter::Paint(day, rng).Finish(day.EventName());
}

}  // namespace tv
