/*
 * Gives one board cell its behaviour: restoring, filling, marking and selecting it, and the
 * effects of a fill. The cell itself keeps little more than its coordinates and level name id; its
 * number, state and stored flag sit in the BoardCells arrays reached through Game, and the look is
 * worked out from them on demand. State changes go through SetState, which writes the array and
 * reports the new face to Game. A saved fill is restored in Start and counted in the palette later
 * by checkFilledPixelsCount, whereas a fill during play is stored and counted at once in FillCell.
 */
#include "board/Pixel.h"

#include <charconv>
#include <cmath>
#include <random>

#include "board/ColorSwatch.h"
#include "board/Game.h"
#include "board/PanZoom.h"
#include "board/PlayState.h"
#include "board/PowerUps.h"
#include "board/ShapeControls.h"
#include "common/BoardLimits.h"
#include "common/LevelKeys.h"
#include "common/Settings.h"
#include "common/SoundFX.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Redraw.h"
#include "engine/core/World.h"
#include "engine/world/ParticleBurst.h"
#include "platform/Prefs.h"

namespace tv {

namespace {

static_assert(kMaxBoardSide <= INT16_MAX, "a cell keeps its place in sixteen bits");

// The pulse the hint puts on a cell's number.
constexpr const char* kHintPulse = "PixelPulseAnim";

// Twelve characters hold the longest 32-bit value, the eleven of -2147483648, so the conversion
// cannot run out of room. to_chars writes no terminator, hence the append by range.
void AppendInt(std::string& s, int v) {
    char buf[12];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    s.append(buf, end);
}

std::string Digits(int id) {
    return std::to_string(id);
}

}  // namespace

// The way from a cell to its data. Null means there is no game or the cell has no slot, and then
// `at` is left untouched, so callers must test the pointer before using the index.
BoardCells* Pixel::Cells(std::size_t& at) const {
    Game* game = Game::Instance;
    const int slot = game ? game->CellSlot(*this) : -1;
    if (slot < 0) return nullptr;
    at = std::size_t(slot);
    return &game->Cells();
}

// 0 stands for a cell without data; SwatchOfNumber accepts only numbers above 0, so it never leads
// to a palette entry.
int Pixel::ID() const {
    std::size_t at = 0;
    const BoardCells* cells = Cells(at);
    return cells ? cells->Number(at) : 0;
}

Color Pixel::PixelColor() const {
    std::size_t at = 0;
    const BoardCells* cells = Cells(at);
    return cells ? cells->ColorOfNumber(cells->Number(at)) : Color::Clear();
}

// Stays null until Game::checkSwatches has entered this number in its lookup.
ColorSwatch* Pixel::myColorSwatch() const {
    const Game* game = Game::Instance;
    const int number = ID();
    return game && number > 0 ? game->SwatchOfNumber(number) : nullptr;
}

BoardCells::State Pixel::State() const {
    std::size_t at = 0;
    const BoardCells* cells = Cells(at);
    return cells ? cells->StateOf(at) : BoardCells::State::Unfilled;
}

// Worked out anew on each call from the state and the current zoom, so zooming does not have to
// write to any cell. Without a PanZoom the opacity is 0, as at the full view.
BoardCells::Look Pixel::Shown() const {
    std::size_t at = 0;
    const BoardCells* cells = Cells(at);
    static const BoardCells::Parts kNoParts;
    const float opacity = PanZoom::Instance ? PanZoom::Instance->TextOpacity : 0;
    if (!cells)
        return BoardCells::LookOf(BoardCells::State::Unfilled, Color::Clear(), opacity, kNoParts);
    return cells->LookAt(at, opacity);
}

std::string Pixel::NumberText() const {
    return Shown().numberShown ? Digits(ID()) : std::string();
}

const Sprite* Pixel::FaceSprite() const {
    std::size_t at = 0;
    const BoardCells* cells = Cells(at);
    return cells ? cells->parts.face : nullptr;
}

const Sprite* Pixel::BorderSprite() const {
    std::size_t at = 0;
    const BoardCells* cells = Cells(at);
    return cells ? cells->parts.border : nullptr;
}

Vec3 Pixel::FaceCentre() const {
    std::size_t at = 0;
    const BoardCells* cells = Cells(at);
    const GameObject* o = gameObject();
    if (!o) return {};
    // The face's offset is shared by the whole board; multiplying it by this cell's own matrix
    // gives the place in the world, of which only the translation is needed.
    const Affine m = cells ? o->WorldMatrix() * cells->parts.faceLocal : o->WorldMatrix();
    return {m.tx, m.ty, m.tz};
}

Vec3 Pixel::NumberPosition() const {
    std::size_t at = 0;
    const BoardCells* cells = Cells(at);
    const GameObject* o = gameObject();
    if (!o) return {};
    // Once a number has an object of its own, that object's position counts, since it can be moved
    // away from the computed place.
    if (const GameObject* moved = cells ? cells->NumberObject(at) : nullptr)
        return moved->Position();
    const Affine m = cells ? o->WorldMatrix() * cells->parts.numberLocal : o->WorldMatrix();
    return {m.tx, m.ty, m.tz};
}

float Pixel::NumberSize() const {
    std::size_t at = 0;
    const BoardCells* cells = Cells(at);
    return cells ? cells->parts.numberSize : 0;
}

// Made on first request and then kept in the arrays, so later calls return the same object and a
// cell never gets two. Null for a cell without a slot.
GameObject* Pixel::NumberObject() {
    std::size_t at = 0;
    BoardCells* cells = Cells(at);
    if (!cells) return nullptr;
    if (GameObject* made = cells->NumberObject(at)) return made;
    // Placed as the template placed its number, the root's own turn and scale left out (the
    // cell object carries those).
    const Affine& m = cells->parts.numberLocal;
    const Affine& root = cells->parts.root;
    // The inverse takes the root's transform back out of numberLocal. With an unturned root of
    // scale 2 at the origin, a number at x = 1 comes out at 0.5.
    const Affine place = root.Inverse() * m;
    GameObject* number = gameObject()->GetWorld().Create("Text", gameObject());
    number->SetLocalPosition({place.tx, place.ty, 0});
    const Vec2 scale = place.Scale();
    number->SetLocalScale({scale.x, scale.y, 1});
    number->SetLocalRotation(place.RotationDeg());
    cells->SetNumberObject(at, number);
    return number;
}

void Pixel::Start() {
    Game::Call(&Game::CellStarting, *this);
    // A cell stored as filled comes back filled, quietly: no effect, no sound, and its key
    // (already "filled") is not written again. The palette entry is not set yet, so the
    // palette check counts it later.
    if (!LevelKeys::IsDone(KeyView())) return;
    std::size_t at = 0;
    // Set here because FillCell sets the flag only when it also stores; checkFilledPixelsCount
    // needs it to count this cell.
    if (BoardCells* cells = Cells(at)) cells->SetStoredDone(at, true);
    FillCell(nullptr, false);
}

void Pixel::OnEnable() {
    Game::Call(&Game::CellShown, *this, true);
}

void Pixel::OnDisable() {
    Game::Call(&Game::CellShown, *this, false);
}

void Pixel::OnDestroy() {
    Game::Call(&Game::ForgetCell, *this);
}

// The narrowing is lossless for board coordinates, given the assertion at the top. A negative x
// means the cell has no place, and its key is then empty.
void Pixel::SetBoardPlace(int x, int y, uint32_t levelNameId) {
    x_ = std::int16_t(x);
    y_ = std::int16_t(y);
    levelNameId_ = levelNameId;
}

// The view points into one buffer shared by all cells, so the next KeyView call on any cell
// overwrites it. Copy the text if it has to last longer.
std::string_view Pixel::KeyView() const {
    static std::string key;  // main thread only, like the preference store
    key.clear();
    AppendKey(key);
    return key;
}

// Level name "cat" with x = 3 and y = 12 gives "cat_3_12". Saved progress is found again under
// exactly this text, so changing the format would orphan it. The key is added to what the string
// already holds; clearing is up to the caller.
void Pixel::AppendKey(std::string& key) const {
    if (x_ < 0) return;
    key += NameTable::Get(levelNameId_);
    key += '_';
    AppendInt(key, x_);
    key += '_';
    AppendInt(key, y_);
}

void Pixel::PrefetchStoredValue(bool record) const {
    // A buffer of its own: the hint is given while another cell's key may be in KeyView's.
    static std::string key;
    key.clear();
    AppendKey(key);
    if (!key.empty()) Prefs::Prefetch(key, record);
}

// Overwrites whatever state the cell has, Filled included. Callers that must not undo a fill test
// IsFilledIn first.
void Pixel::SetState(BoardCells::State s) {
    std::size_t at = 0;
    BoardCells* cells = Cells(at);
    if (!cells) return;
    // The board draws its cells from the arrays, which no renderer watches.
    Redraw::Mark();
    cells->SetState(at, s);
    // The face is reported for opacity 0, the fully zoomed out look, whatever the zoom is at the
    // moment.
    Game::Call(
        &Game::CellFaceChanged, *this,
        BoardCells::LookOf(s, cells->ColorOfNumber(cells->Number(at)), 0, cells->parts).face);
}

// Filled and Wrong are settled by the state alone. In any other state the face as drawn is
// compared with the cell's own colour, so a cell that already shows that colour counts as filled:
// FillCell skips it and the completion check accepts it.
bool Pixel::IsFilledIn() const {
    std::size_t at = 0;
    const BoardCells* cells = Cells(at);
    if (!cells) return false;
    switch (cells->StateOf(at)) {
        case BoardCells::State::Filled:
            return true;
        // A cell whose own colour is the wrong mark's light red would otherwise read as filled
        // once marked, and its level could no longer be finished.
        case BoardCells::State::Wrong:
            return false;
        default: {
            const float opacity = PanZoom::Instance ? PanZoom::Instance->TextOpacity : 0;
            return FaceMatches(cells->LookAt(at, opacity).face,
                               cells->ColorOfNumber(cells->Number(at)));
        }
    }
}

// Clears the flag in memory along with the state; the key in the preferences is not touched here.
void Pixel::ResetState() {
    std::size_t at = 0;
    if (BoardCells* cells = Cells(at)) cells->SetStoredDone(at, false);
    SetState(BoardCells::State::Unfilled);
}

void Pixel::FillCell(PrefKeyBatch* keysToStore, bool store) {
    // Makes a second fill of the same cell harmless: the palette entry would otherwise count it
    // twice.
    if (IsFilledIn()) return;
    // Has to precede the palette update, because the completion check asks each cell of the number
    // whether it is filled, this one included.
    SetState(BoardCells::State::Filled);
    if (store) {
        std::size_t at = 0;
        if (BoardCells* cells = Cells(at)) cells->SetStoredDone(at, true);
        // With a batch the key is only added to it and this method writes nothing to the
        // preferences itself.
        if (keysToStore)
            keysToStore->Add(KeyView());
        else
            Prefs::SetInt(KeyView(), LevelKeys::kDone);
    }

    // May finish the entry, move the selection and complete the level before the rest runs.
    if (ColorSwatch* swatch = myColorSwatch()) {
        ++swatch->ColoredPixels;
        swatch->addFillAmount();
    }

    Game* game = Game::Instance;
    if (game) game->CellFilled();

    World& world = gameObject()->GetWorld();
    // Filling any cell ends a hint, not just the cell it pointed at.
    if (GameObject* hint = world.FindWithTag("HintAnim")) {
        world.Destroy(hint);
        if (game) game->StopHintPulses(kHintPulse);
    }
    // Something on the board changed since the last capture: leaving takes a thumbnail.
    if (PlayState* play = PlayState::Current()) play->_canSave = true;
    if (PowerUps* powers = PowerUps::Current()) powers->ConsumeAutoFill();
}

void Pixel::FillWrong() {
    // With the auto-fill power on, a tap under the wrong palette entry fills the cell properly
    // instead of marking it.
    if (const PowerUps* powers = PowerUps::Current(); powers && powers->_PowerAutoFill) {
        Fill();
        return;
    }
    if (IsFilledIn()) return;
    // No key is written for a mark, so it is not restored by Start.
    SetState(BoardCells::State::Wrong);
    SoundFX::Play(&SoundFX::playWrongFill);
}

// Replaces a wrong mark as well, since a marked cell does not count as filled: choosing or leaving
// a palette entry wipes the marks from that number's cells.
void Pixel::SetSelected(bool selected) {
    if (IsFilledIn()) return;
    SetState(selected ? BoardCells::State::Selected : BoardCells::State::Unfilled);
}

// RightNumberFill calls this after Fill, which may already have completed the level. If the panel
// is up by then, the last cell gets neither burst nor sound.
void Pixel::ShowFX() {
    const PlayState* play = PlayState::Current();
    if (play)
        if (GameObject* panel = play->LevelCompletePanel.Get(); panel && panel->ActiveInHierarchy())
            return;
    const ShapeControls* shapes = ShapeControls::Current();
    if (Settings::IsOn(Settings::Switch::Effects) && play && shapes) {
        const std::string level = play->imgName;
        int shape = ShapeControls::ShapeIndex(Prefs::GetString(LevelKeys::CurrentShape(level)));
        if (GameObject* tpl = shapes->ColorBlastTemplate(shape)) {
            // The burst belongs where the cell is drawn: its face's centre.
            World& world = gameObject()->GetWorld();
            GameObject* fx = world.Instantiate(tpl, nullptr, FaceCentre());
            fx->SetActive(true);
            if (auto* burst = fx->GetComponentInChildren<ParticleBurst>())
                burst->SetStartColor(PixelColor().WithAlpha(kFxAlpha));
            world.Destroy(fx, kFxLifetime);
        }
    }
    // The AudioSource added below doubles as a marker: a cell that has one does not play again.
    // The test for an empty list also protects the range of the pick, where size() - 1 would wrap
    // round to a huge number.
    if (SoundFX::Enabled() && !GetComponent<AudioSource>() && play && !play->FillSoundsFX.empty()) {
        static std::mt19937 rng{std::random_device{}()};
        std::uniform_int_distribution<size_t> pick(0, play->FillSoundsFX.size() - 1);
        auto* emitter = gameObject()->AddComponent<AudioSource>();
        emitter->SetVolume(kFillSoundVolume);
        emitter->SetClip(play->FillSoundsFX[pick(rng)]);
        emitter->Play();
    }
}

// Unconditional: a filled cell turns gray too, while its stored flag stays as it was.
void Pixel::fillGray() {
    SetState(BoardCells::State::Gray);
}

// Adds a restored cell to its palette entry. The flag is not cleared afterwards, so each further
// call would count the cell again; checkSwatches makes the call after entering the number in the
// lookup, without which nothing would be counted.
void Pixel::checkFilledPixelsCount() {
    std::size_t at = 0;
    const BoardCells* cells = Cells(at);
    if (!cells || !cells->StoredDone(at)) return;
    // Game::Instance needs no test here, because Cells returns data only when there is a game.
    ColorSwatch* swatch = Game::Instance->SwatchOfNumber(cells->Number(at));
    if (!swatch) return;
    ++swatch->ColoredPixels;
    swatch->addFillAmount();
}

void Pixel::changePixelShape(const Sprite* shape) {
    changePixelShapeInGameplay(shape, shape);
}

// No cell is passed on, because the sprites belong to the parts shared by the whole board: calling
// this on one cell concerns them all.
void Pixel::changePixelShapeInGameplay(const Sprite* shape, const Sprite* border) {
    Game::Call(&Game::SetCellShape, shape, border);
}

}  // namespace tv
