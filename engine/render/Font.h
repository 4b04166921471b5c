#pragma once
// One font face at one pixel size: metrics for layout, a shaping font for HarfBuzz, and glyph
// pictures for the atlas. Sizes are in pixels (the face is set at 72 dpi, where a point is a
// pixel), so text is rasterised at the size it is shown and stays crisp. Glyphs are named by
// the face's glyph index, not by code point: shaping picks contextual forms and ligatures that
// have no code point of their own.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace tv {

class FontFile;

class Font {
public:
    // A glyph's ink, white with coverage in alpha, placed relative to the pen on the baseline.
    struct Bitmap {
        int left = 0, top = 0;  // offset of the picture's top-left from the pen (y down)
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
    };

    // Null (and a warning) when the file cannot be read or opened as a font.
    static std::unique_ptr<Font> Open(const std::string& path, int pixelSize);
    static std::unique_ptr<Font> Open(std::shared_ptr<const FontFile> file, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const;
    int PixelSize() const { return pixelSize_; }
    int Ascent() const { return ascent_; }    // above the baseline, positive
    int Descent() const { return descent_; }  // below the baseline, positive
    int LineSkip() const { return lineSkip_; }
    bool IsBold() const { return bold_; }

    bool HasGlyph(char32_t codepoint) const { return GlyphIndex(codepoint) != 0; }
    // 0 (the face's missing-glyph box) when the face has no glyph for the code point.
    std::uint32_t GlyphIndex(char32_t codepoint) const;
    // The code point's own advance in pixels, before shaping (icons are centred by it).
    float Advance(char32_t codepoint) const;
    // Empty (width 0) for glyphs without ink, such as a space.
    Bitmap Rasterize(std::uint32_t glyph) const;
    // Positions in 26.6 fixed point at this size; HarfBuzz reads the face's own tables.
    hb_font_t* Shaper() const { return shaper_; }

private:
    Font(std::shared_ptr<const FontFile> file, std::shared_ptr<FT_LibraryRec_> library,
         FT_FaceRec_* face, int pixelSize);

    std::shared_ptr<const FontFile> file_;
    std::shared_ptr<FT_LibraryRec_> library_;  // outlives the face
    FT_FaceRec_* face_;
    hb_font_t* shaper_ = nullptr;
    int pixelSize_;
    int ascent_ = 0, descent_ = 0, lineSkip_ = 0;
    bool bold_ = false;
    // Layout asks for ASCII glyph indices all the time.
    mutable std::array<std::int32_t, 128> asciiGlyph_;
};

}  // namespace tv
