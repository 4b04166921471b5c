#include "layout/CellShapeSprites.h"
#include "board/ShapeControls.h"

#include <map>

#include "engine/assets/Assets.h"
#include "layout/CellShapeArt.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

std::string ShapeWord(int shape) {
    return std::string(ShapeControls::kShapeNames[std::size_t(shape)]);
}

// Drawing every level is a noticeable part of a screen build in a debug run, and the pictures
// never change: they are kept for the program's life.
const Bitmap& SheetOf(int side) {
    static std::map<int, Bitmap> sheets;
    auto it = sheets.find(side);
    if (it == sheets.end()) it = sheets.emplace(side, CellShapeArt::Sheet(side)).first;
    return it->second;
}

const Sprite* TextureOf(int side) {
    const std::string name = "Layout/CellShapes/" + std::to_string(side);
    if (const Sprite* made = Assets::Find(name)) return made;
    const Bitmap& sheet = SheetOf(side);
    return Assets::SpriteFromImage(name, sheet.Width(), sheet.Height(), sheet.Bytes(),
                                   Filter::Linear);
}

// Registers `name` as picture `index`, with its chain of smaller levels from `top` down.
void RegisterChain(const std::string& name, int index, int top) {
    const Sprite* smaller = nullptr;
    for (int side = CellShapeSprites::kBottomSide; side <= top; side *= 2) {
        Sprite level = *TextureOf(side);
        level.name = side == top ? name : name + "@" + std::to_string(side);
        level.uv = CellShapeArt::Uv(index, side);
        level.pixelSize = {side, side};
        level.pixelsPerUnit = float(side);  // one cell at every level
        level.smaller = smaller;
        smaller = Assets::RegisterSprite(level.name, level);
    }
}

}  // namespace

std::string CellShapeSprites::FaceName(int shape) {
    return "Layout/Cell" + ShapeWord(shape);
}
std::string CellShapeSprites::BorderName(int shape) {
    return FaceName(shape) + "Border";
}
std::string CellShapeSprites::BurstName(int shape) {
    return "Layout/Burst" + ShapeWord(shape);
}

void CellShapeSprites::Register() {
    if (Assets::Find(FaceName(0))) return;
    for (int shape = 0; shape < 4; ++shape) {
        RegisterChain(FaceName(shape), shape, kTopSide);
        RegisterChain(BorderName(shape), 4 + shape, kTopSide);
        RegisterChain(BurstName(shape), 8 + shape, kBurstSide);
    }
}

const Sprite* CellShapeSprites::Face(int shape) {
    return Assets::Sprite(FaceName(shape));
}
const Sprite* CellShapeSprites::Border(int shape) {
    return Assets::Sprite(BorderName(shape));
}
const Sprite* CellShapeSprites::Burst(int shape) {
    return Assets::Sprite(BurstName(shape));
}

}  // namespace tv
