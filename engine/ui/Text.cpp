/*
 * Measures a label and lays it out in pixels through the UiFonts layout, keeping both results
 * until an input changes. Preferred sizes are answered in canvas units from measured_, while Paint
 * fills layout_ for the current box and hands it to the painter. Both caches also compare the font
 * generation, so a change of it discards them. Labels attached while tracking is on are recorded
 * by handle in one list shared by all labels.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFonts.h"
#include "engine/ui/UiPainter.h"

namespace tv {

namespace {

struct NewLabels {
    bool tracking = false;
    std::vector<Handle> handles;
};

NewLabels& Fresh() {
    static NewLabels fresh;
    return fresh;
}

}  // namespace

void Text::TrackNewLabels(bool on) {
    Fresh().tracking = on;
    if (!on) Fresh().handles.clear();
}

// The swap empties the list but leaves tracking as it is, so a call returns only labels attached
// since the previous one.
std::vector<Handle> Text::TakeNewLabels() {
    std::vector<Handle> out;
    out.swap(Fresh().handles);
    return out;
}

void Text::OnAttach() {
    if (Fresh().tracking) Fresh().handles.push_back(GetHandle());
}

// Fields are listed by hand, so a new one must be added here to survive a copy. The caches are
// left out: measured_ starts at width -1 and the copy measures itself when first asked.
Text::Text(const Text& o)
    : ComponentT(o),
      text(o.text),
      fontSize(o.fontSize),
      alignment(o.alignment),
      wrap(o.wrap),
      bold(o.bold),
      richText(o.richText),
      overflow(o.overflow),
      bestFit(o.bestFit),
      bestFitMinSize(o.bestFitMinSize),
      lineSpacing(o.lineSpacing),
      font(o.font),
      boldFont(o.boldFont) {}  // the copy lays itself out when first drawn

// Nested canvases are passed over: only a root canvas supplies the scale.
float Text::CanvasScale() const {
    for (const GameObject* o = gameObject(); o; o = o->Parent())
        if (const auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->IsRoot())
            return canvas->scaleFactor();
    return 1;
}

TextStyle Text::MakeStyle(float pixelScale) const {
    TextStyle style;
    style.font = bold ? boldFont : font;
    style.boldFont = boldFont;
    // Rounds to whole pixels: 40 units at scale 0.33 is 13.2, so 13. The lower bound keeps a tiny
    // scale from asking for size 0.
    style.pixelSize = std::max(1, int(std::lround(fontSize * pixelScale)));
    style.color = color;
    // LowerCenter is 7: 7 % 3 * 0.5 gives column 0.5, so centre, and 7 / 3 * 0.5 gives row 1, so
    // bottom. The exact comparisons hold because only 0, 0.5 and 1 can occur.
    const float column = AnchorFractionX(alignment), row = AnchorFractionFromTop(alignment);
    style.hAlign = column == 0 ? HAlign::Left : column == 1 ? HAlign::Right : HAlign::Center;
    style.vAlign = row == 0 ? VAlign::Top : row == 1 ? VAlign::Bottom : VAlign::Middle;
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    style.verticalOverflow = overflow;
    style.bestFit = bestFit;
    style.bestFitMinSize = std::max(1, int(std::lround(bestFitMinSize * pixelScale)));
    style.richText = richText;
    style.sizeTagScale = pixelScale;
    return style;
}

// A negative width means nothing has been measured yet. The rectangle's width is not compared
// here, because the height keeps its own key in heightAt.
bool Text::MeasuredMatches(float pixelScale) const {
    const Measured& m = measured_;
    return m.width >= 0 && m.text == text && m.fontSize == fontSize && m.pixelScale == pixelScale &&
           m.bold == bold && m.richText == richText && m.lineSpacing == lineSpacing &&
           m.font == font && m.boldFont == boldFont && m.fontGeneration == UiFonts::Generation();
}

void Text::Remeasure(float pixelScale) const {
    Measured& m = measured_;
    m.text = text;
    m.font = font;
    m.boldFont = boldFont;
    m.fontSize = fontSize;
    m.lineSpacing = lineSpacing;
    m.pixelScale = pixelScale;
    m.bold = bold;
    m.richText = richText;
    m.fontGeneration = UiFonts::Generation();
    m.width = UiFonts::Layout().PreferredSize(text, MakeStyle(pixelScale)).x / pixelScale;
    // The stored height belongs to the old inputs; -1 makes PreferredHeight measure it again.
    m.heightAt = -1;
}

float Text::PreferredWidth() const {
    const float scale = CanvasScale();
    if (!MeasuredMatches(scale)) Remeasure(scale);
    return measured_.width;
}

float Text::PreferredHeight() const {
    const float scale = CanvasScale();
    if (!MeasuredMatches(scale)) Remeasure(scale);
    const RectTransform* rt = rectTransform();
    // The wrap width is in pixels: 300 units at scale 2 wrap at 600, and the measured height is
    // divided by 2 again. Without wrapping the key stays kUnbounded, so resizing the rectangle
    // costs no new measurement.
    const float width = wrap && rt ? rt->GetRect().w * scale : TextLayout::kUnbounded;
    if (measured_.heightAt != width) {
        measured_.height = UiFonts::Layout().PreferredSize(text, MakeStyle(scale), width).y / scale;
        measured_.heightAt = width;
    }
    return measured_.height;
}

bool Text::CacheMatches(float pixelScale, Vec2 box) const {
    const CacheKey& k = key_;
    return cached_ && k.text == text && k.fontSize == fontSize && k.pixelScale == pixelScale &&
           k.color == color && k.alignment == alignment && k.wrap == wrap && k.bold == bold &&
           k.richText == richText && k.overflow == overflow && k.bestFit == bestFit &&
           k.bestFitMinSize == bestFitMinSize && k.lineSpacing == lineSpacing && k.box == box &&
           k.font == font && k.boldFont == boldFont && k.fontGeneration == UiFonts::Generation();
}

void Text::RememberCache(float pixelScale, Vec2 box) {
    // Values are matched to CacheKey's members by position. Neighbours often share a type, so a
    // swapped pair would still compile and spoil the comparison.
    key_ = {text,           font,        boldFont,   fontSize,
            bestFitMinSize, lineSpacing, pixelScale, color,
            alignment,      wrap,        bold,       richText,
            bestFit,        overflow,    box,        UiFonts::Generation()};
    cached_ = true;
}

void Text::StampFields(DrawStamp& stamp) const {
    stamp.Add(std::string_view(text)).Add(fontSize).Add(alignment).Add(wrap).Add(bold);
    stamp.Add(richText).Add(overflow).Add(bestFit).Add(bestFitMinSize).Add(lineSpacing);
    stamp.Add(std::string_view(font)).Add(std::string_view(boldFont));
}

void Text::Paint(UiPainter& painter) {
    const RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    const Rect r = rt->GetRect();
    const float scale = painter.CanvasScale();
    const Vec2 box{r.w * scale, r.h * scale};
    if (!CacheMatches(scale, box)) {
        UiFonts::Layout().Layout(text, MakeStyle(scale), box, layout_);
        RememberCache(scale, box);
    }
    // The rectangle is relative to the pivot with y up, so the top-left corner of the text box is
    // x and yMax.
    painter.AddText(layout_, {r.x, r.yMax()}, scale);
}

}  // namespace tv
