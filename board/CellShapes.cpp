// ShapeControls: the four cell shapes, their sprites and the markers that show the current one;
// the shape buttons of the play screen and of the completion panel, and the panel's reset.
//   <level>_CurrentShapeGP  the shape word of the button pressed (play or completion panel)
#include "board/PlayControls.h"
#include "board/PlayState.h"
#include "board/ShapeControls.h"
#include "engine/core/Behaviour.h"

#include "board/Game.h"
#include "board/Pixel.h"
#include "common/LevelKeys.h"
#include "common/SoundFX.h"
#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "platform/Prefs.h"

namespace tv {

namespace {

// Images hold a copy of their sprite; cells need the registry's own, which outlives them and
// carries the smaller levels of the picture.
const Sprite* SpriteOf(const GameObject* part) {
    const Image* image = part ? part->GetComponent<Image>() : nullptr;
    if (!image || image->sprite.name.empty()) return nullptr;
    return Assets::Find(image->sprite.name);
}

// The first shape word the button's name contains, in the order they are tested; -1 for none.
int ShapeInName(const GameObject* button) {
    if (!button) return -1;
    for (size_t i = 0; i < ShapeControls::kShapeNames.size(); ++i)
        if (button->Name().find(ShapeControls::kShapeNames[i]) != std::string::npos) return int(i);
    return -1;
}

GameObject* Pressed() {
    return EventSystem::Current().currentSelectedGameObject();
}

// Every cell under the holder shows again: a running replay of the finished picture ends.
void ShowEveryCell(const Game& game) {
    if (GameObject* holder = game.PixelsHolder.Get())
        for (GameObject* cell : holder->Children()) cell->SetActive(true);
}

// Swaps the sprites every cell is drawn with: the board keeps its cells and draws them from
// the same batch, only with the new picture.
void ReshapeCells(Game& game, const Sprite* face, const Sprite* border) {
    game.SetCellShape(face, border);
}

}  // namespace

void ShapeControls::UseDefaultSprites() {
    const Sprite** faces[] = {&ShapeSqaure, &ShapeCircle, &ShapeTriangle, &ShapePolygon};
    const Sprite** borders[] = {&ShapeBorderSquare, &ShapeBorderCircle, &ShapeBorderTriangle,
                                &ShapeBorderPolygon};
    for (size_t i = 0; i < kShapeNames.size(); ++i) {
        const std::string name = "Cell" + std::string(kShapeNames[i]);
        if (!*faces[i]) *faces[i] = Assets::Sprite(name);
        if (!*borders[i]) *borders[i] = Assets::Sprite(name + "Border");
    }
}

std::array<ObjRef*, 8> ShapeControls::ShapeMarkers() {
    return {&ActiveSquareGP,
            &ActiveCircleGP,
            &ActiveTriangleGP,
            &ActivePolygonGP,
            &LevelCompleteActiveSquare,
            &LevelCompleteActiveCircle,
            &LevelCompleteActiveTriangle,
            &LevelCompleteActivePolygon};
}

void ShapeControls::ShowShapeMarkers(int shape) {
    const std::array<ObjRef*, 8> markers = ShapeMarkers();
    for (size_t i = 0; i < markers.size(); ++i) SetShown(*markers[i], int(i % 4) == shape);
}

int ShapeControls::ShapeIndex(std::string_view name) {
    for (size_t i = 0; i < kShapeNames.size(); ++i)
        if (name == kShapeNames[i]) return int(i);
    return -1;
}

const ShapeControls::NumberPlace* ShapeControls::NumberPlaceFor(const Sprite* face) {
    const ShapeControls* shapes = Current();
    if (!shapes || !face) return nullptr;
    for (const NumberPlace& place : shapes->numberPlaces)
        if (place.face == face) return &place;
    return nullptr;
}

const Sprite* ShapeControls::ShapeSprite(int shape) const {
    const Sprite* faces[] = {ShapeSqaure, ShapeCircle, ShapeTriangle, ShapePolygon};
    return shape >= 0 && shape < 4 ? faces[shape] : nullptr;
}

const Sprite* ShapeControls::ShapeBorderSprite(int shape) const {
    const Sprite* borders[] = {ShapeBorderSquare, ShapeBorderCircle, ShapeBorderTriangle,
                               ShapeBorderPolygon};
    return shape >= 0 && shape < 4 ? borders[shape] : nullptr;
}

GameObject* ShapeControls::ColorBlastTemplate(int shape) const {
    const ObjRef* templates[] = {&ColorBlastFXSquare, &ColorBlastFXCircle, &ColorBlastFXTriangle,
                                 &ColorBlastFXPolygon};
    return shape >= 0 && shape < 4 ? templates[shape]->Get() : nullptr;
}

void ShapeControls::changeShapeInGameplay() {
    SoundFX::Click();
    GameObject* button = Pressed();
    if (!button) return;
    if (Game* game = Game::Instance)
        ReshapeCells(*game, SpriteOf(button->FindChild("Ico")),
                     SpriteOf(button->FindChild("ShapeBorder")));
    for (ObjRef* marker : ShapeMarkers()) SetShown(*marker, false);
    if (GameObject* active = button->FindChild("Active")) active->SetActive(true);
    const int shape = ShapeInName(button);
    if (shape < 0) return;
    Prefs::SetString(LevelKeys::CurrentShape(play_->imgName),
                     std::string(kShapeNames[size_t(shape)]));
    SetShown(*ShapeMarkers()[size_t(4 + shape)], true);
}

void ShapeControls::changePixelShape() {
    play_->changeShape = true;
    SoundFX::Click();
    GameObject* button = Pressed();
    if (!button) return;
    const auto children = button->Children();
    const Sprite* shape = children.empty() ? nullptr : SpriteOf(children[0]);
    if (Game* game = Game::Instance) {
        ShowEveryCell(*game);
        ReshapeCells(*game, shape, shape);
    }
    for (const ObjRef& marker : ActiveShapes) SetShown(marker, false);
    for (size_t i = 0; i < 4; ++i) SetShown(*ShapeMarkers()[i], false);
    if (children.size() > 1) children[1]->SetActive(true);
    if (const int word = ShapeInName(button); word >= 0) {
        Prefs::SetString(LevelKeys::CurrentShape(play_->imgName),
                         std::string(kShapeNames[size_t(word)]));
        SetShown(*ShapeMarkers()[size_t(word)], true);
    }
    // The library shows the picture in its new shape; also for a button without a shape word.
    if (recaptureFinished) recaptureFinished();
}

void ShapeControls::ResetShape() {
    play_->changeShape = false;
    SoundFX::Click();
    if (Game* game = Game::Instance) {
        ShowEveryCell(*game);
        ReshapeCells(*game, DefaultSquarePixel, DefaultSquarePixel);
    }
    for (const ObjRef& marker : ActiveShapes) SetShown(marker, false);
}

}  // namespace tv
