#include "board/Game.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "board/ColorSwatch.h"
#include "board/PanZoom.h"
#include "board/Pixel.h"
#include "board/PlayState.h"
#include "board/ShapeControls.h"
#include "common/LevelKeys.h"
#include "engine/core/Redraw.h"
#include "engine/input/Input.h"
#include "engine/ui/Tweens.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "platform/Prefs.h"

// Sections: lifecycle; construction; cells' notices; per-frame step. The palette is in
// board/GamePalette.cpp, the painting gestures in board/GameInput.cpp.

namespace tv {

namespace {

uint32_t Pack(const std::uint8_t* px) {
    return uint32_t(px[0]) | uint32_t(px[1]) << 8 | uint32_t(px[2]) << 16 | uint32_t(px[3]) << 24;
}

Color Unpack(uint32_t v) {
    return {Rgba8::Unit(v & 0xff), Rgba8::Unit((v >> 8) & 0xff), Rgba8::Unit((v >> 16) & 0xff),
            Rgba8::Unit(v >> 24)};
}

}  // namespace

// --- lifecycle

void Game::Awake() {
    if (!camera) camera = Camera::Main();
}

void Game::Update() {
    if (!prepared_) {
        prepared_ = true;
        view_.Prepare(PixelsHolder.Get());
    }
    HandleInput();
    SyncView();
    StepCells();
}

void Game::SyncView() {
    if (!camera) camera = Camera::Main();
    if (Camera* cam = camera.Get()) view_.Sync(*cam);
}

// --- construction

void Game::GenPixels() {
    CreatePixelMap();
    CreateColorSwatches();
}

int Game::NumberFor(uint32_t rgba) {
    auto [it, added] = colorIndex_.try_emplace(rgba, ID);
    if (added) {
        Colors.emplace_back(Unpack(rgba), ID);
        ++ID;
    }
    return it->second;
}

std::vector<int> Game::NumberPixels() {
    std::vector<int> numbers(size_t(width) * size_t(height), 0);
    int lastNumber = 0;
    uint32_t lastColor = 0;
    // Read through the const view: the picture's pixels are shared with the button it came from.
    const std::uint8_t* pixels = std::as_const(Texture).Data();
    const size_t stride = Texture.Stride();
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* px = pixels + stride * size_t(height - 1 - y) + size_t(x) * 4;
            if (px[3] == 0) continue;
            const uint32_t rgba = Pack(px);
            // Runs of one colour are common in pixel art: skip the hash for them.
            const int number = rgba == lastColor && lastNumber ? lastNumber : NumberFor(rgba);
            lastColor = rgba;
            lastNumber = number;
            numbers[size_t(x) * size_t(height) + size_t(y)] = number;
        }
    }
    return numbers;
}

void Game::ReadCellParts(const GameObject& tpl) {
    static const uint32_t kBackground = NameTable::Intern("Background");
    static const uint32_t kBorder = NameTable::Intern("Border");
    static const uint32_t kText = NameTable::Intern("Text");
    BoardCells::Parts& parts = cells_.parts;
    parts = {};
    parts.root = Affine::Make({0, 0, 0}, tpl.LocalRotation(), tpl.LocalScale());
    auto local = [&](const GameObject& part) {
        return parts.root *
               Affine::Make(part.LocalPosition(), part.LocalRotation(), part.LocalScale());
    };
    bool face = false, border = false, text = false;
    for (const GameObject* c : tpl.Children()) {
        const uint32_t id = c->NameId();
        if (id == kBackground && !face) {
            face = true;
            parts.faceLocal = local(*c);
            if (const auto* r = c->GetComponent<SpriteRenderer>()) {
                parts.face = r->sprite;
                parts.faceOrder = r->sortingOrder;
            }
        } else if (id == kBorder && !border) {
            border = true;
            parts.borderLocal = local(*c);
            if (const auto* r = c->GetComponent<SpriteRenderer>()) {
                parts.border = r->sprite;
                parts.borderOrder = r->sortingOrder;
            }
        } else if (id == kText && !text) {
            text = true;
            parts.numberLocal = parts.numberHome = local(*c);
            if (const auto* t = c->GetComponent<TextMesh>()) {
                parts.ink = t->color.WithAlpha(1);
                parts.numberSize = parts.numberHomeSize = t->characterSize;
                parts.anchor = t->anchor;
                parts.numberOrder = t->sortingOrder;
            }
        }
    }
}

