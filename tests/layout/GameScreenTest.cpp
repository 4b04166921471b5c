// The main screen as the board's behaviours expect it: the templates and their named parts,
// the tags, the palette strip's band, the controls' wiring, and a whole colouring session
// driven the way a player drives it.
#include <gtest/gtest.h>

#include "board/ColorSwatch.h"
#include "board/Game.h"
#include "board/PanZoom.h"
#include "board/Pixel.h"
#include "engine/core/Screen.h"
#include "engine/core/Screens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleBurst.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "layout/board/PaletteStrip.h"
#include "layout/screens/GameScreen.h"
#include "library/BoardLaunch.h"
#include "shell/GameManager.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::TestApp;

// Long enough for the opener's two steps, the palette check and the fader's fade.
constexpr float kOpenSeconds = 1.8f;

// A returning player's launch: the how-to-play panel was shown by an earlier first opening.
void OpenLevel(TestApp& app, const char* level, bool firstEverOpening = false) {
    // The screen list may already hold the name when an earlier test in the same process came
    // through here, so it is registered only once.
    if (!Screens::Exists(GameScreen::kName)) GameScreen::Register();
    if (!firstEverOpening) app.Prefs().SetInt("FTGP", 5);
    Result<BoardPicture> board = BoardSource::Level(level, TILVANE_ASSET_DIR);
    ASSERT_TRUE(board.ok()) << board.error();
    // The board has to be pending before the screen loads, since that is how the level reaches it.
    // The wait then lets the opening finish before a test looks at the screen.
    BoardLaunch::SetPending(std::move(*board));
    app.Load(GameScreen::kName);
    app.Wait(kOpenSeconds);
    ASSERT_NE(Game::Instance, nullptr);
    ASSERT_GT(Game::Instance->allSwatchID, 0) << "the board was built";
}

// Screen pixels from the top left, as the harness takes them.
Vec2 TopLeft(Vec2 bottomLeft) {
    // Only y is mirrored: on a screen 960 high, 100 from the bottom becomes 860 from the top.
    return {bottomLeft.x, float(Screen::Height()) - bottomLeft.y};
}

Vec2 CellOnScreen(const Pixel& cell) {
    // A cell's position is its lower-left corner, so half a unit each way gives its centre. The
    // result holds for the camera as it stands now; after a zoom or pan it must be worked out
    // again.
    Vec3 centre = cell.gameObject()->Position() + Vec3{0.5f, 0.5f, 0};
    return TopLeft(Camera::Main()->WorldToScreenPoint(centre).xy());
}

Vec2 EntryOnScreen(int number) {
    // Palette numbers start at 1 while children start at 0, so entry 2 is child 1.
    GameObject* entry = Game::Instance->ColorButtonsHolder->GetChild(number - 1);
    return TopLeft(entry->GetComponent<RectTransform>()->ScreenRect().Center());
}

// A missing part is recorded as a failure and comes back as null, because ASSERT_NE cannot leave a
// function that returns a pointer. A null parent counts as a missing part.
GameObject* Part(GameObject* o, const char* name) {
    GameObject* part = o ? o->FindChild(name) : nullptr;
    EXPECT_NE(part, nullptr) << "missing part " << name;
    return part;
}

