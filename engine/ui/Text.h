#pragma once
// A label: UTF-8 text in the object's rectangle, with alignment, wrapping, bold, the rich-text
// tags <color=...>, <b> and <size=...>, overflow or truncation at the bottom, and an optional
// best fit that shrinks the text until it fits. Sizes are canvas units; the text is rasterised
// at its final pixel size (fontSize times the canvas scale), so it stays crisp.
#include <string>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace tv {

class Text : public ComponentT<Text, Graphic> {
public:
    Text() { raycastTarget = false; }
    Text(const Text& other);

    std::string text;
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool bold = false;
    bool richText = true;
    VerticalOverflow overflow = VerticalOverflow::Overflow;
    bool bestFit = false;
    float bestFitMinSize = 20;
    float lineSpacing = 1;
    std::string font = "Roboto-Regular.ttf";
    std::string boldFont = "Roboto-Bold.ttf";

    // In canvas units: the unwrapped width, and the height when wrapped at the current width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    Vec2 PreferredSize() const override { return {PreferredWidth(), PreferredHeight()}; }

    void Paint(UiPainter& painter) override;

    // Labels that come to life (are first awoken, on showing) while tracking is on, oldest
    // first; a translation rewrites the ones made after it ran. Off, nothing is kept.
    static void TrackNewLabels(bool on);
    static std::vector<Handle> TakeNewLabels();

protected:
    void StampFields(DrawStamp& stamp) const override;
    void OnAttach() override;

public:
    // The layout as last painted (pixels, top-left of the box), for tests and caret placement.
    const TextLayoutResult& LastLayout() const { return layout_; }

    // The style the text is set with at `pixelScale` screen pixels per canvas unit.
    TextStyle MakeStyle(float pixelScale) const;
    // Screen pixels per canvas unit of the canvas above this object (1 outside a canvas).
    float CanvasScale() const;

private:
    // The inputs of the cached layout; a change in any of them lays the text out again.
    // Compared field by field so that an unchanged label costs no allocation.
    bool CacheMatches(float pixelScale, Vec2 box) const;
    void RememberCache(float pixelScale, Vec2 box);
    struct CacheKey {
        std::string text, font, boldFont;
        float fontSize = 0, bestFitMinSize = 0, lineSpacing = 0, pixelScale = 0;
        Color color;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = false, bold = false, richText = false, bestFit = false;
        VerticalOverflow overflow = VerticalOverflow::Overflow;
        Vec2 box;
        unsigned fontGeneration = 0;
    };
    CacheKey key_;
    bool cached_ = false;
    TextLayoutResult layout_;

    // Preferred sizes are asked for in every layout pass; they are measured again only when
    // what they depend on changes.
    struct Measured {
        std::string text, font, boldFont;
        float fontSize = 0, lineSpacing = 0, pixelScale = 0;
        bool bold = false, richText = false;
        unsigned fontGeneration = 0;
        float width = -1;                 // unwrapped width, canvas units
        float heightAt = -1, height = 0;  // height when wrapped at `heightAt` pixels
    };
    bool MeasuredMatches(float pixelScale) const;
    void Remeasure(float pixelScale) const;
    mutable Measured measured_;
};

}  // namespace tv
