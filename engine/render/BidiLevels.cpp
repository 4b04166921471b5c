/*
 * Works out which way each character of a mixed text reads, and in which order the items of a line
 * are shown. Resolve classifies every code point, splits the text at paragraph breaks, finds each
 * paragraph's base direction and has ResolveParagraph rewrite the classes in place until each maps
 * to a level. Those passes depend on their order, as each reads what the earlier ones left.
 * Reorder is a separate step that needs only the levels of one line's items.
 */
#include "engine/render/BidiLevels.h"

#include <algorithm>

namespace tv {
namespace {

// The classes follow the Unicode bidirectional algorithm: EN and AN are the two kinds of digits,
// ES and CS separators, ET terminators such as percent signs, NSM combining marks and B a
// paragraph break. Hebrew and Arabic letters share R.
enum class Kind : std::uint8_t { L, R, EN, AN, ES, ET, CS, NSM, WS, ON, B };

bool IsCombiningMark(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x0610 && cp <= 0x061A) ||
           (cp >= 0x064B && cp <= 0x065F) || cp == 0x0670 || (cp >= 0x06D6 && cp <= 0x06DC) ||
           (cp >= 0x06DF && cp <= 0x06E4) || cp == 0x06E7 || cp == 0x06E8 ||
           (cp >= 0x06EA && cp <= 0x06ED);
}

// The order of the tests matters. The ranges of IsRtlLetter also contain Arabic marks, the Arabic
// comma and the Arabic percent sign, so these must be picked out before it is asked. The marks
// from 0x0300 would otherwise fall through to L.
Kind KindOf(char32_t cp) {
    if (cp == '\n' || cp == 0x2029) return Kind::B;
    if (cp >= '0' && cp <= '9') return Kind::EN;
    if ((cp >= 0x0660 && cp <= 0x0669) || (cp >= 0x06F0 && cp <= 0x06F9) || cp == 0x066B ||
        cp == 0x066C)
        return Kind::AN;
    if (cp == '+' || cp == '-') return Kind::ES;
    if (cp == '%' || cp == '#' || cp == '$' || cp == 0x066A || cp == 0x2030 || cp == 0xB0)
        return Kind::ET;
    if (cp == '.' || cp == ',' || cp == ':' || cp == '/' || cp == 0xA0 || cp == 0x060C)
        return Kind::CS;
    if (IsCombiningMark(cp)) return Kind::NSM;
    if (cp == ' ' || cp == '\t' || cp == 0x3000 || (cp >= 0x2000 && cp <= 0x200A)) return Kind::WS;
    if (BidiLevels::IsRtlLetter(cp)) return Kind::R;
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z')) return Kind::L;
    if (cp == 0xAA || cp == 0xB5 || cp == 0xBA) return Kind::L;
    // Letters of the other scripts; punctuation, symbols and arrows stay neutral.
    if (cp >= 0xC0 && cp != 0xD7 && cp != 0xF7 && !(cp >= 0x2000 && cp <= 0x2BFF) &&
        !(cp >= 0x3000 && cp <= 0x303F) && !(cp >= 0xFE30 && cp <= 0xFE4F) &&
        !(cp >= 0xFF00 && cp <= 0xFF0F))
        return Kind::L;
    return Kind::ON;
}

bool IsStrong(Kind k) {
    return k == Kind::L || k == Kind::R;
}

// Resolves one paragraph [begin, end) at base level `base` into `levels`.
void ResolveParagraph(std::vector<Kind>& kinds, std::size_t begin, std::size_t end,
                      std::uint8_t base, std::vector<std::uint8_t>& levels) {
    // Stands in for the missing neighbour at both ends of the paragraph.
    const Kind sos = base ? Kind::R : Kind::L;
    // W1: marks take the kind of what they sit on.
    for (std::size_t i = begin; i < end; ++i) {
        // Going forward lets a second mark copy the first one's resolved kind: R, NSM, NSM becomes
        // R, R, R.
        if (kinds[i] == Kind::NSM) kinds[i] = i > begin ? kinds[i - 1] : sos;
    }
    // W4: one separator between two numbers of the same kind joins them.
    for (std::size_t i = begin + 1; i + 1 < end; ++i) {
        // The loop bounds guarantee both neighbours. "1,2" becomes one number, while in "1,,2"
        // each comma has only one digit beside it and stays a separator.
        const Kind before = kinds[i - 1], after = kinds[i + 1];
        if (before != after || (before != Kind::EN && before != Kind::AN)) continue;
        // A plus or minus sign joins only EN digits; CS joins either kind.
        if (kinds[i] == Kind::CS || (kinds[i] == Kind::ES && before == Kind::EN)) kinds[i] = before;
    }
    // W5: terminators next to European digits belong to the number.
    for (std::size_t i = begin; i < end; ++i) {
        if (kinds[i] != Kind::ET) continue;
        std::size_t j = i;
        while (j < end && kinds[j] == Kind::ET) ++j;
        // The whole run is decided at once, so both signs in "5%%" join the number, as does the
        // one in "$5". A run with no EN digit at either end turns neutral.
        const bool number =
            (i > begin && kinds[i - 1] == Kind::EN) || (j < end && kinds[j] == Kind::EN);
        for (std::size_t k = i; k < j; ++k) kinds[k] = number ? Kind::EN : Kind::ON;
        // The loop's own increment then continues at j, the first character after the run.
        i = j - 1;
    }
    // W6, W7: leftover separators are neutral; European digits after a left-to-right letter
    // (or at the start of a left-to-right paragraph) are left to right.
    Kind strong = sos;
    // In a left-to-right paragraph, the digits of "abc 12" become L and end at level 0. After a
    // right-to-left letter they stay EN and end at level 2, inside the level 1 text around them.
    for (std::size_t i = begin; i < end; ++i) {
        Kind& k = kinds[i];
        if (k == Kind::ES || k == Kind::CS || k == Kind::ET) k = Kind::ON;
        if (IsStrong(k)) strong = k;
        if (k == Kind::EN && strong == Kind::L) k = Kind::L;
    }
    // N1, N2: neutrals between two of one direction take it (numbers count as right to left),
    // the others take the paragraph's.
    auto direction = [](Kind k) { return k == Kind::L ? Kind::L : Kind::R; };
    // A space between an R letter and a number becomes R, since both sides count as right to left.
    // A space between an L and an R letter takes the paragraph's direction.
    for (std::size_t i = begin; i < end; ++i) {
        if (kinds[i] != Kind::WS && kinds[i] != Kind::ON) continue;
        std::size_t j = i;
        while (j < end && (kinds[j] == Kind::WS || kinds[j] == Kind::ON)) ++j;
        const Kind before = i > begin ? direction(kinds[i - 1]) : sos;
        const Kind after = j < end ? direction(kinds[j]) : sos;
        const Kind resolved = before == after ? before : sos;
        for (std::size_t k = i; k < j; ++k) kinds[k] = resolved;
        i = j - 1;
    }
    // I1, I2.
    for (std::size_t i = begin; i < end; ++i) {
        // Only L, R, EN and AN remain by now. In a right-to-left paragraph everything but R goes
        // to level 2, so Latin words and numbers read forward there.
        const Kind k = kinds[i];
        std::uint8_t level = base;
        if (base == 0)
            level = k == Kind::R ? 1 : (k == Kind::EN || k == Kind::AN) ? 2 : 0;
        else
            level = k == Kind::R ? 1 : 2;
        levels[i] = level;
    }
}

}  // namespace

