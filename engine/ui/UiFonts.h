#pragma once
// The fonts the UI measures text with. The UiRenderer hands its text renderer's font cache
// over, so layout and drawing agree glyph for glyph; without a renderer (logic tests) the UI
// opens its own cache on the system fonts.
#include "engine/render/FontCache.h"
#include "engine/render/TextLayout.h"

namespace tv {

class UiFonts {
public:
    static FontCache& Fonts();
    static TextLayout& Layout();
    // Switches to another cache (null: back to the UI's own). Cached text layouts are redone.
    static void Use(FontCache* fonts);
    // Changes whenever the cache changes; text layouts made with another value are stale.
    static unsigned Generation() { return generation_; }

private:
    static inline unsigned generation_ = 1;
};

}  // namespace tv
