// libFuzzer target: the program's command line. The input is the words after the program's
// name, each ended by a NUL byte (a last word may go without one), parsed by the real option
// table. Accepted options must leave a configuration the engine can start with; the whole input
// also goes to the date parser of --now, whose every accepted date must be a real one that
// reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/ProgramOptions.h"
#include "engine/loop/LaunchOptions.h"
#include "fuzz/FuzzCheck.h"
#include "platform/Clock.h"

namespace {

using tv::Clock;
using tv::DateTime;
using tv::Result;

std::vector<std::string> Words(std::string_view input) {
    std::vector<std::string> words;
    while (!input.empty()) {
        const std::size_t end = input.find('\0');
        words.emplace_back(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
    }
    return words;
}

struct Parsed {
    tv::ProgramOptions options;
    tv::Status status = tv::Status::Ok();
    std::string level, image;  // what reached LaunchOptions; "" for none
};

void ParseInto(const std::vector<std::string>& words, Parsed& out) {
    std::vector<const char*> argv{"tilvane"};
    for (const std::string& w : words) argv.push_back(w.c_str());
    argv.push_back(nullptr);
    tv::LaunchOptions::Clear();
    out.status = tv::ProgramOptions::Table(out.options)
                     .Parse(static_cast<int>(argv.size() - 1), argv.data());
    out.level = tv::LaunchOptions::Get("level").value_or("");
    out.image = tv::LaunchOptions::Get("image").value_or("");
}

void CheckAccepted(const Parsed& p) {
    const tv::Engine::Config& c = p.options.engine;
    FUZZ_REQUIRE(c.width >= 64 && c.width <= 8192 && c.height >= 64 && c.height <= 8192);
    FUZZ_REQUIRE(c.fixedDt >= 0 && c.fixedDt <= 1);  // 0: the default, measured frame time
    if (!c.now.empty()) FUZZ_REQUIRE(Clock::Parse(c.now).ok());
}

// Formats a date in the longest form the parser reads.
std::string Format(const DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

void CheckDate(std::string_view input) {
    const Result<DateTime> parsed = Clock::Parse(input);
    if (!parsed.ok()) {
        FUZZ_REQUIRE(!parsed.error().empty());
        return;
    }
    const DateTime& t = parsed.value();
    FUZZ_REQUIRE(t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12);
    FUZZ_REQUIRE(t.day >= 1 && t.day <= Clock::DaysInMonth(t.year, t.month));
    FUZZ_REQUIRE(t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59);
    FUZZ_REQUIRE(t.second >= 0 && t.second <= 59);
    FUZZ_REQUIRE(t.weekday == Clock::Weekday(t.year, t.month, t.day));
    const Result<DateTime> again = Clock::Parse(Format(t));
    FUZZ_REQUIRE(again.ok() && again.value() == t);
    // Through seconds since the epoch and back: the calendar arithmetic agrees with the parser.
    FUZZ_REQUIRE(Clock::AddSeconds(t, 0) == t);
    FUZZ_REQUIRE(Clock::AddDays(Clock::AddDays(t, 1), -1) == t);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> words = Words(input);

    Parsed first;
    ParseInto(words, first);
    if (first.status.ok()) {
        CheckAccepted(first);
    } else {
        FUZZ_REQUIRE(!first.status.error().empty());
    }
    // Parsing keeps no state between runs: the same words give the same verdict and values.
    Parsed second;
    ParseInto(words, second);
    const tv::Engine::Config& a = first.options.engine;
    const tv::Engine::Config& b = second.options.engine;
    FUZZ_REQUIRE(first.status.ok() == second.status.ok() &&
                 first.status.error() == second.status.error());
    FUZZ_REQUIRE(a.dataDir == b.dataDir && a.width == b.width && a.height == b.height &&
                 a.headless == b.headless && a.fixedDt == b.fixedDt && a.now == b.now &&
                 a.assetRoot == b.assetRoot && first.options.script == second.options.script &&
                 first.options.help == second.options.help && first.level == second.level &&
                 first.image == second.image);

    CheckDate(input);
    return 0;
}
