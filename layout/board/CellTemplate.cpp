/*
 * Assembles one board cell as a root object with three child parts, to be copied for the board.
 * Build creates the border, the face and the number at the same local point, then adds the Pixel
 * behaviour to the root. Creation order serves the lookup of the parts, while sorting orders
 * decide what covers what.
 */
#include "layout/board/CellTemplate.h"

#include "board/Pixel.h"
#include "engine/core/World.h"
#include "engine/ui/Theme.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "layout/CellShapeSprites.h"

namespace tv {

namespace {

constexpr Vec3 kCellMiddle{0.5f, 0.5f, 0};

SpriteRenderer* Part(GameObject* cell, const char* name, const Sprite* sprite, int order,
                     Color color) {
    GameObject* part = cell->GetWorld().Create(name, cell);
    part->SetLocalPosition(kCellMiddle);
    auto* r = part->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    r->sortingOrder = order;
    r->color = color;
    return r;
}

}  // namespace

GameObject* CellTemplate::Build(GameObject* holder) {
    GameObject* cell = holder->GetWorld().Create("Pixel", holder);
    // Parts in the order the cell looks them up; equal sorting orders draw in this order.
    Part(cell, "Border", CellShapeSprites::Border(0), 0, Color::Black());
    // Created second but drawn first: the face at -1 lies under the border at 0, and the number at
    // 1 lies over both.
    Part(cell, "Background", CellShapeSprites::Face(0), -1, Color::White());

    GameObject* text = cell->GetWorld().Create("Text", cell);
    text->SetLocalPosition(kCellMiddle);
    auto* number = text->AddComponent<TextMesh>();
    number->characterSize = kNumberSize;
    number->color = Theme::Ink;
    number->anchor = TextMesh::Anchor::MiddleCenter;
    number->sortingOrder = 1;

    cell->AddComponent<Pixel>();
    return cell;
}

}  // namespace tv
