#include "layout/board/PowerDrawer.h"

#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/Ui.h"
#include "engine/world/SpriteRenderer.h"
#include "layout/LayoutSprites.h"
#include "layout/board/PaletteStrip.h"
#include "layout/board/PulseOnShow.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

constexpr float kEdge = 40;  // from the screen's edges, as the other play controls
// Right of the shapes drawer's button, which holds the corner.
constexpr float kLeft = kEdge + PowerDrawer::kButtonSize + 28;
constexpr float kBadge = 52;
// The timer's badges, from its centre: beside it, a finger's square each.
constexpr float kBadgeX = -(PowerDrawer::kButtonSize / 2 + 8 + Theme::TouchTarget / 2);
constexpr Vec2 kInfoAt{kBadgeX, Theme::TouchTarget / 2 + 2};
constexpr Vec2 kStopAt{kBadgeX, -(Theme::TouchTarget / 2 + 2)};
constexpr const char* kTag = "PowerUpButtons";

using Handler = void (GameManager::*)();

// One row of the drawer. The handler must not be null, since the click calls it without a test.
struct PowerButtonSpec {
    const char* name;
    const char* icon;
    Color tint;
    Handler handler;
    bool armable;  // has an armed marker
};

// Row order has two effects: it sets the slots from the bottom up, and it sets the order of the
// markers in allActivePowers. Explosion, magic, auto and timer add markers 0 to 3; the hint adds
// none.
constexpr PowerButtonSpec kButtons[] = {
    {"ExplosionButton", "auto_awesome", Theme::Accent, &GameManager::btnEnableExplosionFillPower,
     true},
    {"MagicButton", "format_color_fill", Color::FromBytes(150, 105, 220),
     &GameManager::btnEnableMagicFillPower, true},
    {"AutoButton", "brush", Color::FromBytes(38, 166, 154), &GameManager::btnEnableAutoFillPower,
     true},
    {"TimerButton", "timer", Color::FromBytes(66, 133, 244), &GameManager::EnableTimerFill, true},
    {"HintButton", "lightbulb", Color::FromBytes(240, 170, 20), &GameManager::btnEnableHelp, false},
};

auto Call(Handler handler) {
    return [handler] { GameManager::Call(handler); };
}

// Puts the object's middle at an offset from its parent's middle, so negative x is left and
// negative y is down.
RectTransform* PlaceCentred(GameObject* o, Vec2 at, Vec2 size) {
    RectTransform* rt = Ui::Rt(o);
    Ui::Anchor(rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
    return rt;
}

// A small round control beside a power button: the disc is small, but a finger's square
// around it answers, and it lies clear of the button's own.
Button* Badge(GameObject* parent, const char* name, const char* icon, Color background, Vec2 at) {
    RectTransform* area = Ui::Object(parent, name, {Theme::TouchTarget, Theme::TouchTarget});
    PlaceCentred(area->gameObject(), at, {Theme::TouchTarget, Theme::TouchTarget});
    auto* hit = area->gameObject()->AddComponent<Image>();
    hit->color = Color{0, 0, 0, 0};
    auto* badge = area->gameObject()->AddComponent<Button>();
    Image* disc = Ui::Image(area->gameObject(), "Disc", Sprite{}, {kBadge, kBadge}, background);
    disc->shape = Image::Shape::Circle;
    disc->raycastTarget = false;
    PlaceCentred(disc->gameObject(), {0, 0}, {kBadge, kBadge});
    Icon* glyph = Ui::Icon(disc->gameObject(), "Icon", icon, kBadge * 0.62f, Theme::OnAccent);
    glyph->raycastTarget = false;
    Ui::Stretch(Ui::Rt(glyph->gameObject()));
    return badge;
}

// The armed marker: a coral ring around the button and a check on its rim.
GameObject* ArmedMarker(GameObject* button) {
    // 30 units more than the button, so the ring reaches 15 past it on every side.
    const float ring = PowerDrawer::kButtonSize + 30;
    Image* marker = Ui::Image(button, "Active", LayoutSprites::Get(LayoutSprites::kRingThick),
                              {ring, ring}, Theme::Accent);
    // The marker covers the whole button; as a raycast target it could take the clicks meant for
    // the button below.
    marker->raycastTarget = false;
    PlaceCentred(marker->gameObject(), {0, 0}, {ring, ring});
    RectTransform* check = Ui::Object(marker->gameObject(), "Check", {kBadge, kBadge});
    PlaceCentred(check->gameObject(), {46, 46}, {kBadge * 0.8f, kBadge * 0.8f});
    auto* dot = check->gameObject()->AddComponent<Image>();
    dot->shape = Image::Shape::Circle;
    dot->color = Theme::Accent;
    dot->raycastTarget = false;
    Icon* tick = Ui::Icon(check->gameObject(), "Icon", "check", kBadge * 0.55f, Theme::OnAccent);
    Ui::Stretch(Ui::Rt(tick->gameObject()));
    marker->gameObject()->SetActive(false);
    return marker->gameObject();
}

// The timer's extras: the running time under its icon, the info badge, and the stop badge that
// shows with its armed marker.
void TimerParts(GameObject* button, GameObject* marker, GameManager& manager) {
    GameObject* icon = button->FindChild("Icon");
    PlaceCentred(icon, {0, 14}, {80, 80});
    icon->GetComponent<Icon>()->size = PowerDrawer::kButtonSize * 0.42f;
    Text* time = Ui::Label(button, "TimerText", "00:10", Theme::SmallestText, Theme::Ink);
    time->bold = true;
    time->raycastTarget = false;
    PlaceCentred(time->gameObject(), {0, -36}, {124, 40});
    manager._powerTimerFillText = time;

    // Left of the column: the shapes drawer's button, which holds that strip, hides while
    // this drawer is open, and the board keeps to the column's right.
    Button* info = Badge(button, "TimerInfoButton", "info", Theme::InkSoft, kInfoAt);
    info->onClick.AddListener(Call(&GameManager::ShowTimerTutorial));
    // Where the other markers show their check, the running timer shows how to stop it.
    marker->FindChild("Check")->SetActive(false);
    Button* stop = Badge(marker, "TimerStopButton", "close", Theme::Ink, kStopAt);
    stop->onClick.AddListener(Call(&GameManager::DisableTimerFill));
}

GameObject* DrawerButton(GameObject* drawer, const PowerButtonSpec& spec, int slot,
                         GameManager& manager) {
    Button* b = Ui::IconButton(drawer, spec.name, spec.icon, PowerDrawer::kButtonSize, Ui::Plain);
    GameObject* o = b->gameObject();
    o->SetTag(kTag);
    // Pivot and anchor are at the bottom centre, so slot 0 sits on the drawer's lower edge and
    // slot 2 two pitches higher. Scaling also grows the button upwards from that point.
    Ui::Anchor(Ui::Rt(o), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, slot * PowerDrawer::kPitch},
               {PowerDrawer::kButtonSize, PowerDrawer::kButtonSize});
    if (Icon* icon = o->FindChild("Icon")->GetComponent<Icon>()) icon->color = spec.tint;
    if (spec.armable) {
        GameObject* marker = ArmedMarker(o);
        // Puts the marker before the icon in the child order. The icon is looked up by name, so
        // its changed index does no harm.
        marker->SetAsFirstSibling();
        manager.allActivePowers.emplace_back(marker);
        // The handler identifies the timer's row. Giving that row another handler would also drop
        // its time label and badges.
        if (spec.handler == &GameManager::EnableTimerFill) TimerParts(o, marker, manager);
    }
    b->onClick.AddListener(Call(spec.handler));
    o->SetLocalScale({0, 0, 1});  // closed until the drawer opens
    return o;
}

