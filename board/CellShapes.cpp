// GameManager: the four cell shapes, their sprites and the markers that show the current one.
#include "shell/GameManager.h"

namespace tv {

std::array<ObjRef*, 8> GameManager::ShapeMarkers() {
    return {&ActiveSquareGP,
            &ActiveCircleGP,
            &ActiveTriangleGP,
            &ActivePolygonGP,
            &LevelCompleteActiveSquare,
            &LevelCompleteActiveCircle,
            &LevelCompleteActiveTriangle,
            &LevelCompleteActivePolygon};
}

void GameManager::ShowShapeMarkers(int shape) {
    const std::array<ObjRef*, 8> markers = ShapeMarkers();
    for (size_t i = 0; i < markers.size(); ++i) SetShown(*markers[i], int(i % 4) == shape);
}

int GameManager::ShapeIndex(std::string_view name) {
    for (size_t i = 0; i < kShapeNames.size(); ++i)
        if (name == kShapeNames[i]) return int(i);
    return -1;
}

const Sprite* GameManager::ShapeSprite(int shape) const {
    const Sprite* faces[] = {ShapeSqaure, ShapeCircle, ShapeTriangle, ShapePolygon};
    return shape >= 0 && shape < 4 ? faces[shape] : nullptr;
}

const Sprite* GameManager::ShapeBorderSprite(int shape) const {
    const Sprite* borders[] = {ShapeBorderSquare, ShapeBorderCircle, ShapeBorderTriangle,
                               ShapeBorderPolygon};
    return shape >= 0 && shape < 4 ? borders[shape] : nullptr;
}

GameObject* GameManager::ColorBlastTemplate(int shape) const {
    const ObjRef* templates[] = {&ColorBlastFXSquare, &ColorBlastFXCircle, &ColorBlastFXTriangle,
                                 &ColorBlastFXPolygon};
    return shape >= 0 && shape < 4 ? templates[shape]->Get() : nullptr;
}

}  // namespace tv
