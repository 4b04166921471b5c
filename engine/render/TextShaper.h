#pragma once
// Turns a run of code points in one face and one direction into positioned glyphs with
// HarfBuzz: kerning and the other positioning of the face's GPOS table, ligatures, and the
// contextual forms that joined scripts need. Keeps one HarfBuzz buffer for all its runs.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct hb_buffer_t;

namespace tv {

class Font;

struct ShapedGlyph {
    std::uint32_t glyph = 0;         // the face's glyph index
    std::uint32_t cluster = 0;       // index of the first code point the glyph stands for
    float advance = 0;               // pixels
    float xOffset = 0, yOffset = 0;  // pixels, y up
};

class TextShaper {
public:
    TextShaper();
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    // Appends the glyphs of text[begin, end) in visual order (right to left runs come out
    // reversed). The rest of `text` is context, so letters join across a run's edge.
    void Shape(const std::u32string& text, std::size_t begin, std::size_t end, const Font& font,
               bool rightToLeft, std::vector<ShapedGlyph>& out);

private:
    hb_buffer_t* buffer_;
};

}  // namespace tv
