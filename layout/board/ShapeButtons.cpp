/*
 * Builds shape buttons in two looks from the same parts: Base makes a flat card with a Button on
 * it, and Picture lays centred images over that card. Play and Panel then differ in which images
 * they add and in what order. Neither attaches a click listener, so the caller does that on the
 * returned Button. ShapesDrawer looks up the marker by the child name "Active".
 */
#include "layout/board/ShapeButtons.h"
#include "board/ShapeControls.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Ui.h"
#include "layout/CellShapeSprites.h"
#include "layout/LayoutSprites.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

constexpr Color kUnfilled = Color::FromBytes(226, 222, 228);  // an unfilled cell's gray look

// `shape` must be a valid index into kShapeNames; the word becomes part of the button's name.
std::string Word(int shape) {
    return std::string(ShapeControls::kShapeNames[std::size_t(shape)]);
}

// A picture centred in the button, `share` of its side, drawn under the pointer's press.
Image* Picture(GameObject* button, const char* name, const Sprite& sprite, float side, float share,
               Color color) {
    Image* image = Ui::Image(button, name, sprite, {side * share, side * share}, color);
    Ui::Pin(Ui::Rt(image->gameObject()), TextAnchor::MiddleCenter, {0, 0},
            {side * share, side * share});
    // Lets a press reach the button's face below instead of stopping at the picture.
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

Button* Base(GameObject* parent, const std::string& name, float side) {
    RoundedPanel* face = Ui::Card(parent, name, {side, side}, Theme::Card, side * 0.3f);
    face->shadowAlpha = 0;
    return face->gameObject()->AddComponent<Button>();
}

}  // namespace

// Children are added back to front: the tint comes first so that the face and its border draw over
// it.
Button* ShapeButtons::Play(GameObject* parent, int shape, float side) {
    Button* b = Base(parent, "Shape" + Word(shape), side);
    GameObject* o = b->gameObject();
    RoundedPanel* active = Ui::Card(o, "Active", {side, side}, Theme::AccentSoft, side * 0.3f);
    active->shadowAlpha = 0;
    active->raycastTarget = false;
    Ui::Stretch(Ui::Rt(active->gameObject()));
    active->gameObject()->SetActive(false);
    Picture(o, "Ico", *CellShapeSprites::Face(shape), side, 0.58f, kUnfilled);
    Picture(o, "ShapeBorder", *CellShapeSprites::Border(shape), side, 0.58f, Theme::Ink);
    return b;
}

Button* ShapeButtons::Panel(GameObject* parent, int shape, float side) {
    Button* b = Base(parent, "LevelComplete" + Word(shape), side);
    GameObject* o = b->gameObject();
    Picture(o, "Image", *CellShapeSprites::Face(shape), side, 0.5f, Theme::Accent);
    // With a side of 100 the ring is 92 across and the face 50, so the ring clears the picture.
    Image* ring = Picture(o, "Active", LayoutSprites::Get(LayoutSprites::kRingThin), side, 0.92f,
                          Theme::Accent);
    ring->gameObject()->SetActive(false);
    return b;
}

}  // namespace tv
