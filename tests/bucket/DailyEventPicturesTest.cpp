// The bundled bucket's calendar: one picture for every day of 2022 to 2027 under the name the
// calendar asks for, each playable as colour-by-number, each unlike every other, and the same
// on every build.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "levels/GeneratedPicture.h"
#include "tools/bucketgen/CalendarDay.h"
#include "tools/bucketgen/DailyCalendar.h"
#include "tools/bucketgen/DailyPicture.h"
#include "tools/bucketgen/PixelCanvas.h"
#include "tools/bucketgen/Prng.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

const fs::path kEvents = fs::path(TILVANE_ASSET_DIR) / "bucket" / "DailyEvents";

std::vector<CalendarDay> EveryDay() {
    std::vector<CalendarDay> days;
    for (CalendarDay d = CalendarDay::First(); !(d == CalendarDay::Last().Next()); d = d.Next())
        days.push_back(d);
    return days;
}

TEST(CalendarDay, NamesAndStepsDaysLikeTheCalendar) {
    EXPECT_EQ(CalendarDay(2024, 3, 5).EventName(), "Event_5_Mar_2024");
    EXPECT_EQ(CalendarDay(2022, 1, 1).EventName(), "Event_1_Jan_2022");
    EXPECT_EQ(CalendarDay(2027, 12, 31).EventName(), "Event_31_Dec_2027");
    EXPECT_EQ(CalendarDay(2023, 9, 17).EventName(), "Event_17_Sep_2023");
    EXPECT_EQ(CalendarDay(1970, 1, 1).Serial(), 0);
    EXPECT_EQ(CalendarDay(2022, 1, 1).Serial(), 18993);
    EXPECT_EQ(CalendarDay(2024, 2, 28).Next(), CalendarDay(2024, 2, 29));  // leap year
    EXPECT_EQ(CalendarDay(2023, 2, 28).Next(), CalendarDay(2023, 3, 1));
    EXPECT_EQ(CalendarDay(2100, 2, 28).Next(), CalendarDay(2100, 3, 1));   // a century is not
    EXPECT_EQ(CalendarDay(2000, 2, 28).Next(), CalendarDay(2000, 2, 29));  // unless by 400
    EXPECT_EQ(CalendarDay(2025, 4, 30).Next(), CalendarDay(2025, 5, 1));
    EXPECT_EQ(CalendarDay(2025, 12, 31).Next(), CalendarDay(2026, 1, 1));
    // Six years, one of them (2024) a leap year.
    EXPECT_EQ(EveryDay().size(), 6u * 365 + 1);
}

TEST(DailyPicture, RandomSourceIsTheReferenceSplitMix) {
    // Published SplitMix64 outputs for seed 0: the pictures rest on exactly this sequence.
    Prng rng(0);
    EXPECT_EQ(rng.Next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(rng.Next(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(rng.Next(), 0x06C45D188009454Full);
}

TEST(DailyPicture, KindsTakeTurnsNeverRepeatTwoDaysRunningAndHolidaysHaveTheirOwn) {
    std::map<Motif, int> uses;
    Motif previous = DailyPicture::MotifOf(CalendarDay(2021, 12, 31));
    const std::vector<CalendarDay> days = EveryDay();
    for (const CalendarDay& day : days) {
        const Motif motif = DailyPicture::MotifOf(day);
        EXPECT_NE(motif, previous) << day.EventName();
        previous = motif;
        ++uses[motif];
    }
    // New Year, Valentine's Day, Halloween and Christmas, six times each.
    EXPECT_EQ(uses[Motif::Holiday], 4 * 6);
    EXPECT_EQ(DailyPicture::MotifOf(CalendarDay(2025, 12, 25)), Motif::Holiday);
    EXPECT_NE(DailyPicture::MotifOf(CalendarDay(2025, 12, 24)), Motif::Holiday);
    for (Motif kind : {Motif::Flower, Motif::Pattern, Motif::Landscape, Motif::Creature})
        EXPECT_GT(uses[kind], static_cast<int>(days.size()) / 5);
}

// Colour-by-number needs few colours a player can tell apart. Transparent pixels count as the
// white under them, since a reader that drops alpha shows them as white cells.
void ExpectPlayableColours(const Bitmap& picture, const std::string& name) {
    std::set<Rgb> colours;
    bool transparent = false;
    for (std::size_t i = 0; i < picture.Bytes().size(); i += 4) {
        const auto* p = &picture.Bytes()[i];
        if (p[3] == 0) {
            transparent = true;
            EXPECT_EQ(Rgb({p[0], p[1], p[2]}), Rgb({255, 255, 255})) << name;
            continue;
        }
        EXPECT_EQ(p[3], 255) << name << ": half-transparent pixel";
        colours.insert({p[0], p[1], p[2]});
    }
    EXPECT_GE(colours.size(), 4u) << name;
    EXPECT_LE(colours.size(), 12u) << name;
    if (transparent) colours.insert({255, 255, 255});
    for (auto a = colours.begin(); a != colours.end(); ++a)
        for (auto b = std::next(a); b != colours.end(); ++b)
            EXPECT_GE(PixelCanvas::DistanceSquared(*a, *b),
                      PixelCanvas::kMinDistance * PixelCanvas::kMinDistance)
                << name << ": two colours too alike";
}

TEST(DailyEventPictures, EveryDayHasADistinctPlayablePicture) {
    const std::vector<CalendarDay> days = EveryDay();
    std::set<std::pair<std::pair<int, int>, std::vector<std::uint8_t>>> seen;
    std::set<std::pair<int, int>> sizes;
    for (const CalendarDay& day : days) {
        const std::string name = day.EventName();
        const auto picture = test::LoadGeneratedPicture(kEvents / (name + ".png"));
        ASSERT_TRUE(picture) << name << ": " << picture.error();
        EXPECT_GE(picture->Width(), 16) << name;
        EXPECT_LE(picture->Width(), 32) << name;
        EXPECT_GE(picture->Height(), 16) << name;
        EXPECT_LE(picture->Height(), 32) << name;
        ExpectPlayableColours(picture.value(), name);
        sizes.insert({picture->Width(), picture->Height()});
        EXPECT_TRUE(seen.insert({{picture->Width(), picture->Height()}, picture->Bytes()}).second)
            << name << " repeats an earlier day";
    }
    EXPECT_GE(sizes.size(), 8u) << "pictures come in a few sizes, wide ones too";
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& f : fs::directory_iterator(kEvents)) ++files;
    EXPECT_EQ(files, days.size()) << "DailyEvents/ holds a file for no day";
}

TEST(DailyEventPictures, PaintingAgainGivesTheBuiltPictures) {
    const std::vector<LevelSource> again = DailyCalendar::Make();
    ASSERT_EQ(again.size(), EveryDay().size());
    for (const LevelSource& picture : again) {
        const auto built = test::LoadGeneratedPicture(kEvents / (picture.name + ".png"));
        ASSERT_TRUE(built) << picture.name;
        ASSERT_EQ(built->Width(), picture.width) << picture.name;
        EXPECT_TRUE(built->Bytes() == picture.rgba) << picture.name << " came out differently";
    }
    // One day painted on its own is the same picture as within the whole calendar.
    const LevelSource alone = DailyPicture::Make(CalendarDay(2024, 3, 5));
    const auto built = test::LoadGeneratedPicture(kEvents / "Event_5_Mar_2024.png");
    ASSERT_TRUE(built);
    EXPECT_TRUE(built->Bytes() == alone.rgba);
}

}  // namespace
}  // namespace tv