TEST(GameScreenTest, CellTemplateHasThePartsAndOrdersTheCellsExpect) {
    TestApp app;
    OpenLevel(app, "Level1");
    GameObject* tpl = Game::Instance->PixelTemplate.Get();
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(tpl->Name(), "Pixel");
    EXPECT_FALSE(tpl->ActiveInHierarchy()) << "a template never draws";
    EXPECT_NE(tpl->GetComponent<Pixel>(), nullptr);
    struct Layer {
        const char* name;
        int order;
    };
    // The lower order draws first, so the face at -1 lies under its outline at 0. A size of one
    // unit makes neighbouring cells, one unit apart, meet edge to edge.
    for (Layer l : {Layer{"Border", 0}, Layer{"Background", -1}}) {
        auto* r = Part(tpl, l.name)->GetComponent<SpriteRenderer>();
        ASSERT_NE(r, nullptr) << l.name;
        EXPECT_EQ(r->sortingOrder, l.order) << l.name;
        EXPECT_NEAR(r->WorldSize().x, 1, 1e-5) << l.name << " spans one unit";
        EXPECT_NEAR(r->WorldSize().y, 1, 1e-5) << l.name << " spans one unit";
    }
    EXPECT_NE(Part(tpl, "Text")->GetComponent<TextMesh>(), nullptr);

    // A built cell placed at (x, y) draws over the unit square from (x, y) to (x+1, y+1).
    Pixel* cell = nullptr;
    // The assignment in the condition is intended: an entry can be empty, and the loop stops at
    // the first one that holds a cell.
    for (const Ref<Pixel>& p : Game::Instance->Pixels)
        if ((cell = p.Get())) break;
    ASSERT_NE(cell, nullptr);
    Vec3 corner = cell->gameObject()->Position();
    EXPECT_EQ(corner, Vec3(float(cell->BoardX()), float(cell->BoardY()), 0));
    EXPECT_EQ(cell->FaceCentre(), (corner + Vec3{0.5f, 0.5f, 0}));
    EXPECT_EQ(cell->NumberPosition(), (corner + Vec3{0.5f, 0.5f, 0}));
    // The template's Border, Background and Text children do not appear under a built cell, so
    // code that looks for those parts on a cell finds none.
    EXPECT_EQ(cell->gameObject()->ChildCount(), 0u) << "a cell object holds only its Pixel";
}

TEST(GameScreenTest, PaletteEntryTemplateIsWiredToItsParts) {
    TestApp app;
    OpenLevel(app, "Level1");
    GameObject* tpl = Game::Instance->ColorButtonPrefab.Get();
    ASSERT_NE(tpl, nullptr);
    EXPECT_FALSE(tpl->ActiveInHierarchy());
    auto* entry = tpl->GetComponent<ColorSwatch>();
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(tpl->GetComponent<Button>(), nullptr);
    EXPECT_NE(Part(tpl, "Txt")->GetComponent<Text>(), nullptr);
    EXPECT_NE(Part(tpl, "Background")->GetComponent<Image>(), nullptr);
    EXPECT_NE(Part(tpl, "Border")->GetComponent<Image>(), nullptr);
    ASSERT_TRUE(entry->newBorder);
    EXPECT_NE(entry->newBorder->GetComponent<Image>(), nullptr);
    ASSERT_TRUE(entry->Filler);
    // The expected nesting is entry, then gauge, then Filler, so hiding the gauge hides the Filler
    // with it and leaves the rest of the entry showing.
    GameObject* gauge = entry->Filler.gameObject()->Parent();
    EXPECT_NE(gauge, tpl) << "the fill indicator has a container of its own";
    EXPECT_EQ(gauge->Parent(), tpl);
    EXPECT_EQ(entry->Filler->type, Image::Type::Filled);
    ASSERT_TRUE(entry->imgDone);
    // ActiveSelf is asked here because the whole template is inactive: ActiveInHierarchy would be
    // false even if this mark had been left on.
    EXPECT_FALSE(entry->imgDone.gameObject()->ActiveSelf());

    // Copies point at their own parts, not at the template's.
    GameObject* first = Game::Instance->ColorButtonsHolder->GetChild(0);
    // Cloning has to redirect these references. If a copy kept the template's, its progress would
    // be drawn on the hidden template and its own gauge would stay still.
    auto* copy = first->GetComponent<ColorSwatch>();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->Filler.gameObject()->IsChildOf(first));
    EXPECT_TRUE(copy->newBorder->IsChildOf(first));
    EXPECT_TRUE(copy->imgDone.gameObject()->IsChildOf(first));
}

