// libFuzzer target: arbitrary bytes as marked-up text. Whatever the tags, the spans must cover
// every code point once, in order, each span holding a different style from the one before;
// tags only ever remove text, never add any; taken literally the text is its UTF-8 decoding in
// one base-coloured span. The whole input also goes to ParseColor, whose colours must read back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RichText.h"
#include "engine/render/Utf8.h"
#include "fuzz/FuzzCheck.h"

namespace {

using tv::Color;
using tv::RichSpan;
using tv::RichText;

// Not a colour any tag or name gives, so base-coloured text is told apart from tagged text.
constexpr Color kBase{0.25f, 0.5f, 0.75f, 0.125f};

bool InUnitRange(float v) {
    return v >= 0.0f && v <= 1.0f;
}

void CheckSpans(const std::u32string& codepoints, const std::vector<RichSpan>& spans) {
    std::size_t next = 0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const RichSpan& s = spans[i];
        FUZZ_REQUIRE(s.begin == next && s.end > s.begin);
        next = s.end;
        FUZZ_REQUIRE(s.size == 0 || (s.size >= 1 && s.size <= RichText::kMaxSize));
        FUZZ_REQUIRE(InUnitRange(s.color.r) && InUnitRange(s.color.g) && InUnitRange(s.color.b) &&
                     InUnitRange(s.color.a));
        if (i > 0) {
            const RichSpan& p = spans[i - 1];
            FUZZ_REQUIRE(p.color != s.color || p.bold != s.bold || p.size != s.size);
        }
    }
    FUZZ_REQUIRE(next == codepoints.size());
    for (char32_t cp : codepoints) FUZZ_REQUIRE(cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF));
}

std::string Hex(const Color& c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", static_cast<int>(c.r * 255.0f + 0.5f),
                  static_cast<int>(c.g * 255.0f + 0.5f), static_cast<int>(c.b * 255.0f + 0.5f),
                  static_cast<int>(c.a * 255.0f + 0.5f));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::u32string plain, tagged;
    std::vector<RichSpan> plainSpans, taggedSpans;

    RichText::Parse(text, kBase, false, plain, plainSpans);
    FUZZ_REQUIRE(plain == tv::Utf8::Decode(text));
    CheckSpans(plain, plainSpans);
    FUZZ_REQUIRE(plainSpans.size() == (plain.empty() ? 0u : 1u));
    if (!plainSpans.empty())
        FUZZ_REQUIRE(plainSpans[0].color == kBase && !plainSpans[0].bold &&
                     plainSpans[0].size == 0);

    RichText::Parse(text, kBase, true, tagged, taggedSpans);
    CheckSpans(tagged, taggedSpans);
    FUZZ_REQUIRE(tagged.size() <= plain.size());
    if (text.find('<') == std::string_view::npos) {
        FUZZ_REQUIRE(tagged == plain && taggedSpans.size() == plainSpans.size());
    }

    // An opening tag in front changes the style but not the text, unless the text closes it.
    if (text.find("</b") == std::string_view::npos) {
        std::u32string bold;
        std::vector<RichSpan> boldSpans;
        RichText::Parse("<b>" + std::string(text), kBase, true, bold, boldSpans);
        CheckSpans(bold, boldSpans);
        FUZZ_REQUIRE(bold == tagged);
        for (const RichSpan& s : boldSpans) FUZZ_REQUIRE(s.bold);
    }

    if (const auto color = RichText::ParseColor(text)) {
        FUZZ_REQUIRE(InUnitRange(color->r) && InUnitRange(color->g) && InUnitRange(color->b) &&
                     InUnitRange(color->a));
        const auto back = RichText::ParseColor(Hex(*color));
        FUZZ_REQUIRE(back && *back == *color);
    }
    return 0;
}
