/*
 * Builds by hand a small scene for the board tests and gives them handles on it. The constructor
 * passes BuildScreen to the test app, which creates the templates, camera, board, canvas and
 * sounds and wires their references; one frame then runs. Open hands a picture and a level name to
 * the board and waits until taps get through, and Leave clears the board again. The accessors go
 * through the Instance pointers of the board's classes, so they need a built screen. Picture turns
 * rows of letters into the bitmap that Open takes.
 */
#include "board/BoardTestScreen.h"
#include "common/ScreenFader.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/world/ParticleBurst.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"

namespace tv::test {

namespace {

// Makes the object that Game copies for its cells. It is parented to the inactive Templates
// object, so it is inactive in the scene while its own flag stays on.
GameObject* CellTemplate(World& w, GameObject* templates) {
    GameObject* cell = w.Create("Pixel", templates);
    auto part = [&](const char* name, const char* sprite, int order, Color color) {
        GameObject* p = w.Create(name, cell);
        // The parts sit at the middle of a one-unit cell whose origin is its corner. CellOnScreen
        // adds the same half unit, so the two must change together.
        p->SetLocalPosition({0.5f, 0.5f, 0});
        auto* r = p->AddComponent<SpriteRenderer>();
        r->sprite = Assets::Sprite(sprite);
        r->sortingOrder = order;
        r->color = color;
    };
    // From back to front the order is background -1, border 0, number 1. A filled cell moves its
    // face and border to -2, beneath all of these, as the fill test checks.
    part("Border", "CellSquareBorder", 0, Color::Black());
    part("Background", "CellSquare", -1, Color::White());
    GameObject* text = w.Create("Text", cell);
    text->SetLocalPosition({0.5f, 0.5f, 0});
    text->AddComponent<TextMesh>()->sortingOrder = 1;
    cell->AddComponent<Pixel>();
    return cell;
}

// Builds one palette entry and sets its ColorSwatch references by hand. The selection frame and
// the done mark start hidden.
GameObject* EntryTemplate(GameObject* templates) {
    const Vec2 size{BoardTestScreen::kEntrySize, BoardTestScreen::kEntrySize};
    GameObject* root = Ui::Object(templates, "Entry", size)->gameObject();
    Image* frame = Ui::Image(root, "newBorder", Sprite{}, size);
    frame->gameObject()->SetActive(false);
    Ui::Image(root, "Border", Sprite{}, size);
    GameObject* gauge = Ui::Object(root, "FillerHolder", size)->gameObject();
    Image* filler = Ui::Image(gauge, "Filler", Sprite{}, size);
    filler->type = Image::Type::Filled;
    // The gauge starts empty. Its amount is a share from 0 to 1: one painted cell out of two gives
    // 0.5.
    filler->fillAmount = 0;
    Ui::Image(root, "Background", Sprite{}, size * 0.6f);
    Ui::Label(root, "Txt", "");
    Image* done = Ui::Image(root, "imgDone", Sprite{}, size * 0.4f);
    done->gameObject()->SetActive(false);
    auto* entry = root->AddComponent<ColorSwatch>();
    entry->newBorder = frame->gameObject();
    entry->Filler = filler;
    entry->imgDone = done;
    return root;
}

// The strip: a horizontal scroll view over the bottom 17 % of the screen.
GameObject* Strip(GameObject* canvas, Game& game) {
    auto parts = Ui::ScrollView(canvas, "ColorsData", true, false);
    auto* rt = Ui::Rt(parts.object);
    // Anchored to the full width and to 0 to 0.17 of the height, with the pivot at the bottom
    // centre. With a canvas 960 units high the strip would be about 163 high.
    Ui::Anchor(rt, {0, 0}, {1, 0.17f}, {0.5f, 0}, {0, 0}, {0, 0});
    // The strip moves only when the board scrolls it: no springs or glides of its own to
    // blur what the tests measure.
    parts.scroll->movementType = ScrollRect::MovementType::Unrestricted;
    parts.scroll->inertia = false;
    // entry() finds entries by their child index here, so this object must hold nothing but
    // entries, in number order.
    game.ColorButtonsHolder = parts.content->gameObject();
    return parts.object;
}

GameObject* Hidden(World& w, GameObject* parent, const char* name) {
    GameObject* o = w.Create(name, parent);
    o->SetActive(false);
    return o;
}

// A panel as the layout builds them: modal, so while it is open the board takes no input.
GameObject* HiddenPanel(World& w, GameObject* parent, const char* name) {
    GameObject* o = Hidden(w, parent, name);
    o->AddComponent<ModalPanel>();
    return o;
}

// Each sound gets a child object with a source of its own, so play counts of different sounds stay
// apart.
Ref<AudioSource> Player(GameObject* host, const char* clip) {
    GameObject* o = host->GetWorld().Create(clip, host);
    auto* p = o->AddComponent<AudioSource>();
    p->SetClip(clip);
    return p;
}

void BuildScreen(World& w) {
    GameObject* templates = Hidden(w, nullptr, "Templates");

    GameObject* camObj = w.Create("Main Camera");
    camObj->SetTag(Camera::kMainTag);
    // The board lies at z 0 and the camera looks at it from -10. Tests that move the camera keep
    // this z.
    camObj->SetLocalPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    // PanZoom must share the camera's object, because camera() fetches the Camera component from
    // there.
    auto* pz = camObj->AddComponent<PanZoom>();

    auto* game = w.Create("Game")->AddComponent<Game>();
    game->camera = cam;
    GameObject* holder = w.Create("PixelsHolder");
    holder->AddComponent<ShowCompleteAnimation>()->animDelay = 0.5f;
    game->PixelsHolder = holder;
    game->PixelTemplate = CellTemplate(w, templates);
    game->ColorButtonPrefab = EntryTemplate(Ui::Canvas(w, "TemplatesCanvas")->gameObject());
    // This template is switched off itself, unlike the cell template, which is inactive only
    // through its parent.
    game->ColorButtonPrefab->SetActive(false);

    GameObject* canvas = Ui::Canvas(w, "Canvas")->gameObject();
    auto* gm = w.Create("GameManager")->AddComponent<GameManager>();
    // Strip also sets the game's ColorButtonsHolder, so the game has to exist before this call.
    gm->ColorsData = Strip(canvas, *game);
    gm->ZoomBtns = w.Create("ZoomBtns", canvas);
    pz->ZoomInBtn = w.Create("ZoomIn", gm->ZoomBtns.Get());
    pz->ZoomOutBtn = w.Create("ZoomOut", gm->ZoomBtns.Get());
    Image* settingsIco = Ui::Image(canvas, "SettingsIco", Sprite{}, {96, 96});
    Ui::Pin(Ui::Rt(settingsIco->gameObject()), TextAnchor::UpperRight, {-24, -24}, {96, 96});
    Image* backIco = Ui::Image(canvas, "BackIco", Sprite{}, {96, 96});
    Ui::Pin(Ui::Rt(backIco->gameObject()), TextAnchor::UpperLeft, {24, -24}, {96, 96});
    pz->SettingsIco = settingsIco;
    pz->BackIco = backIco;
    gm->SettingsButton = w.Create("SettingsButton", canvas);
    gm->BackButton = w.Create("BackButton", canvas);
    gm->LevelCompletePanel = Hidden(w, canvas, "LevelCompletePanel");
    gm->LevelCompleteParticles = Hidden(w, canvas, "LevelCompleteParticles");
    gm->SettingsPanel = HiddenPanel(w, canvas, "SettingsPanel");
    gm->HelpPanel = HiddenPanel(w, canvas, "HelpPanel");
    gm->TutorialsSeparatePanel = HiddenPanel(w, canvas, "TutorialsSeparatePanel");
    Image* fader = Ui::Panel(canvas, "Fader", Color::White());
    fader->gameObject()->AddComponent<CanvasGroup>();
    gm->Fader = fader->gameObject();
    gm->FillSoundsFX = {"fill_1", "fill_2", "fill_3", "fill_4"};
    // The two arrays run in parallel: entry i of one belongs to entry i of the other, and the loop
    // below relies on both having four entries.
    const char* shapes[] = {"Particle", "ParticleCircle", "ParticleTriangle", "ParticlePolygon"};
    ObjRef* blasts[] = {&gm->ColorBlastFXSquare, &gm->ColorBlastFXCircle, &gm->ColorBlastFXTriangle,
                        &gm->ColorBlastFXPolygon};
    for (int i = 0; i < 4; ++i) {
        GameObject* fx = w.Create(shapes[i], templates);
        // The templates carry the same tag that tests search for. A search for all tagged objects
        // therefore has to tell running effects from templates by whether they are active in the
        // scene.
        fx->SetTag("ColorBlast");
        fx->AddComponent<ParticleBurst>()->sprite = Assets::Sprite(shapes[i]);
        *blasts[i] = fx;
    }

    GameObject* sfxObj = w.Create("SoundFX");
    auto* sfx = sfxObj->AddComponent<SoundFX>();
    sfx->ButtonClickAS = Player(sfxObj, "button_click");
    sfx->ColorSwatchCompleteAS = Player(sfxObj, "swatch_complete");
    sfx->LevelCompleteAS = Player(sfxObj, "level_complete");
    sfx->WrongFillAS = Player(sfxObj, "wrong_fill");
    sfx->PowerExpAS = Player(sfxObj, "power_explosion");
    sfx->PowerMagicAS = Player(sfxObj, "power_magic");
    sfx->PowerAutoAS = Player(sfxObj, "power_auto");
    sfx->PowerTimerAS = Player(sfxObj, "power_timer");
    // With a single clip in the list, the same sound comes out however one is picked.
    sfx->LevelComplete = {"level_complete"};
    sfx->WrongFill = {"wrong_fill"};
}

}  // namespace

// The app is kept by reference and must outlive this screen.
BoardTestScreen::BoardTestScreen(TestApp& app) : app_(app) {
    app.Build(BuildScreen);
    app.Frames(1);
}

void BoardTestScreen::Open(const Bitmap& picture, const std::string& level) {
    // The name has to be set before GenPixels, because stored progress is kept under it, as in
    // Level9_1_0, and is restored while the board opens.
    manager().imgName = level;
    game().Texture = picture;
    game().GenPixels();
    panZoom().GenDefaultPos();
    app_.Frames(2);                        // cells and entries start, then the palette check runs
    app_.Wait(ScreenFader::kFadeSeconds);  // the fader lets taps through again
}

// Stored progress stays in the preferences, so opening the same level again brings its filled
// cells back.
void BoardTestScreen::Leave() {
    game().ClearBoard();
    manager().imgName.clear();
    app_.Frames(1);
}

// y counts from the bottom row: in {"RRG", "BBG"} cell (0, 0) is the lower left B. The coordinates
// must be those of an existing cell, not of a hole.
Pixel& BoardTestScreen::cell(int x, int y) const {
    Pixel* p = game().PixelAt(x, y);
    EXPECT_NE(p, nullptr) << "no cell at " << x << "," << y;
    return *p;
}

// Numbers start at 1, so entry(2) is child 1. Zero is not a valid number, since the index is
// unsigned.
ColorSwatch& BoardTestScreen::entry(int number) const {
    GameObject* o = game().ColorButtonsHolder->GetChild(size_t(number - 1));
    EXPECT_NE(o, nullptr) << "no entry " << number;
    return *o->GetComponent<ColorSwatch>();
}

// The count runs from the building of the screen, so a test of one action compares it before and
// after. A player that is not set counts as 0.
int BoardTestScreen::Plays(Ref<AudioSource> SoundFX::*player) const {
    AudioSource* p = (sounds().*player).Get();
    return p ? p->PlayCount() : 0;
}

Vec2 BoardTestScreen::CellOnScreen(int x, int y) const {
    Vec3 s = camera().WorldToScreenPoint({x + 0.5f, y + 0.5f, 0});
    // The camera measures y from the bottom and the gestures from the top. On a screen 960 high,
    // 200 becomes 760.
    return {s.x, float(Screen::Height()) - s.y};
}

// A tap goes through the input, so the cell must be in view and uncovered, and the selected number
// decides whether it is painted or marked wrong.
void BoardTestScreen::TapCell(int x, int y) {
    Vec2 at = CellOnScreen(x, y);
    app_.Tap(at.x, at.y);
}

Bitmap Picture(const std::vector<std::string>& rows) {
    const int h = int(rows.size());
    // The first row sets the width, so no later row may be shorter. With no rows the bitmap is 0
    // by 0.
    const int w = h ? int(rows[0].size()) : 0;
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // All channels start at zero, so '.' and letters without a case below become
            // transparent.
            Rgba8 px{};
            switch (rows[size_t(y)][size_t(x)]) {
                case 'R':
                    px = {255, 0, 0, 255};
                    break;
                case 'G':
                    px = {0, 255, 0, 255};
                    break;
                case 'B':
                    px = {0, 0, 255, 255};
                    break;
                case 'W':
                    px = {255, 255, 255, 255};
                    break;
                case 'K':
                    px = {0, 0, 0, 255};
                    break;
                case 'r':
                    px = {255, 0, 0, 128};
                    break;
                // The same colour as the wrong mark, for tests where a marked cell already looks
                // like its own colour.
                case 'P':
                    px = {255, 170, 170, 255};
                    break;
                case 'Y':
                    px = {255, 255, 0, 255};
                    break;
                // Alpha 1 of 255: almost invisible, yet not the zero alpha of a hole.
                case 'a':
                    px = {255, 0, 0, 1};
                    break;
                default:
                    break;
            }
            // Text row 0 goes to bitmap row 0 and is the top of the board. With h rows, text row y
            // becomes cell row h - 1 - y, so of two rows the first is cell row 1.
            b.SetPixel(x, y, px);
        }
    return b;
}

}  // namespace tv::test
