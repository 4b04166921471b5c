/*
 * Holds one colour as hue, saturation and value and draws the whole picker from it. Update turns
 * the pointer's place on the pressed bar or square into new values, SetHsv clamps them, and Show
 * moves the markers and recolours the swatch and the text. The bar is painted once in Awake, while
 * the square is repainted only when the hue differs from shownHue_.
 */
#include "creation/ColorPicker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tv {

namespace {

std::uint8_t Byte(float v) {
    return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

void PutPixel(std::vector<std::uint8_t>& rgba, size_t at, Color c) {
    rgba[at] = Byte(c.r);
    rgba[at + 1] = Byte(c.g);
    rgba[at + 2] = Byte(c.b);
    rgba[at + 3] = 255;
}

// Where the pointer is inside an object's rectangle, 0..1 on each axis.
Vec2 Inside(GameObject* o, Vec2 screen) {
    auto* rt = o->GetComponent<RectTransform>();
    const Rect r = rt ? rt->ScreenRect() : Rect{};
    // A missing or empty rectangle gives the origin and avoids a division by zero.
    if (r.w <= 0 || r.h <= 0) return {0, 0};
    return {std::clamp((screen.x - r.x) / r.w, 0.0f, 1.0f),
            std::clamp((screen.y - r.y) / r.h, 0.0f, 1.0f)};
}

void PlaceMarker(const ObjRef& marker, Vec2 at) {
    auto* rt = marker ? marker->GetComponent<RectTransform>() : nullptr;
    if (!rt) return;
    // The anchors carry the position as a fraction of the parent, so the marker keeps its place
    // when the parent is resized.
    rt->anchorMin = rt->anchorMax = at;
    rt->anchoredPosition = {0, 0};
}

Image* ImageOf(const ObjRef& o) {
    return o ? o->GetComponent<Image>() : nullptr;
}

}  // namespace

// Splits the wheel into six sectors, in each of which one channel is v, one is p and one moves
// between them. For h = 0.5 with s and v at 1, scaled is 3, so sector 3 with f = 0 gives {0, 1,
// 1}, cyan.
Color ColorPicker::FromHsv(float h, float s, float v) {
    h = h - std::floor(h);
    const float scaled = h * 6;
    // A tiny negative h can round to exactly 1 after the wrap, making scaled 6. The cap keeps that
    // in the last sector, where f = 1 gives red as at hue 0.
    const int sector = std::min(5, int(scaled));
    const float f = scaled - float(sector);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

void ColorPicker::Awake() {
    std::vector<std::uint8_t> bar(size_t(kBarTexels) * 4);
    // Dividing by one less than the width brings the last texel to hue 1, so both ends of the bar
    // are red.
    for (int x = 0; x < kBarTexels; ++x)
        PutPixel(bar, size_t(x) * 4, FromHsv(float(x) / float(kBarTexels - 1), 1, 1));
    const Sprite* barSprite =
        Assets::SpriteFromImage(BarSpriteName(), kBarTexels, 1, bar, Filter::Linear);
    if (Image* image = ImageOf(HueBar); image && barSprite) image->sprite = *barSprite;
    // shownHue_ starts at -1, which no clamped hue equals, so this first call paints the square.
    Show();
}

void ColorPicker::PaintSquare() {
    // Saturation grows to the right, value upwards; row 0 of the picture is the top.
    const int n = kSquareTexels;
    std::vector<std::uint8_t> rgba(size_t(n) * size_t(n) * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            PutPixel(rgba, (size_t(y) * size_t(n) + size_t(x)) * 4,
                     FromHsv(hue, float(x) / float(n - 1), 1 - float(y) / float(n - 1)));
    const Sprite* sprite = Assets::SpriteFromImage(SquareSpriteName(), n, n, rgba, Filter::Linear);
    if (Image* image = ImageOf(SvSquare); image && sprite) image->sprite = *sprite;
    shownHue_ = hue;
}

void ColorPicker::Show() {
    if (hue != shownHue_) PaintSquare();
    PlaceMarker(HueMarker, {hue, 0.5f});
    // Anchors count upwards from the bottom, which matches the square's picture with its highest
    // value in the top row.
    PlaceMarker(SvMarker, {saturation, value});
    const Color c = FromHsv(hue, saturation, value);
    if (Image* swatch = ResultColor.Get()) swatch->color = c;
    // The square's marker carries the colour in its middle, so the finger sees what it picks.
    if (GameObject* marker = SvMarker.Get())
        if (GameObject* core = marker->FindChild("Core"))
            if (auto* image = core->GetComponent<Image>()) image->color = c;
    if (Text* hex = HexText.Get()) {
        // Room for the hash sign, six hex digits and the terminating zero.
        char text[8];
        std::snprintf(text, sizeof text, "#%02X%02X%02X", Byte(c.r), Byte(c.g), Byte(c.b));
        hex->text = text;
    }
}

void ColorPicker::SetHsv(float h, float s, float v) {
    hue = std::clamp(h, 0.0f, 1.0f);
    saturation = std::clamp(s, 0.0f, 1.0f);
    value = std::clamp(v, 0.0f, 1.0f);
    Show();
}

// Goes by the object that was pressed, not by what lies under the pointer. A pointer past the edge
// of that object gives the edge value, because Inside clamps.
void ColorPicker::Update() {
    if (!Input::GetMouseButton(0)) return;
    GameObject* pressed = EventSystem::Current().pressedObject();
    if (!pressed) return;
    const Vec2 at = Input::MousePosition();
    if (pressed == HueBar.Get()) {
        SetHsv(Inside(pressed, at).x, saturation, value);
    } else if (pressed == SvSquare.Get()) {
        const Vec2 p = Inside(pressed, at);
        SetHsv(hue, p.x, p.y);
    }
}

}  // namespace tv