TEST(GameScreenTest, FillEffectTemplatesAreTaggedBursts) {
    TestApp app;
    OpenLevel(app, "Level1");
    GameManager* gm = GameManager::Instance;
    for (const ObjRef& fx : {gm->ColorBlastFXSquare, gm->ColorBlastFXCircle,
                             gm->ColorBlastFXTriangle, gm->ColorBlastFXPolygon}) {
        ASSERT_TRUE(fx);
        EXPECT_EQ(fx->Tag(), "ColorBlast") << fx->Name();
        EXPECT_NE(fx->GetComponent<ParticleBurst>(), nullptr) << fx->Name();
        EXPECT_FALSE(fx->ActiveInHierarchy()) << fx->Name();
    }
    EXPECT_EQ(gm->FillSoundsFX, (std::vector<std::string>{"fill_1", "fill_2", "fill_3", "fill_4"}));
    EXPECT_TRUE(gm->WrongFillToggle);
}

TEST(GameScreenTest, PaletteStripFillsTheBottomBandOnEveryScreenShape) {
    for (TestApp::Options size :
         {TestApp::Options{540, 960}, TestApp::Options{900, 1200}, TestApp::Options{720, 1560}}) {
        TestApp app(size);
        OpenLevel(app, "Level1");
        GameManager* gm = GameManager::Instance;
        ASSERT_TRUE(gm->ColorsData);
        // The touch limit and the strip's band must be the same fraction of the screen's height.
        // If they drifted apart, there would be a stripe where the palette is drawn but a touch
        // counts for the board, or the reverse.
        EXPECT_FLOAT_EQ(gm->touchLimitY, PaletteStrip::kBand);
        Rect strip = gm->ColorsData->GetComponent<RectTransform>()->ScreenRect();
        float band = PaletteStrip::kBand * float(size.height);
        EXPECT_GE(strip.y, 0) << size.width << "x" << size.height;
        EXPECT_LE(strip.yMax(), band + 0.5f) << size.width << "x" << size.height;
        EXPECT_GT(strip.h, band * 0.75f) << "the strip uses its band";
        EXPECT_GT(strip.w, size.width * 0.9f);

        auto* scroll = gm->ColorsData->GetComponent<ScrollRect>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_TRUE(scroll->horizontal);
        EXPECT_FALSE(scroll->vertical);
        GameObject* content = Game::Instance->ColorButtonsHolder.Get();
        EXPECT_EQ(scroll->content.gameObject(), content);
        EXPECT_NE(content->GetComponent<HorizontalLayoutGroup>(), nullptr);
        // Every entry lies inside the band, left to right in number order.
        float lastX = -1;
        // Starting from -1 lets the first entry sit at x = 0; each later one must begin strictly
        // further right. No right limit is checked, because the strip scrolls sideways.
        for (GameObject* e : content->Children()) {
            Rect r = e->GetComponent<RectTransform>()->ScreenRect();
            EXPECT_LE(r.yMax(), band);
            EXPECT_GT(r.x, lastX);
            lastX = r.x;
        }
    }
}

