#include "layout/board/Confetti.h"

#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/ui/Theme.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleBurst.h"

namespace tv {

namespace {

struct Piece {
    const char* sprite;
    Color color;
    float x;  // across the view, -1 (left edge) .. 1 (right edge)
};

constexpr Piece kPieces[] = {
    {"ParticleCircle", Theme::Accent, -0.6f},
    {"Particle", Color::FromBytes(255, 200, 87), -0.2f},
    {"ParticleTriangle", Color::FromBytes(92, 184, 232), 0.2f},
    {"ParticlePolygon", Theme::Success, 0.6f},
};

}  // namespace

GameObject* Confetti::Build(GameObject* cameraObject) {
    World& world = cameraObject->GetWorld();
    GameObject* root = world.Create("LevelCompleteParticles", cameraObject);
    for (const Piece& p : kPieces) {
        GameObject* burst = world.Create(p.sprite, root);
        auto* b = burst->AddComponent<ParticleBurst>();
        b->sprite = Assets::Sprite(p.sprite);
        b->count = 28;
        b->lifetime = 1.6f;
        b->sortingOrder = 30;
        b->SetStartColor(p.color);
    }
    root->AddComponent<Confetti>();
    root->SetActive(false);
    return root;
}

// Showing the object enables this parent before its children, and each burst plays as it is
// enabled, so this only has to aim them.
void Confetti::OnEnable() {
    auto* cam = gameObject()->GetComponentInParent<Camera>();
    if (!cam) return;
    // Everything in view units: half the visible height is the camera's size.
    float size = cam->orthographicSize;
    float halfWidth = size * cam->Aspect();
    for (size_t i = 0; i < gameObject()->ChildCount() && i < std::size(kPieces); ++i) {
        GameObject* child = gameObject()->GetChild(i);
        auto* b = child->GetComponent<ParticleBurst>();
        if (!b) continue;
        // Local to the camera, which sits 10 units in front of the board.
        child->SetLocalPosition({kPieces[i].x * halfWidth, size * 0.55f, 10});
        b->speed = size * 0.9f;
        b->size = size * 0.05f;
        b->gravity = size * 1.2f;
    }
}

}  // namespace tv
