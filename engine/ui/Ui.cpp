/*
 * Builds ready-made interface objects in code, from bare rectangles up to complete controls.
 * Object creates a child with a RectTransform; Stretch, Anchor and Pin place it; the control
 * builders then add graphics, behaviour and child parts. Toggle and Slider receive their part
 * references and settings before their first value, so that the value is applied to a finished
 * control. Types are written tv::Image and so on where a builder of the same name would hide them.
 */
#include "engine/ui/Ui.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace tv {

// --- structure

tv::Canvas* Ui::Canvas(World& world, std::string_view name, int sortingOrder) {
    GameObject* obj = world.Create(name);
    obj->AddComponent<RectTransform>();
    auto* canvas = obj->AddComponent<tv::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->UpdateRoot();
    return canvas;
}

// Sets only the size; anchors, pivot and position keep the RectTransform's defaults until a layout
// helper changes them. The parent must not be null, as its world creates the child.
RectTransform* Ui::Object(GameObject* parent, std::string_view name, Vec2 size) {
    GameObject* obj = parent->GetWorld().Create(name, parent);
    auto* rt = obj->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    return rt;
}

// Adds the RectTransform when it is missing, so only a null object gives null.
RectTransform* Ui::Rt(GameObject* obj) {
    if (!obj) return nullptr;
    auto* rt = obj->GetComponent<RectTransform>();
    return rt ? rt : obj->AddComponent<RectTransform>();
}

// Margins are inward distances, while the offsets are measured from the anchored corners with y
// pointing up, which is why right and top change sign. With 24 on the left and right the rectangle
// stays 48 narrower than its parent, whatever the parent's size.
void Ui::Stretch(RectTransform* rt, RectOffset margins) {
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->anchoredPosition = {};
    rt->sizeDelta = {};
    rt->SetOffsetMin({margins.left, margins.bottom});
    rt->SetOffsetMax({-margins.right, -margins.top});
}

void Ui::Anchor(RectTransform* rt, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                Vec2 anchoredPosition, Vec2 sizeDelta) {
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->anchoredPosition = anchoredPosition;
    rt->sizeDelta = sizeDelta;
}

// Uses one point as both anchors and as pivot, so that corner, edge or centre of the object sits
// on the same point of the parent. Rows count from the top but y points up, hence the 1 minus:
// LowerCenter gives (0.5, 0), and an offset of (0, 470) lifts the bottom edge 470 units above the
// parent's. Under an upper anchor, moving inwards takes a negative y.
void Ui::Pin(RectTransform* rt, TextAnchor where, Vec2 offset, Vec2 size) {
    const Vec2 at{AnchorFractionX(where), 1 - AnchorFractionFromTop(where)};
    Anchor(rt, at, at, at, offset, size);
}

// A negative component leaves that axis as it was: {-1, 120} sets only the height. Calling it
// again updates the same LayoutElement.
void Ui::PreferSize(GameObject* obj, Vec2 size) {
    auto* element = obj->GetComponent<LayoutElement>();
    if (!element) element = obj->AddComponent<LayoutElement>();
    if (size.x >= 0) element->preferredWidth = size.x;
    if (size.y >= 0) element->preferredHeight = size.y;
}

// --- graphics

tv::Image* Ui::Panel(GameObject* parent, std::string_view name, Color color) {
    RectTransform* rt = Object(parent, name);
    Stretch(rt);
    auto* image = rt->gameObject()->AddComponent<tv::Image>();
    image->color = color;
    return image;
}

tv::Image* Ui::Image(GameObject* parent, std::string_view name, const Sprite& sprite, Vec2 size,
                     Color color) {
    auto* image = Object(parent, name, size)->gameObject()->AddComponent<tv::Image>();
    image->sprite = sprite;
    image->color = color;
    return image;
}

RoundedPanel* Ui::Card(GameObject* parent, std::string_view name, Vec2 size, Color color,
                       float radius) {
    auto* card = Object(parent, name, size)->gameObject()->AddComponent<RoundedPanel>();
    card->color = color;
    card->radius = radius;
    card->shadowAlpha = Theme::CardShadowAlpha;
    return card;
}

// The box is only a starting size, 800 wide and 1.6 font sizes high (44 gives 70.4); Button and
// InputField stretch the label over themselves afterwards.
tv::Text* Ui::Label(GameObject* parent, std::string_view name, std::string_view text,
                    float fontSize, Color color, TextAnchor align) {
    auto* label =
        Object(parent, name, {800, fontSize * 1.6f})->gameObject()->AddComponent<tv::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = align;
    return label;
}

tv::Icon* Ui::Icon(GameObject* parent, std::string_view name, std::string_view icon, float size,
                   Color color) {
    auto* glyph = Object(parent, name, {size, size})->gameObject()->AddComponent<tv::Icon>();
    glyph->name = icon;
    glyph->color = color;
    return glyph;
}

// --- controls