TEST(GameScreenTest, ControlsOpenAndCloseTheirPanels) {
    TestApp app;
    OpenLevel(app, "Level1");
    GameManager* gm = GameManager::Instance;
    PanZoom* cam = PanZoom::Instance;
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(Camera::Main()->gameObject(), cam->gameObject());
    EXPECT_EQ(cam->gameObject()->Position().z, -10);
    for (const ObjRef* shown :
         {&gm->BackButton, &gm->SettingsButton, &gm->ZoomBtns, &cam->ZoomInBtn})
        EXPECT_TRUE((*shown)->ActiveInHierarchy()) << (*shown)->Name();
    EXPECT_FALSE(cam->ZoomOutBtn->ActiveSelf());
    ASSERT_TRUE(cam->BackIco);
    ASSERT_TRUE(cam->SettingsIco);
    for (const ObjRef* hidden : {&gm->SettingsPanel, &gm->HelpPanel, &gm->TutorialsSeparatePanel,
                                 &gm->LevelCompletePanel, &gm->LevelCompleteParticles})
        EXPECT_FALSE((*hidden)->ActiveSelf()) << (*hidden)->Name();
    ASSERT_TRUE(gm->Fader);
    EXPECT_NE(gm->Fader->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_NE(gm->Fader->GetComponent<Image>(), nullptr);
    EXPECT_EQ(gm->Fader->GetComponent<CanvasGroup>()->alpha, 0) << "the opener lowered it";

    ASSERT_TRUE(app.Click("SettingsButton"));
    EXPECT_TRUE(gm->SettingsPanel->ActiveSelf());
    ASSERT_TRUE(app.Click("SettingsPanel/Card/CloseButton"));
    EXPECT_FALSE(gm->SettingsPanel->ActiveSelf());

    // orthographicSize is half the height of the view in world units, so a smaller value is a
    // closer view: from 20, one press must end below 10.
    float before = Camera::Main()->orthographicSize;
    ASSERT_TRUE(app.Click("ZoomInBtn"));
    app.Wait(1);
    EXPECT_LT(Camera::Main()->orthographicSize, before * 0.5f) << "zoomed in";
    EXPECT_TRUE(cam->ZoomOutBtn->ActiveSelf());
    ASSERT_TRUE(app.Click("ZoomOutBtn"));
    app.Wait(1);
    EXPECT_NEAR(Camera::Main()->orthographicSize, before, 0.01f) << "back out";

    // Leaving the board through the level flow returns to the menu; the app goes on.
    ASSERT_TRUE(app.Click("BackButton"));
    EXPECT_FALSE(gm->BackButton->ActiveSelf()) << "the play controls go at once";
    app.Wait(1);
    EXPECT_FALSE(app.GetEngine().QuitRequested());
    EXPECT_TRUE(gm->MainMenu->ActiveInHierarchy());
    EXPECT_TRUE(gm->imgName.empty());
}

TEST(GameScreenTest, AnOpenPanelKeepsTheBoardStill) {
    TestApp app;
    OpenLevel(app, "Level1");
    GameManager* gm = GameManager::Instance;
    ASSERT_TRUE(app.Click("ZoomInBtn"));
    app.Wait(1);
    const Vec2 m{Screen::Width() * 0.5f, Screen::Height() * 0.4f};
    // Reports whether the drag moved the camera. The comparison is exact, so the camera must be at
    // rest beforehand, and the second of waiting after the zoom gives it time to settle.
    auto pans = [&] {
        const Vec3 before = Camera::Main()->gameObject()->Position();
        app.Drag(m.x, m.y, m.x - 80, m.y + 60, 0.2f);
        return Camera::Main()->gameObject()->Position() != before;
    };
    for (const ObjRef* panel : {&gm->SettingsPanel, &gm->HelpPanel, &gm->TutorialsSeparatePanel}) {
        (*panel)->SetActive(true);
        EXPECT_FALSE(pans()) << (*panel)->Name() << " is open";
        (*panel)->SetActive(false);
    }
    // This is the control case: without it, the results above could also mean that this drag never
    // pans.
    EXPECT_TRUE(pans()) << "with the panels closed the same drag pans";
}

TEST(GameScreenTest, PlayerColoursLevel1FromFirstTapToReplay) {
    TestApp app;
    OpenLevel(app, "Level1");
    Game* game = Game::Instance;
    GameManager* gm = GameManager::Instance;
    ASSERT_GE(game->allSwatchID, 2);
    EXPECT_EQ(gm->imgName, "Level1");
    EXPECT_EQ(app.Prefs().GetString("Level1_CurrentShapeGP"), "Square");

    Vec2 entry = EntryOnScreen(2);
    app.Tap(entry.x, entry.y);
    ASSERT_TRUE(game->SelectedColorSwatch);
    EXPECT_EQ(game->SelectedColorSwatch->ID(), 2);

    // The cells are collected before the taps, so filling one cannot disturb the group while it is
    // being walked. A group of fewer than three gives fewer taps.
    std::vector<Pixel*> twos;
    for (const Ref<Pixel>& p : game->PixelGroups[2])
        if (twos.size() < 3) twos.push_back(p.Get());
    for (Pixel* cell : twos) {
        Vec2 at = CellOnScreen(*cell);
        app.Tap(at.x, at.y);
        EXPECT_TRUE(cell->IsFilledIn()) << cell->PlayerPrefID();
        // Progress is stored cell by cell under the cell's own key, as soon as the cell is filled.
        EXPECT_EQ(app.Prefs().GetInt(cell->PlayerPrefID()), 5) << cell->PlayerPrefID();
    }
    // Number 2 is still selected, so a cell from group 1 is a wrong tap: it takes the wrong-fill
    // colour and stays unfilled.
    Pixel* other = game->PixelGroups[1].front().Get();
    Vec2 at = CellOnScreen(*other);
    app.Tap(at.x, at.y);
    EXPECT_FALSE(other->IsFilledIn()) << "a tap on another number only marks it";
    EXPECT_EQ(other->FaceColor(), Pixel::kWrongFace);

    // The key finishes the board in place of the remaining taps. Three frames are enough for the
    // flag, the panel and the stored result.
    app.Key(Key::F);
    app.Frames(3);
    EXPECT_TRUE(gm->_levelCompleted);
    EXPECT_TRUE(gm->LevelCompletePanel->ActiveInHierarchy());
    // The palette is hidden by scaling it to 0 and comes back at 1 with the next level, so its
    // scale tells whether it shows.
    EXPECT_EQ(gm->ColorsData->LocalScale().x, 0);
    EXPECT_EQ(app.Prefs().GetString("Level1_Completed"), "Yes");
    EXPECT_EQ(app.Analytics().Count("Level_1_Completed"), 1);
    EXPECT_FALSE(gm->BackButton->ActiveSelf());
    EXPECT_TRUE(gm->ColorBlastFXSquare) << "sweeping the effects leaves their templates";

    // The celebration plays each burst once, in view of the camera.
    GameObject* confetti = gm->LevelCompleteParticles.Get();
    ASSERT_NE(confetti, nullptr);
    confetti->SetActive(true);
    app.Frames(1);
    Rect view = Camera::Main()->VisibleWorldRect();
    for (GameObject* piece : confetti->Children()) {
        auto* burst = piece->GetComponent<ParticleBurst>();
        ASSERT_NE(burst, nullptr);
        // One frame is enough for this, because the whole burst comes out at once and no particle
        // has died yet.
        EXPECT_EQ(burst->AliveCount(), burst->count) << piece->Name();
        EXPECT_TRUE(view.Contains(piece->Position().xy())) << piece->Name();
    }

    ASSERT_TRUE(app.Click("ReplayButton"));
    GameObject* holder = game->PixelsHolder.Get();
    auto shownCells = [&] {
        int n = 0;
        for (GameObject* c : holder->Children()) n += c->ActiveSelf();
        return n;
    };
    EXPECT_LT(shownCells(), int(holder->ChildCount()));
    // The wait allows half a second, then two cells a frame, with 0.2 s to spare. ChildCount() / 2
    // is a whole-number division: 200 cells make 100 frames, 1.67 s at 60 a second, 2.37 s in all.
    // An odd cell needs one frame more, which the spare time covers.
    app.Wait(0.5f + holder->ChildCount() / 2 / 60.0f + 0.2f);
    EXPECT_EQ(shownCells(), int(holder->ChildCount()));

    ASSERT_TRUE(app.Click("NextButton"));
    // This is 0.6 s longer than a plain opening, since the finished level has to be left first.
    app.Wait(kOpenSeconds + 0.6f);
    EXPECT_EQ(gm->imgName, "Level2");
    EXPECT_FALSE(gm->_levelCompleted);
    EXPECT_FALSE(gm->LevelCompletePanel->ActiveSelf());
    EXPECT_EQ(gm->ColorsData->LocalScale().x, 1);
    EXPECT_TRUE(gm->BackButton->ActiveSelf());
    // Entries left over from Level1 would push this count above the new level's number of colours.
    EXPECT_EQ(int(game->ColorButtonsHolder->ChildCount()), game->allSwatchID);
}

}  // namespace
}  // namespace tv
