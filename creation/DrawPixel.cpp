#include "creation/DrawPixel.h"

#include <random>

#include "board/PlayState.h"
#include "board/ShapeControls.h"
#include "common/Settings.h"
#include "creation/DrawManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Redraw.h"
#include "engine/core/World.h"
#include "engine/world/ParticleBurst.h"
#include "engine/world/SpriteRenderer.h"
#include "library/LevelFlow.h"

namespace tv {

namespace {

bool SameScale(float a, float b) {
    // Uniform scales: the squared distance of the two scale vectors is three times this.
    const double d = double(a) - b;
    return 3 * d * d < 1e-10;
}

}  // namespace

SpriteRenderer* DrawPixel::Face() const {
    return gameObject()->GetComponent<SpriteRenderer>();
}

Color DrawPixel::SpriteColor() const {
    const SpriteRenderer* face = Face();
    return face ? face->color : Color::White();
}

float DrawPixel::Scale() const {
    return gameObject()->LocalScale().x;
}

// The cells sit in a TileLayer, whose renderers are not watched for changes: a colour written
// here marks the frame itself (a scale change marks it through the transform).
void DrawPixel::Paint(Color color) {
    _isFilled = true;
    if (SpriteRenderer* face = Face()) face->color = color;
    Redraw::Mark();
    gameObject()->SetLocalScale({1, 1, 1});
    if (LevelFlow* flow = LevelFlow::Current()) flow->_canSaveCustom = true;
}

void DrawPixel::Erase() {
    _isFilled = false;
    if (SpriteRenderer* face = Face()) face->color = Color::White();
    Redraw::Mark();
    gameObject()->SetLocalScale({kEmptyScale, kEmptyScale, kEmptyScale});
}

void DrawPixel::OnPress() {
    if (DrawManager* dm = DrawManager::Instance) dm->currrentPixel = this;
}

void DrawPixel::OnRelease(bool overInterface, Vec2 releasePosition) {
    DrawManager* dm = DrawManager::Instance;
    if (!dm || overInterface || !dm->SamePosition(releasePosition, dm->lastMousePos)) return;
    if (!dm->CanTouchCells()) return;
    Apply();
}

void DrawPixel::OnEnter() {
    DrawManager* dm = DrawManager::Instance;
    if (!dm || !dm->canPaint) return;
    Apply();
}

void DrawPixel::Apply() {
    const DrawManager* dm = DrawManager::Instance;
    if (dm->_draw) {
        Paint(dm->CurentColor);
        ShowFX();
    } else if (dm->_Fill) {
        FillColor();
    } else if (dm->_Erase) {
        Erase();
    }
}

void DrawPixel::FillColor() {
    DrawManager* dm = DrawManager::Instance;
    GameObject* grid = dm ? dm->currentGrid.Get() : nullptr;
    if (!grid) return;
    const Color look = SpriteColor();
    const float scale = Scale();
    for (GameObject* child : grid->Children()) {
        auto* cell = child->GetComponent<DrawPixel>();
        if (!cell || !SameScale(cell->Scale(), scale)) continue;
        if (Color::DistanceSq(cell->SpriteColor(), look) >= 1e-10) continue;
        dm->Collect(cell);
    }
    StartCoroutine(PaintCollected());
}

Task DrawPixel::PaintCollected() {
    co_await EndOfFrame();
    // Fills started in the same frame share the list: the first one here paints them all.
    DrawManager::Call(&DrawManager::PaintCollected);
}

void DrawPixel::ShowFX() {
    const PlayState* play = PlayState::Current();
    const ShapeControls* shapes = ShapeControls::Current();
    DrawManager* dm = DrawManager::Instance;
    if (!play || !shapes || !dm) return;
    World& world = gameObject()->GetWorld();
    if (Settings::IsOn(Settings::Switch::Effects))
        if (GameObject* tpl = shapes->ColorBlastFXSquare.Get()) {
            GameObject* fx = world.Instantiate(tpl, nullptr, gameObject()->Position());
            fx->SetActive(true);
            if (auto* burst = fx->GetComponentInChildren<ParticleBurst>())
                burst->SetStartColor(dm->CurentColor.WithAlpha(kFxAlpha));
            world.Destroy(fx, kFxLifetime);
        }
    // The player stays on the cell, so a cell sounds only the first time it is painted.
    if (Settings::IsOn(Settings::Switch::SFX) && !GetComponent<AudioSource>() &&
        !play->FillSoundsFX.empty()) {
        static std::mt19937 rng{std::random_device{}()};
        std::uniform_int_distribution<size_t> pick(0, play->FillSoundsFX.size() - 1);
        auto* emitter = gameObject()->AddComponent<AudioSource>();
        emitter->SetVolume(kSoundVolume);
        emitter->SetClip(play->FillSoundsFX[pick(rng)]);
        emitter->Play();
    }
}

}  // namespace tv