GameObject* Game::BareCellTemplate(GameObject* tpl) {
    if (GameObject* bare = bareTemplate_.Get(); bare && bareFrom_ == tpl) return bare;
    if (GameObject* old = bareTemplate_.Get()) old->GetWorld().Destroy(old);
    World& world = tpl->GetWorld();
    // Beside the template, inactive, so it is neither a cell nor ever started.
    GameObject* bare = world.Create(tpl->Name(), tpl->Parent());
    bare->SetActive(false);
    bare->SetLocalRotation(tpl->LocalRotation());
    bare->SetLocalScale(tpl->LocalScale());
    bare->AddComponent<Pixel>();
    bareTemplate_ = bare;
    bareFrom_ = tpl;
    return bare;
}

void Game::SetCellShape(const Sprite* face, const Sprite* border) {
    BoardCells::Parts& parts = cells_.parts;
    Redraw::Mark();
    if (face) parts.face = face;
    if (border) parts.border = border;
    // A narrow face (the triangle) has less room about the cell's middle than the square.
    if (const ShapeControls::NumberPlace* place = ShapeControls::NumberPlaceFor(face)) {
        const Vec2 scale = parts.numberHome.Scale();
        parts.numberLocal =
            parts.root * Affine::Make({place->at.x, place->at.y, 0},
                                      (parts.root.Inverse() * parts.numberHome).RotationDeg(),
                                      {scale.x, scale.y, 1});
        parts.numberSize = place->size;
    }
}

void Game::CreatePixelMap() {
    GameObject* holder = PixelsHolder.Get();
    GameObject* tpl = PixelTemplate.Get();
    if (!holder || !tpl) return;
    width = Texture.Width();
    height = Texture.Height();
    Pixels.assign(size_t(width) * size_t(height), Ref<Pixel>());
    cellGrid_.assign(Pixels.size(), nullptr);
    holder->ReserveChildren(holder->ChildCount() + Pixels.size());

    const ShapeControls* shapes = ShapeControls::Current();
    const std::string level = PlayState::Level();
    const int shape = ShapeControls::ShapeIndex(Prefs::GetString(LevelKeys::CurrentShape(level)));
    const Sprite* shapeFace = shapes && shape >= 0 ? shapes->ShapeSprite(shape) : nullptr;
    const Sprite* shapeBorder = shapes && shape >= 0 ? shapes->ShapeBorderSprite(shape) : nullptr;

    // Numbers first, in the scan order that decides them, so each colour's group is sized once
    // and the loop below reads neither the picture nor the map.
    const std::vector<int> numbers = NumberPixels();
    std::vector<Color> colorOf(static_cast<size_t>(ID));
    std::vector<std::vector<Ref<Pixel>>*> groupOf(size_t(ID), nullptr);
    {
        std::vector<size_t> groupSizes(static_cast<size_t>(ID), 0);
        for (int n : numbers) ++groupSizes[size_t(n)];
        for (const auto& [color, n] : Colors) {
            colorOf[size_t(n)] = color;
            groupOf[size_t(n)] = &PixelGroups[n];
            groupOf[size_t(n)]->reserve(groupSizes[size_t(n)]);
        }
    }
    cells_.Reset(width, height, colorOf);
    ReadCellParts(*tpl);
    if (shapeFace || shapeBorder) SetCellShape(shapeFace, shapeBorder);
    view_.Build(holder, width, height, &cells_);

    GameObject* bare = BareCellTemplate(tpl);
    World& world = holder->GetWorld();
    world.ReserveCopies(bare,
                        numbers.size() - size_t(std::count(numbers.begin(), numbers.end(), 0)));
    const uint32_t levelNameId = NameTable::Intern(level);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const size_t at = size_t(x) * size_t(height) + size_t(y);
            const int number = numbers[at];
            if (number == 0) continue;
            cells_.Place(at, number);
            GameObject* cellObj = world.Instantiate(bare, holder, {float(x), float(y), 0});
            Pixel* cell = cellObj->GetComponent<Pixel>();
            if (!cell) continue;
            cell->SetBoardPlace(x, y, levelNameId);
            cellGrid_[at] = cell;
            cellObj->SetActive(true);
            cell->ResetState();
            groupOf[size_t(number)]->emplace_back(cell);
        }
    }
    FillPixelsFromGrid();
    // Without a known shape word (a first opening writes "Square" only after the build) the
    // cells keep the template's square, and the square is what the markers show.
    if (ShapeControls* controls = ShapeControls::Current())
        controls->ShowShapeMarkers(shape >= 0 ? shape : 0);
}