// Fills the manager's tween settings; nothing is played here.
void DrawerTweens(GameManager& manager) {
    TweenSpec open = Tweens::ScaleTo({}, {1, 1, 1}, 0.3f, Ease::OutBack);
    // With useFrom off, the empty start value is ignored and the tween begins at the current
    // scale, so a drawer closed halfway through opening does not jump.
    open.useFrom = false;
    TweenSpec close = Tweens::ScaleTo({}, {0, 0, 1}, 0.16f, Ease::InQuad);
    close.useFrom = false;
    manager.PowerUpOpen = open;
    manager.PowerUpClose = close;
    // Unlike the two above, the pulse has a fixed start: it swings between scale 1 and 1.35.
    TweenSpec pulse = Tweens::ScaleTo({1, 1, 1}, {1.35f, 1.35f, 1}, 0.4f, Ease::InOutQuad);
    pulse.loops = -1;
    pulse.pingPong = true;
    manager.PixelPulseAnim = pulse;
}

// The hint marker: a breathing coral ring around the hinted cell, drawn over the board.
GameObject* HintTemplate(GameObject* templates) {
    GameObject* marker = templates->GetWorld().Create("HintAnim", templates);
    marker->SetTag("HintAnim");
    auto* ring = marker->AddComponent<SpriteRenderer>();
    ring->sprite = Assets::Sprite(LayoutSprites::kRingThick);
    ring->color = Theme::Accent;
    ring->sortingOrder = 30;
    // Measured before any scaling. Dividing 1.3 by it makes the ring 1.3 world units wide, 0.15
    // beyond a one-unit cell on each side; a sprite 2 units wide would get scale 0.65. A width of
    // zero skips the step and so avoids the division.
    const float side = ring->WorldSize().x;
    if (side > 0) marker->SetLocalScale({1.3f / side, 1.3f / side, 1});
    marker->AddComponent<PulseOnShow>();
    return marker;
}

}  // namespace

void PowerDrawer::Build(GameObject* canvas, GameObject* templates, GameManager& manager) {
    Button* toggle = Ui::IconButton(canvas, "PowerButton", "bolt", kButtonSize, Ui::Primary);
    Ui::Anchor(Ui::Rt(toggle->gameObject()), {0, PaletteStrip::kBand}, {0, PaletteStrip::kBand},
               {0, 0}, {kLeft, kEdge * 0.75f}, {kButtonSize, kButtonSize});
    toggle->onClick.AddListener(Call(&GameManager::btnTogglePowerUps));

    // The 5 is the number of rows in kButtons and has to change with the table.
    RectTransform* drawer = Ui::Object(canvas, "PowerUps", {kButtonSize, kPitch * 5});
    // One pitch above the toggle's own position, so slot 0 follows the toggle at the same spacing
    // as the slots follow each other.
    Ui::Anchor(drawer, {0, PaletteStrip::kBand}, {0, PaletteStrip::kBand}, {0, 0},
               {kLeft, kEdge * 0.75f + kPitch}, {kButtonSize, kPitch * 5});
    int slot = 0;
    for (const PowerButtonSpec& spec : kButtons)
        DrawerButton(drawer->gameObject(), spec, slot++, manager);

    DrawerTweens(manager);
    manager.HintAnim = HintTemplate(templates);
    manager.PowerButton = toggle->gameObject();
    manager.PowerUpsCollapseAnimator = drawer->gameObject();
    // Shown with the board, as the other play controls are.
    toggle->gameObject()->SetActive(false);
    drawer->gameObject()->SetActive(false);
}

}  // namespace tv
