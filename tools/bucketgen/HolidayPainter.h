#pragma once
// The pictures of a few days that everyone knows: fireworks over the town on New Year's Day, a
// heart on Valentine's Day, a lantern pumpkin at Halloween and a decorated tree at Christmas.
// Each year's version differs (the date still seeds the details).
#include <optional>

#include "tools/bucketgen/CalendarDay.h"
#include "tools/bucketgen/PixelCanvas.h"
#include "tools/bucketgen/Prng.h"

namespace tv {

enum class Holiday { NewYear, Valentine, Halloween, Christmas };

class HolidayPainter {
public:
    static std::optional<Holiday> Of(const CalendarDay& day);
    static PixelCanvas Paint(Holiday holiday, Prng& rng);

private:
    static PixelCanvas Fireworks(Prng& rng);
    static PixelCanvas Heart(Prng& rng);
    static PixelCanvas Pumpkin(Prng& rng);
    static PixelCanvas Tree(Prng& rng);
};

}  // namespace tv
