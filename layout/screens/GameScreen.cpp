/*
 * Assembles the main screen in one pass: the camera, the GameManager and the board are created
 * first, then handed to the layout builders, and the results are stored in fields of the
 * GameManager and the Game. Those two objects are what the parts share, so both exist before the
 * builders that take them. The board's cell template has to be ready before the shapes are wired,
 * and its cell holder before the level-complete panel is built. Register hands Build to the screen
 * registry under the screen's name.
 */
#include "layout/screens/GameScreen.h"

#include <algorithm>
#include <vector>

#include "board/Game.h"
#include "board/PanZoom.h"
#include "board/ShapeControls.h"
#include "board/ShowCompleteAnimation.h"
#include "board/SortColors.h"
#include "engine/core/Screens.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "layout/CellShapeArt.h"
#include "layout/CellShapeSprites.h"
#include "layout/LayoutSprites.h"
#include "layout/board/BoardControls.h"
#include "layout/board/CaptureFrames.h"
#include "layout/board/CellTemplate.h"
#include "layout/board/CompletePanel.h"
#include "layout/board/Confetti.h"
#include "layout/board/FillEffects.h"
#include "layout/board/PaletteStrip.h"
#include "layout/board/PowerDrawer.h"
#include "layout/board/ShapesDrawer.h"
#include "layout/board/SoundPlayers.h"
#include "layout/board/SwatchTemplate.h"
#include "layout/editor/EditorLayout.h"
#include "layout/menu/MainMenuLayout.h"
#include "layout/panels/DailyRewardsPanel.h"
#include "layout/panels/HowToPlayPanel.h"
#include "layout/panels/InfoPanel.h"
#include "layout/panels/PicturePanels.h"
#include "layout/panels/PowerHelpPanel.h"
#include "layout/panels/RateUsPanel.h"
#include "layout/panels/ScreenFader.h"
#include "layout/panels/SettingsPanel.h"
#include "layout/panels/SideMenuPanel.h"
#include "layout/photo/PhotoPanel.h"
#include "layout/screens/BackgroundMusic.h"
#include "layout/screens/CloudServices.h"
#include "layout/screens/RemoteCatalogue.h"
#include "layout/screens/SplashEmblem.h"
#include "layout/screens/ToastSpots.h"
#include "library/BoardOpener.h"
#include "shell/GameManager.h"
#include "shell/LocalizationManager.h"

