/*
 * Keeps both titles as given and writes them to their labels, rescaling the size tags of the first
 * only.
 */
#include "calendar/HeaderManager.h"

#include <cmath>
#include <cstdlib>

#include "engine/ui/Text.h"

namespace tv {

void HeaderManager::SetTitle(const std::string& texttitle1, const std::string& textTitle2) {
    title1_ = texttitle1;
    title2_ = textTitle2;
    if (Text* t = title.Get()) t->text = ScaleSizeTags(texttitle1, sizeScale);
    if (Text* t = title2.Get()) t->text = textTitle2;
}

// Copies the text piece by piece, replacing only the numbers: at scale 2.5, "<size=40>5" becomes
// "<size=100>5". Results are rounded to whole units.
std::string HeaderManager::ScaleSizeTags(const std::string& text, float scale) {
    static constexpr std::string_view kOpen = "<size=";
    if (scale == 1) return text;
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(kOpen); at != std::string::npos; at = text.find(kOpen, from)) {
        const size_t digits = at + kOpen.size();
        const size_t close = text.find('>', digits);
        // An unclosed tag ends the search, and the last append copies it unchanged with the rest.
        if (close == std::string::npos) break;
        char* end = nullptr;
        const double size = std::strtod(text.c_str() + digits, &end);
        // The number must run right up to the bracket, so "<size=50%>" is kept as written.
        if (end != text.c_str() + close) {  // not a number: leave the tag as it is
            out.append(text, from, close + 1 - from);
            from = close + 1;
            continue;
        }
        out.append(text, from, digits - from);
        out += std::to_string(std::lround(size * scale));
        out += '>';
        from = close + 1;
    }
    out.append(text, from, std::string::npos);
    return out;
}

}  // namespace tv
