#include "board/Pixel.h"

#include <charconv>
#include <cmath>
#include <random>

#include "board/ColorSwatch.h"
#include "board/Game.h"
#include "board/PlayState.h"
#include "board/PowerUps.h"
#include "board/ShapeControls.h"
#include "common/LevelKeys.h"
#include "common/Settings.h"
#include "common/SoundFX.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Redraw.h"
#include "engine/ui/Tweens.h"
#include "engine/world/ParticleBurst.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "platform/Prefs.h"

namespace tv {

namespace {

// The pulse the hint puts on a cell's number.
constexpr const char* kHintPulse = "PixelPulseAnim";

void AppendInt(std::string& s, int v) {
    char buf[12];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    s.append(buf, end);
}

std::string NumberText(int id) {
    return std::to_string(id);
}

}  // namespace

Color Pixel::GrayLook(Color c) {
    const float v = 0.85f + 0.15f * Gray(c);
    return {v, v, v, 1};
}

void Pixel::FindParts() {
    // By interned name, in one pass: every cell of a big board runs this twice.
    static const uint32_t kBackground = NameTable::Intern("Background");
    static const uint32_t kBorder = NameTable::Intern("Border");
    static const uint32_t kText = NameTable::Intern("Text");
    GameObject *face = nullptr, *border = nullptr, *text = nullptr;
    for (GameObject* c : gameObject()->Children()) {
        const uint32_t id = c->NameId();
        if (id == kBackground && !face)
            face = c;
        else if (id == kBorder && !border)
            border = c;
        else if (id == kText && !text)
            text = c;
    }
    if (face) Background = face->GetComponent<SpriteRenderer>();
    if (border) Border = border->GetComponent<SpriteRenderer>();
    if (text) Text = text->GetComponent<TextMesh>();
}

void Pixel::Awake() {
    FindParts();
    if (const TextMesh* t = Text.Get()) {
        const float rgb[3] = {t->color.r, t->color.g, t->color.b};
        for (int i = 0; i < 3; ++i) ink_[i] = std::uint8_t(std::lround(rgb[i] * 255));
    }
}

void Pixel::InkNumber(bool highlighted) {
    TextMesh* t = Text.Get();
    if (!t) return;
    const Color ink = highlighted ? kSelectedNumber : Color::FromBytes(ink_[0], ink_[1], ink_[2]);
    t->color = ink.WithAlpha(t->color.a);
    t->bold = highlighted;
}

void Pixel::Start() {
    Game::Call(&Game::CellStarting, *this);
    FindParts();
    // A cell stored as filled comes back filled, quietly: no effect, no sound. The palette
    // entry is not set yet, so the palette check counts it later.
    if (LevelKeys::IsDone(KeyView())) Fill();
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

void Pixel::SetBoardPlace(int x, int y, uint32_t levelNameId) {
    x_ = x;
    y_ = y;
    levelNameId_ = levelNameId;
}

std::string_view Pixel::KeyView() const {
    static std::string key;  // main thread only, like the preference store
    key.clear();
    AppendKey(key);
    return key;
}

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

void Pixel::SetFace(Color c) {
    SpriteRenderer* face = Background.Get();
    if (!face) return;
    // The board's TileLayer owns this cell's renderers, so their fields are not watched.
    Redraw::Mark();
    face->color = c;
    markedWrong_ = false;
    Game::Call(&Game::CellFaceChanged, *this, c);
}

void Pixel::NeedsStep() {
    appliedOpacity_ = -1;
    Game::Call(&Game::CellNeedsStep, *this);
}

bool Pixel::IsFilledIn() const {
    const SpriteRenderer* face = Background.Get();
    return face && !markedWrong_ && Color::DistanceSq(face->color, PixelColor) < 1e-10;
}

void Pixel::SetData(Color color, int colorID) {
    PixelColor = color;
    id_ = colorID;
    Redraw::Mark();
    if (SpriteRenderer* b = Border.Get()) b->color = Color::Black();
    if (TextMesh* t = Text.Get()) t->text = NumberText(colorID);
    InkNumber(false);
    SetFace(GrayLook(color));
    NeedsStep();
}

void Pixel::FillCell(PrefKeyBatch* keysToStore) {
    if (IsFilledIn()) return;
    if (SpriteRenderer* b = Border.Get()) {
        b->color = PixelColor;
        b->sortingOrder = kFilledSorting;
    }
    if (SpriteRenderer* f = Background.Get()) f->sortingOrder = kFilledSorting;
    SetFace(PixelColor);
    if (TextMesh* t = Text.Get()) t->text.clear();
    NeedsStep();
    if (keysToStore)
        keysToStore->Add(KeyView());
    else
        Prefs::SetInt(KeyView(), LevelKeys::kDone);

    // May finish the entry, move the selection and complete the level before the rest runs.
    if (ColorSwatch* swatch = myColorSwatch.Get()) {
        ++swatch->ColoredPixels;
        swatch->addFillAmount();
    }

    Game* game = Game::Instance;
    if (game) game->CellFilled();

    World& world = gameObject()->GetWorld();
    if (GameObject* hint = world.FindWithTag("HintAnim")) {
        world.Destroy(hint);
        if (game) game->StopHintPulses(kHintPulse);
    }
    // Something on the board changed since the last capture: leaving takes a thumbnail.
    if (PlayState* play = PlayState::Current()) play->_canSave = true;
    if (PowerUps* powers = PowerUps::Current()) powers->ConsumeAutoFill();
}

void Pixel::FillWrong() {
    if (const PowerUps* powers = PowerUps::Current(); powers && powers->_PowerAutoFill) {
        Fill();
        return;
    }
    if (IsFilledIn()) return;
    SetFace(kWrongFace);
    markedWrong_ = true;
    SoundFX::Play(&SoundFX::playWrongFill);
}

void Pixel::SetSelected(bool selected) {
    if (IsFilledIn()) return;
    SetFace(selected ? kSelectedFace : GrayLook(PixelColor));
    InkNumber(selected);
}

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
            GameObject* face = Background.gameObject();
            Vec3 at = face ? face->Position() : gameObject()->Position();
            World& world = gameObject()->GetWorld();
            GameObject* fx = world.Instantiate(tpl, nullptr, at);
            fx->SetActive(true);
            if (auto* burst = fx->GetComponentInChildren<ParticleBurst>())
                burst->SetStartColor(PixelColor.WithAlpha(kFxAlpha));
            world.Destroy(fx, kFxLifetime);
        }
    }
    if (SoundFX::Enabled() && !GetComponent<AudioSource>() && play && !play->FillSoundsFX.empty()) {
        static std::mt19937 rng{std::random_device{}()};
        std::uniform_int_distribution<size_t> pick(0, play->FillSoundsFX.size() - 1);
        auto* emitter = gameObject()->AddComponent<AudioSource>();
        emitter->SetVolume(kFillSoundVolume);
        emitter->SetClip(play->FillSoundsFX[pick(rng)]);
        emitter->Play();
    }
}

