/*
 * Shapes one run per call through a single reused HarfBuzz buffer and appends the result to the
 * caller's list, leaving earlier runs' glyphs in place.
 */
#include "engine/render/TextShaper.h"

#include <hb.h>

#include "engine/render/Font.h"

namespace tv {

TextShaper::TextShaper() : buffer_(hb_buffer_create()) {}

TextShaper::~TextShaper() {
    hb_buffer_destroy(buffer_);
}

void TextShaper::Shape(const std::u32string& text, std::size_t begin, std::size_t end,
                       const Font& font, bool rightToLeft, std::vector<ShapedGlyph>& out) {
    if (begin >= end) return;
    hb_buffer_clear_contents(buffer_);
    // HarfBuzz numbers clusters from the start of the whole text, so a run [5, 8) reports clusters
    // 5 to 7, not 0 to 2.
    hb_buffer_add_utf32(buffer_, reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(begin),
                        static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer_, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Fills in only what is still unset, such as the script, so the direction must be set before
    // it.
    hb_buffer_guess_segment_properties(buffer_);
    hb_shape(font.Shaper(), buffer_, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &count);
    // Positions arrive in 1/64 pixel: an advance of 640 becomes 10.
    constexpr float kUnit = 1.0f / 64.0f;
    for (unsigned i = 0; i < count; ++i) {
        out.push_back({info[i].codepoint, info[i].cluster, pos[i].x_advance * kUnit,
                       pos[i].x_offset * kUnit, pos[i].y_offset * kUnit});
    }
}

}  // namespace tv
