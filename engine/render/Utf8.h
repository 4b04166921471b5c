#pragma once
// UTF-8 decoding that never reads past the text and never fails: each malformed or truncated
// sequence, overlong form, surrogate or value past U+10FFFF decodes as U+FFFD.
#include <cstddef>
#include <string>
#include <string_view>

namespace tv {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;
    // Decodes the code point at `pos` and moves `pos` past it. `pos` must be < text.size().
    static char32_t Next(std::string_view text, std::size_t& pos);
    static std::u32string Decode(std::string_view text);
};

}  // namespace tv
