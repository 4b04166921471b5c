#include "platform/Printable.h"

namespace tv {
namespace {

constexpr std::string_view kCutMark = "...";

// The length of the well-formed UTF-8 sequence starting at text[i], or 0 when the bytes there
// are not one (or encode a C1 control character, which steers a terminal like ESC does).
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    auto byte = [&](std::size_t k) -> unsigned {
        return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
    };
    const unsigned lead = byte(0);
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        if (lead == 0xC2) low = 0xA0;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
    return length;
}

void AppendEscaped(std::string& out, unsigned char c) {
    switch (c) {
        case '\n':
            out += "\\n";
            return;
        case '\t':
            out += "\\t";
            return;
        case '\r':
            out += "\\r";
            return;
        default:
            break;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

struct Piece {
    std::size_t bytes;  // taken from the text
    std::size_t width;  // characters on screen
};

// Appends the character at text[i] as it is shown.
Piece AppendShown(std::string& out, std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
        out += static_cast<char>(c);
        return {1, 1};
    }
    if (std::size_t length = c >= 0x80 ? Utf8Length(text, i) : 0) {
        out.append(text.substr(i, length));
        return {length, 1};
    }
    const std::size_t before = out.size();
    AppendEscaped(out, c);
    return {1, out.size() - before};
}

}  // namespace

std::string Printable(std::string_view text, std::size_t limit) {
    const std::size_t room = limit > kCutMark.size() ? limit - kCutMark.size() : 0;
    std::string out;
    std::size_t shown = 0;                // characters in `out`, an escape counting its length
    std::size_t cut = std::string::npos;  // out's size where the room before the mark ran out
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t before = out.size();
        const Piece piece = AppendShown(out, text, i);
        i += piece.bytes;
        if (cut == std::string::npos && shown + piece.width > room) cut = before;
        shown += piece.width;
        // Stops early, so a huge input costs no more than a short one.
        if (shown > limit) {
            out.resize(cut);
            return out.append(kCutMark);
        }
    }
    return out;
}

}  // namespace tv