tv::Button* Ui::Button(GameObject* parent, std::string_view name, std::string_view text, Vec2 size,
                       ButtonColors colors) {
    RectTransform* rt = Object(parent, name, size);
    GameObject* obj = rt->gameObject();
    auto* background = obj->AddComponent<RoundedPanel>();
    background->color = colors.background;
    // Limits the radius to half the height: a button 120 high keeps the full 48, one 60 high gets
    // 30.
    background->radius = std::min(Theme::ButtonRadius, size.y * 0.5f);
    background->shadowAlpha = Theme::CardShadowAlpha * 0.8f;
    auto* button = obj->AddComponent<tv::Button>();
    // The text shrinks with low buttons: 80 high gives 32, while 120 high stays at the 44 limit.
    // Text has raycastTarget off by default, so the label does not take taps meant for the button.
    tv::Text* label = Label(obj, "Label", text, std::min(Theme::BodySize, size.y * 0.4f),
                            colors.foreground, TextAnchor::MiddleCenter);
    label->bold = true;
    label->wrap = false;
    Stretch(Rt(label->gameObject()), {24, 24, 0, 0});
    return button;
}

tv::Button* Ui::IconButton(GameObject* parent, std::string_view name, std::string_view icon,
                           float size, ButtonColors colors) {
    // Small requests are raised to the touch target: 60 becomes 96, and the icon follows at 48.
    size = std::max(size, Theme::TouchTarget);
    RectTransform* rt = Object(parent, name, {size, size});
    GameObject* obj = rt->gameObject();
    auto* background = obj->AddComponent<tv::Image>();
    background->shape = tv::Image::Shape::Circle;
    background->color = colors.background;
    auto* button = obj->AddComponent<tv::Button>();
    Icon(obj, "Icon", icon, size * 0.5f, colors.foreground);
    return button;
}

tv::Toggle* Ui::Toggle(GameObject* parent, std::string_view name, bool isOn) {
    constexpr Vec2 kSize{168, Theme::TouchTarget};
    constexpr float kKnob = 76;
    RectTransform* rt = Object(parent, name, kSize);
    GameObject* obj = rt->gameObject();
    auto* track = obj->AddComponent<RoundedPanel>();
    track->radius = kSize.y * 0.5f;
    auto* toggle = obj->AddComponent<tv::Toggle>();
    auto* knob = Object(obj, "Knob", {kKnob, kKnob})->gameObject()->AddComponent<tv::Image>();
    knob->shape = tv::Image::Shape::Circle;
    knob->color = Theme::Card;
    knob->raycastTarget = false;
    toggle->track = track;
    toggle->knob = knob->gameObject();
    toggle->onColor = Theme::Accent;
    toggle->offColor = Theme::Track;
    // The knob travels (168 - 96) / 2 = 36 units either way. With its radius of 38 it then reaches
    // 74 of the track's half width of 84, leaving the same 10-unit gap as above and below it.
    toggle->knobOnX = (kSize.x - kSize.y) * 0.5f;
    toggle->knobOffX = -toggle->knobOnX;
    // Comes last because it colours the track and moves the knob immediately, using the
    // references, colours and offsets set above. The toggle has not started yet, so it jumps to
    // its state without sliding.
    toggle->SetIsOnWithoutNotify(isOn);
    return toggle;
}

tv::Slider* Ui::Slider(GameObject* parent, std::string_view name, float minValue, float maxValue,
                       float value, float width) {
    constexpr float kTrack = 16, kHandle = 60;
    RectTransform* rt = Object(parent, name, {width, Theme::TouchTarget});
    GameObject* obj = rt->gameObject();
    // An invisible hit area the height of a touch target around the thin track.
    obj->AddComponent<tv::Image>()->color = Color::Clear();
    auto* slider = obj->AddComponent<tv::Slider>();
    auto bar = [&](std::string_view part, Color color) {
        // Anchored across the parent's full width at mid-height, so a zero width in sizeDelta
        // means as wide as the slider. The bars ignore the pointer and leave it to the 96-unit hit
        // area behind them.
        RectTransform* r = Object(obj, part, {0, kTrack});
        Anchor(r, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {}, {0, kTrack});
        auto* panel = r->gameObject()->AddComponent<RoundedPanel>();
        panel->color = color;
        panel->radius = kTrack * 0.5f;
        panel->raycastTarget = false;
        return r;
    };
    bar("Track", Theme::Track);
    RectTransform* fill = bar("Fill", Theme::Accent);
    RectTransform* handle = Object(obj, "Handle", {kHandle, kHandle});
    Anchor(handle, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {}, {kHandle, kHandle});
    auto* knob = handle->gameObject()->AddComponent<tv::Image>();
    knob->shape = tv::Image::Shape::Circle;
    knob->color = Theme::Accent;
    knob->raycastTarget = false;
    auto* dot =
        Object(handle->gameObject(), "Dot", {26, 26})->gameObject()->AddComponent<tv::Image>();
    dot->shape = tv::Image::Shape::Circle;
    dot->color = Theme::Card;
    dot->raycastTarget = false;
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->trackRect = rt;
    slider->minValue = minValue;
    slider->maxValue = maxValue;
    slider->SetValueWithoutNotify(value);
    return slider;
}

