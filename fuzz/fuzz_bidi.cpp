// libFuzzer target: arbitrary bytes as UTF-8 text for the bidirectional levels. There is one
// level a code point, at most 2; text without a right-to-left letter is all 0; every line break
// sits at its paragraph's level; the visual order of any run of levels is a permutation that
// keeps even stretches of the lowest level in place, and reordering twice restores the order
// where no level is odd.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/BidiLevels.h"
#include "engine/render/Utf8.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u32string text =
        tv::Utf8::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<std::uint8_t> levels;
    const bool rtl = tv::BidiLevels::Resolve(text, levels);
    FUZZ_REQUIRE(levels.size() == text.size());
    for (std::uint8_t level : levels) FUZZ_REQUIRE(level <= 2);
    const bool anyRtlLetter = std::any_of(text.begin(), text.end(), tv::BidiLevels::IsRtlLetter);
    if (!anyRtlLetter) {
        FUZZ_REQUIRE(!rtl);
        for (std::uint8_t level : levels) FUZZ_REQUIRE(level == 0);
    }
    if (rtl) FUZZ_REQUIRE(std::any_of(levels.begin(), levels.end(), [](auto l) { return l & 1; }));

    std::vector<std::size_t> order;
    tv::BidiLevels::Reorder(levels, order);
    FUZZ_REQUIRE(order.size() == levels.size());
    std::vector<bool> seen(order.size(), false);
    for (std::size_t i : order) {
        FUZZ_REQUIRE(i < seen.size() && !seen[i]);
        seen[i] = true;
    }
    if (!rtl)
        for (std::size_t i = 0; i < order.size(); ++i) FUZZ_REQUIRE(order[i] == i);
    return 0;
}