namespace tv {

namespace {

constexpr int kPanelsOrder = 10;  // the side panels cover the board's controls
constexpr float kReplayDelay = 0.5f;

// PanZoom has to stay on the camera's own object: Build fetches it from there with GetComponent
// and dereferences the result unchecked when it builds the interface.
Camera* BuildCamera(World& world) {
    GameObject* o = world.Create("Main Camera");
    o->SetTag(Camera::kMainTag);
    o->SetLocalPosition({0, 0, -10});
    auto* cam = o->AddComponent<Camera>();
    cam->backgroundColor = GameScreen::kBackdrop;
    o->AddComponent<PanZoom>();
    return cam;
}

// Leaves the Game with its camera, cell holder and cell template set. WireShapes reads the
// template and the level-complete panel takes the holder, so this runs before both.
Game* BuildBoard(World& world, Camera* cam, GameObject* templates) {
    auto* game = world.Create("Game")->AddComponent<Game>();
    game->camera = cam;
    GameObject* holder = world.Create("PixelsHolder");
    holder->AddComponent<ShowCompleteAnimation>()->animDelay = kReplayDelay;
    game->PixelsHolder = holder;
    game->PixelTemplate = CellTemplate::Build(templates);
    return game;
}

// The cells' shapes are the layout's own crisp sprites; the template's square is the reset's.
void WireShapes(GameManager& gm, const Game& game) {
    // Pointers to the manager's fields, so the loop can fill them by index. The position is the
    // shape number given to CellShapeSprites and CellShapeArt: 0 square, 1 circle, 2 triangle, 3
    // polygon. Both tables must keep the same order, or a face would get another shape's border.
    const Sprite** faces[] = {&gm.ShapeSqaure, &gm.ShapeCircle, &gm.ShapeTriangle,
                              &gm.ShapePolygon};
    const Sprite** borders[] = {&gm.ShapeBorderSquare, &gm.ShapeBorderCircle,
                                &gm.ShapeBorderTriangle, &gm.ShapeBorderPolygon};
    for (int shape = 0; shape < 4; ++shape) {
        *faces[shape] = CellShapeSprites::Face(shape);
        *borders[shape] = CellShapeSprites::Border(shape);
    }
    // Without a "Background" child the field keeps the value it had, and that value still becomes
    // the first number place below.
    if (GameObject* face = game.PixelTemplate->FindChild("Background"))
        gm.DefaultSquarePixel = face->GetComponent<SpriteRenderer>()->sprite;
    // Each face's number inside its widest circle: two of Roboto's digits (0.56 em wide each,
    // 0.71 em tall) have a diagonal of 1.33 em; never larger than the square's number.
    std::vector<ShapeControls::NumberPlace>& places = gm.Shapes().numberPlaces;
    // Emptied first, so the list ends with exactly five entries: the template's square, then the
    // four shapes in index order.
    places.clear();
    places.push_back({gm.DefaultSquarePixel, {0.5f, 0.5f}, CellTemplate::kNumberSize});
    for (int shape = 0; shape < 4; ++shape) {
        const CellShapeArt::Inside inside = CellShapeArt::Incircle(shape);
        // The circle's diameter divided by the digits' diagonal per em gives the largest size that
        // fits. With a diagonal of 1.33, a radius of 0.4 allows 0.8 / 1.33, about 0.6; a wider
        // circle is capped at kNumberSize.
        const float fits = 2 * inside.radius / CellTemplate::kTwoDigitDiagonal;
        places.push_back({*faces[shape], inside.centre, std::min(CellTemplate::kNumberSize, fits)});
    }
}

// Order 10 also puts these panels above the photo controls, whose canvas has order 8.
void BuildPanels(World& world, GameManager& gm) {
    GameObject* root = Ui::Canvas(world, "PanelsCanvas", kPanelsOrder)->gameObject();
    SettingsPanel::Build(root, gm);
    HowToPlayPanel::Build(root, gm);
    PowerHelpPanel::Build(root, gm);
}

void BuildInterface(World& world, GameManager& gm, Game& game, PanZoom& camera,
                    GameObject* worldTemplates) {
    GameObject* root = Ui::Canvas(world, "Canvas")->gameObject();
    // A second holder, apart from the world's "Templates": the swatch template goes under this
    // canvas, while the power drawer is given the world's holder.
    RectTransform* templates = Ui::Object(root, "Templates");
    templates->gameObject()->SetActive(false);

    PaletteStrip::Parts strip = PaletteStrip::Build(root);
    // Hidden by a zero scale in x and y, not with SetActive as the play controls are, so showing
    // the strip means restoring its scale.
    strip.strip->SetLocalScale({0, 0, 1});  // until a board is open
    strip.content->AddComponent<SortColors>();
    gm.ColorsData = strip.strip;
    game.ColorButtonsHolder = strip.content;
    game.ColorButtonPrefab = SwatchTemplate::Build(templates->gameObject());

    CompletePanel::Build(root, gm, game.PixelsHolder.Get());
    // BackButton, SettingsButton, ZoomBtns and ShapesButton must be set in gm by the time the loop
    // below runs, as it switches them off without a null check.
    BoardControls::Build(root, gm, camera);
    PowerDrawer::Build(root, worldTemplates, gm);
    ShapesDrawer::Build(root, gm);
    CaptureFrames::Build(root, gm);
    // The opener shows the play controls with the board.
    for (const ObjRef* control :
         {&gm.BackButton, &gm.SettingsButton, &gm.ZoomBtns, &gm.ShapesButton})
        (*control)->SetActive(false);
}

}  // namespace

void GameScreen::Register() {
    Screens::Register(kName, Build);
}

void GameScreen::Build(World& world) {
    // Paired with EndBatch on the last line; an early return added in between would leave the
    // batch open.
    world.BeginBatch();
    LayoutSprites::Register();
    // Templates live under an inactive object: they are never drawn and never run.
    GameObject* templates = world.Create("Templates");
    templates->SetActive(false);

    Camera* cam = BuildCamera(world);
    GameObject* controller = world.Create("GameManager");
    auto* gm = controller->AddComponent<GameManager>();
    gm->WrongFillToggle = true;
    SoundPlayers::Build(world, *gm);
    gm->BGMusics = {"music_1", "music_2", "music_3"};
    // Drawn once a process: every reload of the screen shares the same pixels.
    static const Bitmap icon = SplashEmblem::IconPicture();
    gm->icon = icon;
    BackgroundMusic::Build(world);
    // Before the menu: its level buttons register their categories with the catalogue.
    RemoteCatalogue::Build(world, *gm);
    CloudServices::Build(world, *gm);
    Game* game = BuildBoard(world, cam, templates);
    FillEffects::Build(templates, *gm);
    WireShapes(*gm, *game);
    gm->LevelCompleteParticles = Confetti::Build(cam->gameObject());

    BuildPanels(world, *gm);
    BuildInterface(world, *gm, *game, *cam->gameObject()->GetComponent<PanZoom>(), templates);
    EditorLayout::Build(world, templates, *gm);
    PhotoPanel::Build(world, *cam, *gm);
    MainMenuLayout::Build(world, *gm);
    SideMenuPanel::Build(world, *gm);
    DailyRewardsPanel::Build(world, *gm);
    RateUsPanel::Build(world);
    PicturePanels::Build(world);
    gm->Fader = ScreenFader::Build(world);
    controller->AddComponent<BoardOpener>();
    // Repeating this at each build changes nothing: the installed function captures no object and
    // looks up the current manager when it is called.
    ToastSpots::Install();
    world.Create("LocalizationManager")->AddComponent<LocalizationManager>();
    world.EndBatch();
}

}  // namespace tv
