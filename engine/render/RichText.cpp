/*
 * Walks the text once, turning it into code points and into spans that record colour, weight and
 * size for each stretch. Parse hands whatever stands between '<' and '>' to ApplyTag, which either
 * updates the State or refuses, in which case the characters are kept as text. State lives for one
 * call, so a tag left open ends with the text.
 */
#include "engine/render/RichText.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/render/Utf8.h"

namespace tv {
namespace {

// Counts the characters between the brackets. A longer stretch is not tried as a tag, so a stray
// '<' far ahead of some '>' stays text.
constexpr std::size_t kMaxTagLength = 32;

// Names are compared exactly, in lower case: "Red" is not found, and its tag stays visible as
// text.
constexpr std::array<std::pair<std::string_view, Color>, 16> kNamedColors = {{
    {"black", Color::FromBytes(0, 0, 0)},
    {"white", Color::FromBytes(255, 255, 255)},
    {"red", Color::FromBytes(255, 0, 0)},
    {"green", Color::FromBytes(0, 128, 0)},
    {"lime", Color::FromBytes(0, 255, 0)},
    {"blue", Color::FromBytes(0, 0, 255)},
    {"yellow", Color::FromBytes(255, 255, 0)},
    {"cyan", Color::FromBytes(0, 255, 255)},
    {"magenta", Color::FromBytes(255, 0, 255)},
    {"orange", Color::FromBytes(255, 165, 0)},
    {"purple", Color::FromBytes(128, 0, 128)},
    {"brown", Color::FromBytes(165, 42, 42)},
    {"grey", Color::FromBytes(128, 128, 128)},
    {"gray", Color::FromBytes(128, 128, 128)},
    {"pink", Color::FromBytes(255, 192, 203)},
    {"navy", Color::FromBytes(0, 0, 128)},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strips quotes only as a pair; the size check stops a lone quote from counting as both.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

}  // namespace

// Each kind of tag has its own stack or counter, so tags of different kinds may close in any
// order, as in <b><size=20></b></size>.
struct RichText::State {
    std::vector<Color> colors;  // colors[0] is the base colour
    int bold = 0;
    std::vector<float> sizes;
};

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (!value.empty() && value[0] == '#') {
        if (value.size() != 7 && value.size() != 9) return std::nullopt;
        int bytes[4] = {0, 0, 0, 255};
        for (std::size_t i = 1; i < value.size(); i += 2) {
            // The allowed lengths 7 and 9 leave an even number of digits, so i + 1 stays inside.
            // For "#FF8000", i runs over 1, 3 and 5 and fills bytes 0 to 2 with 255, 128 and 0,
            // while alpha keeps its 255.
            const int hi = HexDigit(value[i]), lo = HexDigit(value[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            bytes[i / 2] = hi * 16 + lo;
        }
        return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    for (const auto& [name, color] : kNamedColors) {
        if (name == value) return color;
    }
    return std::nullopt;
}

// Returns false without changing `state`, which lets Parse treat the tag as text.
bool RichText::ApplyTag(std::string_view tag, State& state) {
    if (tag == "b") {
        ++state.bold;
        return true;
    }
    if (tag == "/b") {
        if (state.bold == 0) return false;
        --state.bold;
        return true;
    }
    if (tag == "/color") {
        // The base colour at the bottom must stay, since Parse reads colors.back() for each code
        // point.
        if (state.colors.size() < 2) return false;
        state.colors.pop_back();
        return true;
    }
    if (tag == "/size") {
        if (state.sizes.empty()) return false;
        state.sizes.pop_back();
        return true;
    }
    if (tag.starts_with("color=")) {
        const std::optional<Color> color = ParseColor(Unquote(tag.substr(6)));
        if (!color) return false;
        state.colors.push_back(*color);
        return true;
    }
    if (tag.starts_with("size=")) {
        const std::string_view digits = Unquote(tag.substr(5));
        int size = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), size);
        // from_chars stops at the first character that is not a digit, so the end check is what
        // refuses "12px".
        if (error != std::errc() || end != digits.data() + digits.size() || size < 1 ||
            size > kMaxSize) {
            return false;
        }
        state.sizes.push_back(static_cast<float>(size));
        return true;
    }
    return false;
}

void RichText::Parse(std::string_view text, Color baseColor, bool tags, std::u32string& codepoints,
                     std::vector<RichSpan>& spans) {
    codepoints.clear();
    spans.clear();
    State state;
    state.colors.push_back(baseColor);
    for (std::size_t pos = 0; pos < text.size();) {
        if (tags && text[pos] == '<') {
            const std::size_t close = text.find('>', pos + 1);
            if (close != std::string_view::npos && close - pos - 1 <= kMaxTagLength &&
                ApplyTag(text.substr(pos + 1, close - pos - 1), state)) {
                pos = close + 1;
                continue;
            }
        }
        // A refused '<' is emitted alone and scanning resumes right after it, so "<<b>" gives a
        // literal '<' and then starts bold.
        const char32_t cp = Utf8::Next(text, pos);
        const RichSpan style{0, 0, state.colors.back(), state.bold > 0,
                             state.sizes.empty() ? 0.0f : state.sizes.back()};
        // A span opens only when a code point arrives in a different style, so an empty pair such
        // as <b></b> neither makes a span nor splits one.
        if (spans.empty() || spans.back().color != style.color || spans.back().bold != style.bold ||
            spans.back().size != style.size) {
            spans.push_back(style);
            spans.back().begin = spans.back().end = codepoints.size();
        }
        codepoints.push_back(cp);
        spans.back().end = codepoints.size();
    }
}

}  // namespace tv
