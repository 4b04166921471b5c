/*
 * Turns a file name and pixel size into an open Font and remembers the outcome, failures included.
 * Get checks the stored results first, then resolves the name to a path and opens the Font from
 * bytes that FileAt shares between sizes. FallbackFor goes through Get too, so fallback faces are
 * cached in the same way.
 */
#include "engine/render/FontCache.h"

#include <filesystem>

#include "engine/assets/AssetFiles.h"
#include "engine/render/FontFile.h"
#include "platform/Log.h"

namespace tv {
namespace {

constexpr const char* kSystemFolders[] = {
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF",
    "/usr/share/fonts/truetype/noto",
    "/usr/share/fonts/truetype/material-design-icons-iconfont",
};

// The error_code overload returns false on a failure instead of throwing, so an absent folder
// simply counts as no match.
bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

const std::vector<FontCache::Fallback>& FontCache::DefaultFallbacks() {
    static const std::vector<Fallback> fallbacks = {
        {"NotoSansArabicUI-Regular.ttf", "NotoSansArabicUI-Bold.ttf"},
    };
    return fallbacks;
}

std::string FontCache::Resolve(std::string_view fileName) const {
    const std::filesystem::path name(fileName);
    if (name.is_absolute()) return IsFile(name) ? name.string() : std::string();
    // The shipped fonts through the asset layer (an empty folder is a phone's package).
    if (const std::string path = AssetFiles::Join(assetFolder_, "fonts/" + name.string());
        AssetFiles::Exists(path))
        return path;
    for (const char* folder : kSystemFolders) {
        const auto path = std::filesystem::path(folder) / name;
        if (IsFile(path)) return path.string();
    }
    return {};
}

std::shared_ptr<const FontFile> FontCache::FileAt(const std::string& path) {
    auto it = files_.find(path);
    if (it != files_.end()) return it->second;
    std::shared_ptr<const FontFile> file = FontFile::Read(path);
    if (!file) Log::Warning("Cannot read font " + path);
    // A failed read is stored as null, so asking for another size of the same path neither reads
    // nor warns again.
    files_.emplace(path, file);
    return file;
}

Font* FontCache::Get(std::string_view fileName, int pixelSize) {
    const KeyLess::View view{fileName, pixelSize};
    if (auto it = fonts_.find(view); it != fonts_.end()) return it->second.get();
    if (pixelSize < 1 || failed_.find(view) != failed_.end()) return nullptr;
    // The stored key needs its own copy of the name, because the view's characters belong to the
    // caller.
    Key key{std::string(fileName), pixelSize};
    const std::string path = Resolve(fileName);
    std::unique_ptr<Font> font;
    if (path.empty()) {
        Log::Warning("Font not found: " + key.first);
    } else if (auto file = FileAt(path)) {
        font = Font::Open(std::move(file), pixelSize);
    }
    if (!font) {
        failed_.insert(std::move(key));
        return nullptr;
    }
    Font* raw = font.get();
    fonts_.emplace(std::move(key), std::move(font));
    return raw;
}

Font* FontCache::FallbackFor(const Font& primary, char32_t codepoint) {
    for (const Fallback& fallback : fallbacks_) {
        Font* font = Get(primary.IsBold() ? fallback.bold : fallback.regular, primary.PixelSize());
        // The primary itself can be one of the fallback faces; skipping it lets the search go on
        // to the next one.
        if (font && font != &primary && font->HasGlyph(codepoint)) return font;
    }
    return nullptr;
}

}  // namespace tv
