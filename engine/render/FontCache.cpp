/*
 * Hands out Font pointers from a map keyed by file name and size, opening a font on the first
 * request for that pair. A failed pair goes into a second set and gives null from then on without
 * another search, so the asset folder has to be set before the first Get. The constructor starts
 * SDL_ttf and the destructor stops it.
 */
#include "engine/render/FontCache.h"

#include <SDL_ttf.h>

#include <filesystem>

#include "platform/Log.h"

namespace tv {
namespace {

constexpr const char* kSystemFolders[] = {
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF",
    "/usr/share/fonts/truetype/material-design-icons-iconfont",
};

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    // With the error_code overload a missing or unreadable path gives false instead of an
    // exception.
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

FontCache::FontCache() {
    // SDL_ttf counts its initialisations, so several caches may live at once.
    if (TTF_Init() != 0) Log::Error(std::string("SDL_ttf unavailable: ") + TTF_GetError());
}

FontCache::~FontCache() {
    // Fonts close their handles as they are destroyed, which must happen before TTF_Quit; left to
    // the member's own destruction it would come after.
    fonts_.clear();
    TTF_Quit();
}

std::string FontCache::Resolve(std::string_view fileName) const {
    const std::filesystem::path name(fileName);
    if (name.is_absolute()) return IsFile(name) ? name.string() : std::string();
    if (!assetFolder_.empty()) {
        const auto path = std::filesystem::path(assetFolder_) / "fonts" / name;
        if (IsFile(path)) return path.string();
    }
    for (const char* folder : kSystemFolders) {
        const auto path = std::filesystem::path(folder) / name;
        if (IsFile(path)) return path.string();
    }
    return {};
}

Font* FontCache::Get(std::string_view fileName, int pixelSize) {
    const KeyLess::View view{fileName, pixelSize};
    if (auto it = fonts_.find(view); it != fonts_.end()) return it->second.get();
    if (pixelSize < 1 || failed_.find(view) != failed_.end()) return nullptr;
    Key key{std::string(fileName), pixelSize};
    const std::string path = Resolve(fileName);
    std::unique_ptr<Font> font = path.empty() ? nullptr : Font::Open(path, pixelSize);
    if (!font) {
        // Font::Open logs its own failures, so only an unresolved name is reported here.
        if (path.empty()) Log::Warning("Font not found: " + key.first);
        failed_.insert(std::move(key));
        return nullptr;
    }
    Font* raw = font.get();
    fonts_.emplace(std::move(key), std::move(font));
    return raw;
}

}  // namespace tv
