// Desktop toasts and haptics: what was asked is logged and kept where tests (and, for toasts,
// a drawer and the tree dump) can see it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/desktop/DesktopHaptics.h"
#include "platform/desktop/DesktopToasts.h"

namespace tv {
namespace {

using Duration = Toasts::Duration;

// The history is bounded: once kKept toasts are held, a new one pushes out the oldest, and
// Recent() lists the rest from oldest to newest.
TEST(DesktopToasts, LogsAndKeepsTheLatestToastsWithTheirDurationOldestFirst) {
    DesktopToasts toasts;
    LogCapture log;
    toasts.Show("Saved to your gallery", Duration::Long);
    EXPECT_TRUE(log.Contains("Toast: Saved to your gallery"));
    ASSERT_EQ(toasts.Recent().size(), 1u);
    EXPECT_EQ(toasts.Recent()[0].duration, Duration::Long);

    // Together with the toast above this shows kKept + 1 in all, so exactly one has to go and
    // "toast 0" becomes the front. Even numbers are Short and odd ones Long; the last index is
    // kKept - 1, so the Long expected at the back relies on kKept being even.
    for (int i = 0; i < int(DesktopToasts::kKept); ++i)
        toasts.Show("toast " + std::to_string(i), i % 2 ? Duration::Long : Duration::Short);
    ASSERT_EQ(toasts.Recent().size(), DesktopToasts::kKept) << "the oldest one made room";
    EXPECT_EQ(toasts.Recent().front().text, "toast 0");
    EXPECT_EQ(toasts.Recent().front().duration, Duration::Short);
    EXPECT_EQ(toasts.Recent().back().text, "toast " + std::to_string(DesktopToasts::kKept - 1));
    EXPECT_EQ(toasts.Recent().back().duration, Duration::Long);
}

// Subscribing does not replay history: "before" reaches neither list. The id returned by Subscribe
// removes that one subscriber alone, which is why the second list still receives "two".
TEST(DesktopToasts, ASubscriberSeesEveryNewToastUntilItUnsubscribes) {
    DesktopToasts toasts;
    toasts.Show("before", Duration::Short);
    std::vector<std::string> drawn, other;
    const int id =
        toasts.Subscribe([&](const DesktopToasts::Shown& t) { drawn.push_back(t.text); });
    toasts.Subscribe([&](const DesktopToasts::Shown& t) { other.push_back(t.text); });
    toasts.Show("one", Duration::Short);
    toasts.Unsubscribe(id);
    toasts.Show("two", Duration::Long);
    EXPECT_EQ(drawn, (std::vector<std::string>{"one"}));
    EXPECT_EQ(other, (std::vector<std::string>{"one", "two"}));
}

// Counting and delivery are separate: a request counts whether or not an output is plugged in, and
// it is delivered only if the output's function returns true.
TEST(DesktopHaptics, CountsAndLogsEachKindAndFeedsAPluggedOutput) {
    using Kind = Haptics::Kind;
    DesktopHaptics haptics;
    LogCapture log;
    std::vector<Kind> rumbled;
    // Played before any output is set, so it raises the count for HeavyImpact and the total but
    // never shows up in rumbled.
    haptics.Play(Kind::HeavyImpact);
    // An output that shakes only for the strong kinds, as a controller without a light motor.
    haptics.SetOutput([&](Kind k) {
        rumbled.push_back(k);
        // The return value tells the service whether the device really shook. MediumImpact is
        // still handed over and recorded in rumbled, yet it does not count as delivered.
        return k != Kind::MediumImpact;
    });
    haptics.Play(Kind::MediumImpact);
    haptics.Play(Kind::HeavyImpact);
    haptics.Play(Kind::Vibrate);

    EXPECT_EQ(haptics.Count(Kind::MediumImpact), 1);
    EXPECT_EQ(haptics.Count(Kind::HeavyImpact), 2);
    EXPECT_EQ(haptics.Count(Kind::Vibrate), 1);
    EXPECT_EQ(haptics.Total(), 4);
    EXPECT_EQ(rumbled, (std::vector<Kind>{Kind::MediumImpact, Kind::HeavyImpact, Kind::Vibrate}))
        << "the output gets the requests made after it was plugged in";
    // Of four requests, one came before the output and one was turned down by it, which leaves
    // HeavyImpact and Vibrate.
    EXPECT_EQ(haptics.Delivered(), 2);
    for (const char* line :
         {"Haptics: MediumImpact", "Haptics: HeavyImpact (rumbled)", "Haptics: Vibrate (rumbled)"})
        EXPECT_TRUE(log.Contains(line)) << line;
}

}  // namespace
}  // namespace tv
