#include "layout/board/FillEffects.h"

#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/world/ParticleBurst.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

GameObject* Effect(GameObject* holder, const char* name, const char* sprite) {
    GameObject* fx = holder->GetWorld().Create(name, holder);
    fx->SetTag(FillEffects::kTag);
    auto* burst = fx->AddComponent<ParticleBurst>();
    // A small puff around one cell that is gone well before the copy is destroyed (0.5 s).
    burst->count = 10;
    burst->lifetime = 0.45f;
    burst->speed = 2.6f;
    burst->size = 0.34f;
    burst->gravity = 3;
    burst->spin = 240;
    burst->sortingOrder = 20;
    burst->sprite = Assets::Sprite(sprite);
    return fx;
}

}  // namespace

void FillEffects::Build(GameObject* holder, GameManager& manager) {
    manager.ColorBlastFXSquare = Effect(holder, "ColorBlastFXSquare", "Particle");
    manager.ColorBlastFXCircle = Effect(holder, "ColorBlastFXCircle", "ParticleCircle");
    manager.ColorBlastFXTriangle = Effect(holder, "ColorBlastFXTriangle", "ParticleTriangle");
    manager.ColorBlastFXPolygon = Effect(holder, "ColorBlastFXPolygon", "ParticlePolygon");
}

}  // namespace tv