// Pixels is row by row, the cells were made column by column: copied over in square tiles,
// so neither side jumps a whole row in memory for every cell.
void Game::FillPixelsFromGrid() {
    constexpr int kTile = 32;
    for (int x0 = 0; x0 < width; x0 += kTile)
        for (int y0 = 0; y0 < height; y0 += kTile)
            for (int y = y0; y < std::min(height, y0 + kTile); ++y)
                for (int x = x0; x < std::min(width, x0 + kTile); ++x)
                    if (Pixel* cell = cellGrid_[size_t(x) * size_t(height) + size_t(y)])
                        Pixels[size_t(x) + size_t(y) * size_t(width)] = cell;
}

void Game::CreateColorSwatches() {
    GameObject* holder = ColorButtonsHolder.Get();
    GameObject* tpl = ColorButtonPrefab.Get();
    if (holder && tpl) {
        World& world = holder->GetWorld();
        for (const auto& [color, number] : Colors) {
            GameObject* entry = world.Instantiate(tpl, holder);
            entry->SetActive(true);
            entry->SetLocalScale({1, 1, 1});
            auto* swatch = entry->GetComponent<ColorSwatch>();
            if (!swatch) continue;
            swatch->SetData(number, color);
            ColorSwatches.push_back(swatch);
            ++allSwatchID;
        }
    }
    // Cells restore their stored state in their first frame, which comes before this.
    Invoke("checkSwatches", kPaletteCheckDelay, [this] { checkSwatches(); });
}

void Game::ResetBoardState() {
    allSwatchID = 0;
    FilledPixelsCount = 0;
    ID = 1;
    PixelGroups.clear();
    Colors.clear();
    colorIndex_.clear();
    ColorSwatches.clear();
    swatchOf_.clear();
    SelectedColorSwatch = {};
    CancelInvoke("checkSwatches");
}

void Game::DestroyBoard() {
    Texture = Bitmap();
    // Last child first: each one leaves the end of its parent's list, so a board of a
    // quarter million cells does not shift the list once per cell.
    for (GameObject* holder : {PixelsHolder.Get(), ColorButtonsHolder.Get()}) {
        if (!holder) continue;
        const std::span<GameObject* const> children = holder->Children();
        for (size_t i = children.size(); i-- > 0;) holder->GetWorld().Destroy(children[i]);
    }
    Pixels.clear();
    cellGrid_.clear();
    width = height = 0;
    view_.Clear();
    cells_.Clear();
}

Pixel* Game::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
    size_t i = size_t(x) + size_t(y) * size_t(width);
    return i < Pixels.size() ? Pixels[i].Get() : nullptr;
}

int Game::ColorNumber(Color c) const {
    auto byte = [](float v) { return int(std::lround(v * 255)); };
    const uint8_t px[4] = {uint8_t(byte(c.r)), uint8_t(byte(c.g)), uint8_t(byte(c.b)),
                           uint8_t(byte(c.a))};
    const uint32_t rgba = Pack(px);
    if (Unpack(rgba) != c) return 0;  // not a colour any picture can hold
    auto it = colorIndex_.find(rgba);
    return it == colorIndex_.end() ? 0 : it->second;
}

int Game::CellCount() const {
    GameObject* holder = PixelsHolder.Get();
    return holder ? int(holder->ChildCount()) : 0;
}

// --- what cells tell the board

