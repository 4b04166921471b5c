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
#include "engine/input/Input.h"
#include "engine/ui/Tweens.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "engine/world/TileLayer.h"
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

void Game::CreatePixelMap() {
    GameObject* holder = PixelsHolder.Get();
    GameObject* tpl = PixelTemplate.Get();
    if (!holder || !tpl) return;
    width = Texture.Width();
    height = Texture.Height();
    Pixels.assign(size_t(width) * size_t(height), Ref<Pixel>());
    cellGrid_.assign(Pixels.size(), nullptr);
    stepped_ = {};
    holder->ReserveChildren(holder->ChildCount() + Pixels.size());
    view_.Build(holder, width, height);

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

    World& world = holder->GetWorld();
    world.ReserveCopies(tpl,
                        numbers.size() - size_t(std::count(numbers.begin(), numbers.end(), 0)));
    const uint32_t levelNameId = NameTable::Intern(level);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const int number = numbers[size_t(x) * size_t(height) + size_t(y)];
            if (number == 0) continue;
            GameObject* cellObj = world.Instantiate(tpl, holder, {float(x), float(y), 0});
            cellObj->SetActive(true);
            Pixel* cell = cellObj->GetComponent<Pixel>();
            if (!cell) continue;
            cell->SetBoardPlace(x, y, levelNameId);
            cellGrid_[size_t(x) * size_t(height) + size_t(y)] = cell;
            cell->SetData(colorOf[size_t(number)], number);
            groupOf[size_t(number)]->emplace_back(cell);
            if (shapeFace || shapeBorder) cell->changePixelShapeInGameplay(shapeFace, shapeBorder);
            view_.AddCell(x, y, cellObj);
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
    stepped_ = {};
    needsStep_.clear();
    width = height = 0;
    view_.Clear();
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
    if (GridIndex(cell) < 0) return;
    const GameObject* o = cell.gameObject();
    view_.SetFace(cell.BoardX(), cell.BoardY(),
                  o && o->ActiveInHierarchy() ? face : Color::Clear());
}

void Game::CellShown(const Pixel& cell, bool shown) {
    if (GridIndex(cell) < 0) return;
    const SpriteRenderer* face = cell.Background.Get();
    view_.SetFace(cell.BoardX(), cell.BoardY(), shown && face ? face->color : Color::Clear());
}

void Game::CellNeedsStep(const Pixel& cell) {
    if (const int at = GridIndex(cell); at >= 0) needsStep_.push_back(at);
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
    for (Pixel* cell : cellGrid_) {
        if (!cell) continue;
        TextMesh* text = cell->Text.Get();
        if (!text || !Tweens::Has(text->gameObject(), animation)) continue;
        Tweens::Remove(text->gameObject(), animation);
        cell->gameObject()->SetLocalScale({1, 1, 1});
        cell->gameObject()->SetLocalRotation(0);
    }
}

// --- per-frame step

void Game::StepCells() {
    const float opacity = PanZoom::Instance ? PanZoom::Instance->TextOpacity : 0;
    if (Input::GetKeyDown(Key::F)) {
        // Every cell fills itself, in creation order; fills queue their next step themselves.
        needsStep_.clear();
        for (Pixel* cell : cellGrid_)
            if (cell) cell->FrameStep(opacity, true);
        stepped_ = {};
    }
    if (!needsStep_.empty()) {
        stepScratch_.swap(needsStep_);
        for (int at : stepScratch_)
            if (size_t(at) < cellGrid_.size())
                if (Pixel* cell = cellGrid_[size_t(at)]) cell->FrameStep(opacity, false);
        stepScratch_.clear();
        // A new board or F queues every cell once; that list is not kept for the odd cell.
        if (stepScratch_.capacity() > kKeptStepList) stepScratch_ = {};
        if (needsStep_.capacity() > kKeptStepList && needsStep_.empty()) needsStep_ = {};
    }
    StepCellsInView(opacity);
}

void Game::StepCellsInView(float opacity) {
    Camera* cam = camera.Get();
    TileLayer* layer = view_.Layer();
    StepRange range;
    // Drawn as one picture, no number or border shows: nothing to bring up to date.
    if (cam && layer && !view_.ShowsPicture())
        range.valid =
            layer->CellRange(cam->VisibleWorldRect(), range.x0, range.y0, range.x1, range.y1);
    // The layer keeps its old size while a left board's cells are going: the grid is the bound.
    range.x1 = std::min(range.x1, width - 1);
    range.y1 = std::min(range.y1, height - 1);
    range.valid = range.valid && !cellGrid_.empty() && range.x0 <= range.x1 && range.y0 <= range.y1;
    if (!range.valid || (range == stepped_ && opacity == lastOpacity_)) return;
    // The layer may still describe a board that was just emptied: step only cells that exist.
    if (width <= 0 || height <= 0 || cellGrid_.size() != size_t(width) * size_t(height)) return;
    range.x0 = std::max(range.x0, 0);
    range.y0 = std::max(range.y0, 0);
    range.x1 = std::min(range.x1, width - 1);
    range.y1 = std::min(range.y1, height - 1);
    stepped_ = range;
    lastOpacity_ = opacity;
    // Column by column, the order the cells were made in and so lie in memory.
    for (int x = range.x0; x <= range.x1; ++x) {
        Pixel* const* column = cellGrid_.data() + size_t(x) * size_t(height);
        for (int y = range.y0; y <= range.y1; ++y)
            if (Pixel* cell = column[y]) cell->FrameStep(opacity, false);
    }
}

}  // namespace tv
