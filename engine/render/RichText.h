#pragma once
// Splits marked-up text into code points and styled stretches. Known tags: <color=#RRGGBB>,
// <color=#RRGGBBAA>, <color=name> ... </color>, <b> ... </b>, <size=NN> ... </size>; they nest.
// Anything else that looks like a tag, including a closing tag with nothing open, stays text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace tv {

struct RichSpan {
    std::size_t begin = 0, end = 0;  // code point range
    Color color;
    bool bold = false;
    float size = 0;  // <size=NN> value; 0 = the style's own size
};

class RichText {
public:
    static constexpr int kMaxSize = 500;  // larger <size> values are not taken as tags

    // With `tags` false the text is taken literally. Spans cover every code point, in order.
    static void Parse(std::string_view text, Color baseColor, bool tags, std::u32string& codepoints,
                      std::vector<RichSpan>& spans);
    // "#RRGGBB", "#RRGGBBAA" or a colour name such as "red".
    static std::optional<Color> ParseColor(std::string_view value);

private:
    struct State;
    static bool ApplyTag(std::string_view tag, State& state);
};

}  // namespace tv