int Game::GridIndex(const Pixel& cell) const {
    const int x = cell.BoardX(), y = cell.BoardY();
    if (x < 0 || y < 0 || x >= width || y >= height) return -1;
    const int at = x * height + y;
    // A cell of a board that was left may outlive it until the end of its frame.
    return size_t(at) < cellGrid_.size() && cellGrid_[size_t(at)] == &cell ? at : -1;
}

void Game::CellFaceChanged(const Pixel& cell, Color face) {
    const int at = GridIndex(cell);
    if (at < 0) return;
    view_.SetFace(cell.BoardX(), cell.BoardY(), cells_.Hidden(size_t(at)) ? Color::Clear() : face);
}

void Game::CellShown(const Pixel& cell, bool shown) {
    const int at = GridIndex(cell);
    if (at < 0) return;
    Redraw::Mark();
    cells_.SetHidden(size_t(at), !shown);
    view_.SetFace(cell.BoardX(), cell.BoardY(), shown ? cell.FaceColor() : Color::Clear());
}

bool Game::WorthPrefetching() const {
    return cellGrid_.size() >= kPrefetchFromCells && Prefs::Store().WorthPrefetching();
}

void Game::CellStarting(const Pixel& cell) {
    const int at = GridIndex(cell);
    if (at < 0 || !WorthPrefetching()) return;
    // Cells start in the order they were made, the grid's order (holes only shift the lead).
    const size_t slot = size_t(at) + kSlotLead, record = size_t(at) + kRecordLead;
    if (slot < cellGrid_.size() && cellGrid_[slot]) cellGrid_[slot]->PrefetchStoredValue(false);
    if (record < cellGrid_.size() && cellGrid_[record])
        cellGrid_[record]->PrefetchStoredValue(true);
}

void Game::ForgetCell(const Pixel& cell) {
    const int at = GridIndex(cell);
    if (at < 0) return;
    cellGrid_[size_t(at)] = nullptr;
    // The arrays lose the cell with its object: nothing is drawn there any more.
    cells_.Place(size_t(at), 0);
    cells_.SetNumberObject(size_t(at), nullptr);
    view_.SetFace(cell.BoardX(), cell.BoardY(), Color::Clear());
}

void Game::CellFilled() {
    ++FilledPixelsCount;
    const PlayState* play = PlayState::Current();
    const std::string& level = play ? play->imgName : keyLevel_;
    if (level != keyLevel_ || percentKey_.empty()) {
        keyLevel_ = level;
        percentKey_ = LevelKeys::FillPercentage(level);
        progressKey_ = LevelKeys::InProgress(level);
    }
    const int cells = CellCount();
    if (cells > 0) Prefs::SetFloat(percentKey_, float(FilledPixelsCount) / float(cells) * 100);
    if (!LevelKeys::IsYes(progressKey_)) Prefs::SetString(progressKey_, LevelKeys::kYes);
}

void Game::StopHintPulses(const char* animation) {
    // Only the cells the hint gave a number object can be pulsing; the object goes with its
    // pulse, and the number is drawn at its place again.
    std::vector<std::pair<size_t, GameObject*>> numbers;
    for (const auto& [at, ref] : cells_.NumberObjects())
        if (GameObject* number = ref.Get()) numbers.emplace_back(at, number);
    for (const auto& [at, number] : numbers) {
        if (!Tweens::Has(number, animation)) continue;
        Tweens::Remove(number, animation);
        Redraw::Mark();
        cells_.SetNumberObject(at, nullptr);
        number->GetWorld().Destroy(number);
    }
}

// --- per-frame step

void Game::StepCells() {
    // The looks follow the camera's text opacity when drawn; a new opacity is a new frame.
    const float opacity = PanZoom::Instance ? PanZoom::Instance->TextOpacity : 0;
    if (opacity != lastOpacity_) {
        lastOpacity_ = opacity;
        Redraw::Mark();
    }
    // Every cell fills itself, in creation order.
    if (Input::GetKeyDown(Key::F))
        for (Pixel* cell : cellGrid_)
            if (cell) cell->Fill();
}

}  // namespace tv