tv::InputField* Ui::InputField(GameObject* parent, std::string_view name,
                               std::string_view placeholder, Vec2 size) {
    RectTransform* rt = Object(parent, name, size);
    GameObject* obj = rt->gameObject();
    // A thin outline: the field's own panel in the divider colour, a white panel inside it.
    auto* outline = obj->AddComponent<RoundedPanel>();
    outline->color = Theme::Divider;
    outline->radius = 28;
    auto* field = obj->AddComponent<tv::InputField>();
    RectTransform* box = Object(obj, "Box");
    Stretch(box, {4, 4, 4, 4});
    auto* inner = box->gameObject()->AddComponent<RoundedPanel>();
    // The outline's 28 less the 4-unit margin, which keeps the two rounded corners concentric.
    inner->radius = 24;
    inner->raycastTarget = false;
    const float fontSize = std::min(Theme::BodySize, size.y * 0.4f);
    // Placeholder and typed text share font size, margins and alignment, so they start at the same
    // spot; neither wraps.
    auto label = [&](std::string_view part, std::string_view text, Color color) {
        tv::Text* t = Label(obj, part, text, fontSize, color, TextAnchor::MiddleLeft);
        t->wrap = false;
        Stretch(Rt(t->gameObject()), {36, 36, 0, 0});
        return t;
    };
    field->placeholder = label("Placeholder", placeholder, Theme::InkSoft);
    field->textComponent = label("Text", "", Theme::Ink);
    RectTransform* caret = Object(obj, "Caret", {4, fontSize * 1.2f});
    caret->gameObject()->AddComponent<tv::Image>()->color = Theme::Accent;
    caret->gameObject()->GetComponent<tv::Image>()->raycastTarget = false;
    caret->gameObject()->SetActive(false);
    field->caret = caret->gameObject();
    return field;
}

// Nests the content in a masked viewport in the scrolling object, and returns all three with the
// ScrollRect so callers can fill the content. Exactly one direction gives a list that sizes
// itself; both or neither gives a free area. The 800 by 1000 size is a starting value.
Ui::ScrollParts Ui::ScrollView(GameObject* parent, std::string_view name, bool horizontal,
                               bool vertical) {
    RectTransform* rt = Object(parent, name, {800, 1000});
    GameObject* obj = rt->gameObject();
    RectTransform* viewport = Object(obj, "Viewport");
    Stretch(viewport);
    viewport->gameObject()->AddComponent<RectMask>();
    // Invisible, but it takes the pointer, so a drag between the rows still scrolls.
    viewport->gameObject()->AddComponent<tv::Image>()->color = Color::Clear();
    RectTransform* content = Object(viewport->gameObject(), "Content");
    GameObject* c = content->gameObject();
    auto* fitter = c->AddComponent<ContentSizeFitter>();
    if (vertical && !horizontal) {
        // As wide as the viewport and hung from its top edge with the pivot there, so added rows
        // grow the content downwards and its top stays put.
        Anchor(content, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0});
        auto* group = c->AddComponent<VerticalLayoutGroup>();
        group->padding = {Theme::Spacing, Theme::Spacing, Theme::Spacing, Theme::Spacing};
        group->spacing = Theme::Spacing;
        group->childAlignment = TextAnchor::UpperCenter;
        fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    } else if (horizontal && !vertical) {
        // The same turned on its side: as high as the viewport, held at the left edge and growing
        // to the right.
        Anchor(content, {0, 0}, {0, 1}, {0, 0.5f}, {}, {0, 0});
        auto* group = c->AddComponent<HorizontalLayoutGroup>();
        group->padding = {Theme::Spacing, Theme::Spacing, Theme::Spacing, Theme::Spacing};
        group->spacing = Theme::Spacing;
        group->childAlignment = TextAnchor::MiddleLeft;
        fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    } else {
        // Free in both directions: the content keeps the size it is given, from the top-left.
        Anchor(content, {0, 1}, {0, 1}, {0, 1}, {}, {800, 1000});
        // No layout group is added in this branch, so the fitter has no rows to size from.
        c->RemoveComponent(fitter);
    }
    auto* scroll = obj->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = horizontal;
    scroll->vertical = vertical;
    return {obj, scroll, viewport, content};
}

// Reuses the horizontal scroll view for its nesting and its left-anchored content, then strips the
// automatic layout and adds a pager.
Ui::PagedView Ui::PagedScrollView(GameObject* parent, std::string_view name) {
    ScrollParts view = ScrollView(parent, name, true, false);
    GameObject* content = view.content->gameObject();
    // The pager lays its pages out itself.
    content->RemoveComponent(content->GetComponent<HorizontalLayoutGroup>());
    content->RemoveComponent(content->GetComponent<ContentSizeFitter>());
    view.scroll->inertia = false;
    auto* pager = view.object->AddComponent<tv::PagedScrollView>();
    return {view, pager};
}

}  // namespace tv
