#pragma once
// Opens each (font file, pixel size) once and keeps it for the cache's life, so Font pointers
// stay valid and glyph atlas entries keyed by them never dangle. A file's bytes are read once
// for all its sizes. Files are looked up in the asset folder's fonts/ and then in the system's
// Roboto, Noto and Material Icons folders. Code points the text's own face lacks are drawn
// from the fallback faces (Noto for scripts Roboto does not cover).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Font.h"

namespace tv {

class FontFile;

class FontCache {
public:
    // A regular face and its bold, tried in order for code points the text's face lacks.
    struct Fallback {
        std::string regular, bold;
    };
    static const std::vector<Fallback>& DefaultFallbacks();

    FontCache() = default;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    void SetAssetFolder(std::string folder) { assetFolder_ = std::move(folder); }
    void SetFallbacks(std::vector<Fallback> fallbacks) { fallbacks_ = std::move(fallbacks); }
    // Null when the file is not found or cannot be opened (logged once per file and size).
    Font* Get(std::string_view fileName, int pixelSize);
    // The first fallback face, at `primary`'s size and weight, that has the code point; null
    // when none has it.
    Font* FallbackFor(const Font& primary, char32_t codepoint);
    // The path a file name resolves to, or empty. Absolute paths are taken as they are.
    std::string Resolve(std::string_view fileName) const;
    std::size_t Size() const { return fonts_.size(); }

private:
    using Key = std::pair<std::string, int>;
    // Looks keys up by string_view, so a hit allocates nothing.
    struct KeyLess {
        using is_transparent = void;
        using View = std::pair<std::string_view, int>;
        static View AsView(const Key& key) { return {key.first, key.second}; }
        static View AsView(const View& view) { return view; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return AsView(a) < AsView(b);
        }
    };
    std::shared_ptr<const FontFile> FileAt(const std::string& path);

    std::string assetFolder_;
    std::vector<Fallback> fallbacks_ = DefaultFallbacks();
    std::map<std::string, std::shared_ptr<const FontFile>> files_;
    std::map<Key, std::unique_ptr<Font>, KeyLess> fonts_;
    std::set<Key, KeyLess> failed_;
};

}  // namespace tv
