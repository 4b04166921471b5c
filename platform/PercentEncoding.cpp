/*
 * Builds the encoded text byte by byte, asking keep first, so a rule that keeps spaces overrides
 * spaceAsPlus.
 */
#include "platform/PercentEncoding.h"

namespace tv {

std::string PercentEncoding::Encode(std::string_view text, Keep keep, bool spaceAsPlus) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (keep(c)) {
            out += static_cast<char>(c);
        } else if (spaceAsPlus && c == ' ') {
            out += '+';
        } else {
            out += '%';
            // High four bits first: '/' is 0x2F and becomes %2F.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace tv
