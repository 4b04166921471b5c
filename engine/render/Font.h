#pragma once
// One TrueType face at one pixel size: metrics for layout, and glyph pictures for the atlas.
// Sizes are in pixels (the face is opened at 72 dpi, where a point is a pixel), so text is
// rasterised at the size it is shown and stays crisp.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace tv {

class Font {
public:
    // A glyph's ink, white with coverage in alpha, placed relative to the pen on the baseline.
    struct Bitmap {
        int left = 0, top = 0;  // offset of the picture's top-left from the pen (y down)
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
    };

    // Null (and a warning) when the file cannot be opened as a font.
    static std::unique_ptr<Font> Open(const std::string& path, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return path_; }
    int PixelSize() const { return pixelSize_; }
    int Ascent() const { return ascent_; }    // above the baseline, positive
    int Descent() const { return descent_; }  // below the baseline, positive
    int LineSkip() const { return lineSkip_; }

    bool HasGlyph(char32_t codepoint) const;
    int Advance(char32_t codepoint) const;
    int Kerning(char32_t previous, char32_t codepoint) const;
    // Empty (width 0) for glyphs without ink, such as a space.
    Bitmap Rasterize(char32_t codepoint) const;

private:
    Font(_TTF_Font* font, std::string path, int pixelSize);
    int MeasureAdvance(char32_t codepoint) const;

    _TTF_Font* font_;
    std::string path_;
    int pixelSize_;
    int ascent_ = 0, descent_ = 0, lineSkip_ = 0;
    bool kerning_ = false;
    // Advances are asked for every character of every layout; ASCII goes through an array.
    mutable std::array<std::int16_t, 128> asciiAdvance_;
    mutable std::unordered_map<char32_t, int> advances_;
};

}  // namespace tv