void Pixel::fillGray() {
    const float g = Gray(PixelColor);
    const Color gray{g, g, g, 1};
    SetFace(gray);
    if (SpriteRenderer* b = Border.Get()) b->color = gray;
    if (TextMesh* t = Text.Get()) t->text.clear();
    NeedsStep();
}

void Pixel::checkFilledPixelsCount() {
    ColorSwatch* swatch = myColorSwatch.Get();
    if (!swatch || !LevelKeys::IsDone(KeyView())) return;
    ++swatch->ColoredPixels;
    swatch->addFillAmount();
}

void Pixel::FrameStep(float textOpacity, bool fillKeyDown) {
    if (textOpacity != appliedOpacity_) {
        appliedOpacity_ = textOpacity;
        Redraw::Mark();
        if (TextMesh* t = Text.Get()) t->color.a = textOpacity;
        if (SpriteRenderer* b = Border.Get()) {
            const bool shown = textOpacity > 0.4f;
            b->color.a = shown ? textOpacity : 0;
            b->SetEnabled(shown);
        }
    }
    if (fillKeyDown) Fill();
}

void Pixel::changePixelShape(const Sprite* shape) {
    changePixelShapeInGameplay(shape, shape);
}

void Pixel::changePixelShapeInGameplay(const Sprite* shape, const Sprite* border) {
    Redraw::Mark();
    if (SpriteRenderer* f = Background.Get(); f && shape) f->sprite = shape;
    if (SpriteRenderer* b = Border.Get(); b && border) b->sprite = border;
    // A narrow face (the triangle) has less room about the cell's middle than the square.
    if (const ShapeControls::NumberPlace* place = ShapeControls::NumberPlaceFor(shape))
        if (TextMesh* t = Text.Get()) {
            t->gameObject()->SetLocalPosition({place->at.x, place->at.y, 0});
            t->characterSize = place->size;
        }
}

}  // namespace tv
