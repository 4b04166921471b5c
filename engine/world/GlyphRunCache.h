#pragma once
// Laid-out text for world labels, shared by every label with the same text, weight and pixel
// size: a board shows the same few numbers thousands of times, so each is laid out and its
// glyphs looked up once, not once per label per frame. A lookup allocates nothing.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextLayout.h"

namespace tv {

class TextRenderer;

class GlyphRunCache {
public:
    struct Glyph {
        TextureId texture;
        Rect uv;
        Rect box;  // pixels from the text box's top-left corner, y down
    };
    struct Run {
        std::vector<Glyph> glyphs;
        Vec2 size;  // the text box in pixels
    };
    // Beyond this many runs the cache starts over (a game that labels with ever new texts).
    static constexpr std::size_t kMaxRuns = 8192;

    // `generation` names the TextRenderer instance: a new one drops every run of the old.
    const Run& Get(TextRenderer& text, unsigned generation, std::string_view str, bool bold,
                   int pixelSize);
    void Clear();
    std::size_t Size() const { return runs_.size(); }

private:
    struct Key {
        std::string text;
        int pixelSize;
        bool bold;
    };
    struct KeyView {
        std::string_view text;
        int pixelSize;
        bool bold;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const {
            return (*this)(KeyView{k.text, k.pixelSize, k.bold});
        }
    };
    struct Equal {
        using is_transparent = void;
        static KeyView View(const Key& k) { return {k.text, k.pixelSize, k.bold}; }
        static KeyView View(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const KeyView x = View(a), y = View(b);
            return x.text == y.text && x.pixelSize == y.pixelSize && x.bold == y.bold;
        }
    };
    Run Build(TextRenderer& text, std::string_view str, bool bold, int pixelSize);

    TextRenderer* owner_ = nullptr;  // runs name this renderer's atlas pages
    unsigned generation_ = 0;
    std::unordered_map<Key, Run, Hash, Equal> runs_;
    TextLayoutResult scratch_;
};

}  // namespace tv