// The ranges are wider than letters, taking in marks and punctuation of the same blocks. The two
// sets of Arabic digits are left out, so digits alone do not make Resolve go past its first scan.
bool BidiLevels::IsRtlLetter(char32_t cp) {
    return (cp >= 0x0590 && cp <= 0x08FF && !(cp >= 0x0660 && cp <= 0x0669) &&
            !(cp >= 0x06F0 && cp <= 0x06F9)) ||
           (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFE);
}

bool BidiLevels::Resolve(const std::u32string& text, std::vector<std::uint8_t>& levels) {
    // Filled before the early return, so the caller gets one level per code point in either case.
    levels.assign(text.size(), 0);
    if (std::none_of(text.begin(), text.end(), IsRtlLetter)) return false;
    std::vector<Kind> kinds(text.size());
    std::transform(text.begin(), text.end(), kinds.begin(), KindOf);
    bool anyRtl = false;
    for (std::size_t begin = 0; begin < text.size();) {
        std::size_t end = begin;
        while (end < text.size() && kinds[end] != Kind::B) ++end;
        // A paragraph without a strong letter stays left to right. Leading digits do not decide:
        // "12" followed by a Hebrew word gives base 1.
        std::uint8_t base = 0;
        for (std::size_t i = begin; i < end; ++i) {
            if (IsStrong(kinds[i])) {
                base = kinds[i] == Kind::R ? 1 : 0;
                break;
            }
        }
        ResolveParagraph(kinds, begin, end, base, levels);
        if (end < text.size()) levels[end] = base;  // the break itself
        for (std::size_t i = begin; i < end; ++i) anyRtl = anyRtl || (levels[i] & 1);
        // Steps over the break. After the last paragraph this passes the end of the text and stops
        // the loop.
        begin = end + 1;
    }
    return anyRtl;
}

// Each entry of order is the index of the item shown at that position. For levels 0, 1, 1, 2, 2, 1
// the pass at level 2 gives 0, 1, 2, 4, 3, 5 and the pass at level 1 gives 0, 5, 3, 4, 2, 1. Items
// 3 and 4 are reversed twice and so read forward again.
void BidiLevels::Reorder(const std::vector<std::uint8_t>& itemLevels,
                         std::vector<std::size_t>& order) {
    const std::size_t count = itemLevels.size();
    order.resize(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    if (count == 0) return;
    const std::uint8_t highest = *std::max_element(itemLevels.begin(), itemLevels.end());
    std::uint8_t lowestOdd = 255;
    for (std::uint8_t level : itemLevels) {
        if (level & 1) lowestOdd = std::min(lowestOdd, level);
    }
    // 255 means no odd level was found, so the items keep their given order.
    if (lowestOdd == 255) return;
    for (int level = highest; level >= lowestOdd; --level) {
        for (std::size_t i = 0; i < count;) {
            // Levels are looked up through order, because earlier passes may already have moved
            // the items.
            if (itemLevels[order[i]] < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < count && itemLevels[order[j]] >= level) ++j;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
}

}  // namespace tv
