/*
 * Each Next call turns one sequence into one code point, and Decode repeats that until the text is
 * used up. The lead byte fixes the length, the first payload bits and the smallest value that
 * length may encode; each continuation byte then adds six bits. Every path consumes at least one
 * byte, so Decode's loop ends.
 */
#include "engine/render/Utf8.h"

namespace tv {

char32_t Utf8::Next(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int length;
    char32_t cp;
    char32_t smallest;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, smallest = 0x10000;
    } else {
        return kReplacement;  // a continuation byte or an invalid lead
    }
    for (int i = 1; i < length; ++i) {
        if (pos >= text.size()) return kReplacement;
        const auto next = static_cast<unsigned char>(text[pos]);
        if ((next & 0xC0) != 0x80) return kReplacement;  // leave it to start the next one
        cp = (cp << 6) | (next & 0x3F);
        ++pos;
    }
    // Checked once the whole value is known: C0 80 gives 0, below 0x80, so both bytes become one
    // replacement.
    if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) out.push_back(Next(text, pos));
    return out;
}

}  // namespace tv
