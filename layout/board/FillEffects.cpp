#include "layout/board/FillEffects.h"

#include "engine/core/World.h"
#include "engine/world/ParticleBurst.h"
#include "layout/CellShapeSprites.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

GameObject* Effect(GameObject* holder, const char* name, int shape) {
    GameObject* fx = holder->GetWorld().Create(name, holder);
    fx->SetTag(FillEffects::kTag);
    auto* burst = fx->AddComponent<ParticleBurst>();
    // Pieces that fly clear of the cell (the slowest still a cell away) and fade by the time
    // the copy goes (0.5 s). Zoomed out, where a cell is a few pixels, the burst keeps a
    // readable size on the screen instead of shrinking with the board; each piece's darker rim
    // shows it against cells of its own colour.
    burst->count = 14;
    burst->lifetime = 0.48f;
    burst->speed = 6.5f;
    burst->size = 0.42f;
    burst->gravity = 4;
    burst->spin = 300;
    burst->minReachOfScreen = 0.09f;
    burst->minSizeOfScreen = 0.014f;
    burst->sortingOrder = 20;
    burst->sprite = CellShapeSprites::Burst(shape);
    return fx;
}

}  // namespace

void FillEffects::Build(GameObject* holder, GameManager& manager) {
    manager.ColorBlastFXSquare = Effect(holder, "ColorBlastFXSquare", 0);
    manager.ColorBlastFXCircle = Effect(holder, "ColorBlastFXCircle", 1);
    manager.ColorBlastFXTriangle = Effect(holder, "ColorBlastFXTriangle", 2);
    manager.ColorBlastFXPolygon = Effect(holder, "ColorBlastFXPolygon", 3);
}

}  // namespace tv
