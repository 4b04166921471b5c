/*
 * Opens a scalable face with FreeType and pairs it with a HarfBuzz font made from the same file,
 * so a glyph index means the same glyph to both. Opening by path reads the file and passes it to
 * the overload that takes a shared file, where the face is opened and sized before a Font is
 * constructed around it. Rasterize works through the face's one glyph slot, which the next load
 * overwrites, so it copies the trimmed picture out.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <vector>

#include "engine/render/FontFile.h"
#include "engine/render/FreeTypeLibrary.h"
#include "platform/Log.h"

namespace tv {
namespace {

// Rounds 26.6 fixed point (64 units to a pixel) up to whole pixels: 64 gives 1, while 65 gives (65
// + 63) >> 6 = 2.
int Ceil26_6(FT_Long value) {
    return static_cast<int>((value + 63) >> 6);
}

// Light hinting snaps outlines vertically only, so glyphs stay crisp on the baseline and
// x-height while their widths keep the unhinted advances the shaper positions them by.
constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_LIGHT;

}  // namespace

std::unique_ptr<Font> Font::Open(const std::string& path, int pixelSize) {
    std::shared_ptr<const FontFile> file = FontFile::Read(path);
    if (!file) {
        Log::Warning("Cannot read font " + path);
        return nullptr;
    }
    return Open(std::move(file), pixelSize);
}

std::unique_ptr<Font> Font::Open(std::shared_ptr<const FontFile> file, int pixelSize) {
    if (!file || pixelSize < 1) return nullptr;
    std::shared_ptr<FT_LibraryRec_> library = FreeTypeLibrary::Acquire();
    if (!library) return nullptr;
    FT_Face face = nullptr;
    const auto& bytes = file->Bytes();
    // FreeType reads from this memory without copying it, so the file must stay alive until the
    // face is done; the Font takes over that reference below.
    if (FT_New_Memory_Face(library.get(), bytes.data(), static_cast<FT_Long>(bytes.size()), 0,
                           &face) != 0) {
        Log::Warning("Cannot open font " + file->Path());
        return nullptr;
    }
    if (!FT_IS_SCALABLE(face) || FT_Set_Char_Size(face, 0, pixelSize * 64, 72, 72) != 0) {
        Log::Warning("Cannot size font " + file->Path());
        // No Font owns the face yet, so it has to be released here.
        FT_Done_Face(face);
        return nullptr;
    }
    return std::unique_ptr<Font>(new Font(std::move(file), std::move(library), face, pixelSize));
}

Font::Font(std::shared_ptr<const FontFile> file, std::shared_ptr<FT_LibraryRec_> library,
           FT_Face face, int pixelSize)
    : file_(std::move(file)), library_(std::move(library)), face_(face), pixelSize_(pixelSize) {
    // The line metrics other text engines give this face at this size: the face's ascender,
    // descender and line height scaled and rounded up to whole pixels.
    const FT_Fixed scale = face_->size->metrics.y_scale;
    ascent_ = Ceil26_6(FT_MulFix(face_->ascender, scale));
    // The descender is normally negative, so rounding up moves it towards zero: -130 becomes -2
    // and the stored descent is 2.
    descent_ = -Ceil26_6(FT_MulFix(face_->descender, scale));
    lineSkip_ = Ceil26_6(FT_MulFix(face_->height, scale));
    bold_ = (face_->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    shaper_ = hb_font_create(file_->ShapingFace());
    hb_font_set_scale(shaper_, pixelSize * 64, pixelSize * 64);
    // -1 marks an index not looked up yet; 0 cannot serve, since it is the valid answer for a
    // missing glyph.
    asciiGlyph_.fill(-1);
}

// The face goes in the body, before the members holding its library and its bytes are released.
Font::~Font() {
    hb_font_destroy(shaper_);
    FT_Done_Face(face_);
}

const std::string& Font::Path() const {
    return file_->Path();
}

std::uint32_t Font::GlyphIndex(char32_t codepoint) const {
    if (codepoint < asciiGlyph_.size()) {
        std::int32_t& cached = asciiGlyph_[codepoint];
        if (cached < 0) cached = static_cast<std::int32_t>(FT_Get_Char_Index(face_, codepoint));
        return static_cast<std::uint32_t>(cached);
    }
    return FT_Get_Char_Index(face_, codepoint);
}

float Font::Advance(char32_t codepoint) const {
    return hb_font_get_glyph_h_advance(shaper_, GlyphIndex(codepoint)) / 64.0f;
}

Font::Bitmap Font::Rasterize(std::uint32_t glyph) const {
    Bitmap bitmap;
    if (FT_Load_Glyph(face_, glyph, kLoadFlags) != 0) return bitmap;
    if (FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) return bitmap;
    const FT_Bitmap& source = face_->glyph->bitmap;
    if (source.width == 0 || source.rows == 0 || source.pixel_mode != FT_PIXEL_MODE_GRAY)
        return bitmap;
    // Keep only the rows and columns with ink, so the atlas holds no empty margins.
    const int w = static_cast<int>(source.width), h = static_cast<int>(source.rows);
    // Rows are stepped by pitch, not width, because a row may carry padding bytes.
    auto alphaAt = [&](int x, int y) { return source.buffer[y * source.pitch + x]; };
    // The bounds start inside out, so the first inked pixel sets all four, and x1 is still -1 if
    // there was none.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return bitmap;
    bitmap.left = face_->glyph->bitmap_left + x0;
    // FreeType measures bitmap_top upwards from the baseline, hence the sign change; trimmed blank
    // rows then move the picture down. A bitmap_top of 10 with one blank row gives -9.
    bitmap.top = -face_->glyph->bitmap_top + y0;
    bitmap.width = x1 - x0 + 1;
    bitmap.height = y1 - y0 + 1;
    bitmap.rgba.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            bitmap.rgba.insert(bitmap.rgba.end(), {255, 255, 255, alphaAt(x, y)});
        }
    }
    return bitmap;
}

}  // namespace tv
