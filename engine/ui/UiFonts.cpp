#include "engine/ui/UiFonts.h"

#include <memory>

namespace tv {
namespace {

FontCache* g_external = nullptr;

FontCache& Own() {
    static FontCache own;
    return own;
}

struct LayoutSlot {
    std::unique_ptr<TextLayout> layout;
    FontCache* fonts = nullptr;
};

LayoutSlot& Slot() {
    static LayoutSlot slot;
    return slot;
}

}  // namespace

FontCache& UiFonts::Fonts() {
    return g_external ? *g_external : Own();
}

TextLayout& UiFonts::Layout() {
    LayoutSlot& slot = Slot();
    FontCache& fonts = Fonts();
    if (!slot.layout || slot.fonts != &fonts) {
        slot.layout = std::make_unique<TextLayout>(fonts);
        slot.fonts = &fonts;
    }
    return *slot.layout;
}

void UiFonts::Use(FontCache* fonts) {
    if (fonts == g_external) return;
    g_external = fonts;
    // A new cache may sit where an old one was: never keep a layout made on the old one.
    Slot().layout.reset();
    ++generation_;
}

}  // namespace tv
