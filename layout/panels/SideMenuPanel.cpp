/*
 * Builds a drawer at the right edge over a dimmed backdrop, and separately the header button that
 * toggles it. Drawer and backdrop hang from one root object, which is what gets hidden and handed
 * to the manager, so the two appear and vanish together. The drawer's content is stacked by a
 * running y offset: the name field returns where the rows may start. The header button, the
 * backdrop and the close button all go through the same handler, btnSideMenu. The slides are only
 * described here and stored on the manager.
 */
#include "layout/panels/SideMenuPanel.h"

#include <functional>
#include <utility>

#include "common/AppAddresses.h"
#include "common/Messages.h"
#include "common/SoundFX.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/Ui.h"
#include "shell/GameManager.h"
#include "shell/RateUs_Update.h"
#include "shell/RewardReadyDot.h"

namespace tv {

namespace {

constexpr Color kDim{0.12f, 0.09f, 0.1f, 0.45f};
constexpr float kPad = 56;
// 760 - 2 * 56 = 648, the width shared by the name field with its save button, the divider and the
// rows.
constexpr float kInner = SideMenuPanel::kWidth - 2 * kPad;
constexpr float kChip = 96;
constexpr float kSlide = 0.3f;

// The dim reaches a drawer's width past the left edge, so it covers the whole menu while the
// drawer is still sliding in from the right.
void Backdrop(GameObject* root) {
    Image* dim = Ui::Panel(root, "Backdrop", kDim);
    Ui::Stretch(Ui::Rt(dim->gameObject()), {-SideMenuPanel::kWidth, 0, 0, 0});
    // The whole dimmed area is a button. Scale 1 and an unchanged pressed colour keep the screen
    // from shrinking or flashing when it is tapped.
    auto* close = dim->gameObject()->AddComponent<Button>();
    close->pressedScale = 1;
    close->colors.pressed = close->colors.normal;
    close->onClick.AddListener([] { GameManager::Call(&GameManager::btnSideMenu); });
}

// The coral dot of RewardReadyDot, ringed in the colour behind it, at `at` from the
// control's centre.
void ReadyDot(GameObject* control, Vec2 at, Color ring) {
    // The ring is a disc of 26 + 8 = 34 behind a dot of 26, so a rim of 4 shows all round. Each
    // radius is half the side, which makes the rounded card a circle.
    constexpr float kDot = 26;
    RoundedPanel* edge =
        Ui::Card(control, "RewardReady", {kDot + 8, kDot + 8}, ring, (kDot + 8) / 2);
    edge->shadowAlpha = 0;
    // Neither disc takes raycasts, so a tap on the dot still reaches the control beneath it.
    edge->raycastTarget = false;
    Ui::Pin(Ui::Rt(edge->gameObject()), TextAnchor::MiddleCenter, at, {kDot + 8, kDot + 8});
    RoundedPanel* dot = Ui::Card(edge->gameObject(), "Dot", {kDot, kDot}, Theme::Accent, kDot / 2);
    dot->shadowAlpha = 0;
    dot->raycastTarget = false;
    Ui::Pin(Ui::Rt(dot->gameObject()), TextAnchor::MiddleCenter, {0, 0}, {kDot, kDot});
    edge->gameObject()->SetActive(false);
    // The component sits on the control and not on the ring, so hiding the ring leaves the
    // component's own object active. The dot is a child of the ring and is shown or hidden with
    // it.
    control->AddComponent<RewardReadyDot>()->Dot = edge->gameObject();
}

// One entry: an icon chip and a label, the whole row one control.
GameObject* Row(GameObject* list, const char* name, const char* icon, const char* label, float y,
                std::function<void()> onClick) {
    RectTransform* rt = Ui::Object(list, name, {kInner, SideMenuPanel::kRowHeight});
    Ui::Pin(rt, TextAnchor::UpperCenter, {0, y}, {kInner, SideMenuPanel::kRowHeight});
    GameObject* row = rt->gameObject();
    // The row needs a graphic across its full width but shows nothing at rest, hence the clear
    // colour. The chip, icon and label all decline raycasts, so a tap on them counts as a tap on
    // the row.
    row->AddComponent<Image>()->color = Color::Clear();
    auto* button = row->AddComponent<Button>();
    button->pressedScale = 0.97f;
    button->colors.pressed = Theme::AccentSoft;
    button->onClick.AddListener(std::move(onClick));

    RectTransform* chipRt = Ui::Object(row, "IconChip", {kChip, kChip});
    Ui::Pin(chipRt, TextAnchor::MiddleLeft, {0, 0}, {kChip, kChip});
    auto* chip = chipRt->gameObject()->AddComponent<Image>();
    chip->shape = Image::Shape::Circle;
    chip->color = Theme::AccentSoft;
    chip->raycastTarget = false;
    Ui::Icon(chip->gameObject(), "Icon", icon, 56, Theme::AccentDark)->raycastTarget = false;
    Text* text =
        Ui::Label(row, "Label", label, Theme::BodySize, Theme::Ink, TextAnchor::MiddleLeft);
    text->raycastTarget = false;
    // The label starts after the chip and a gap of one and a half spacings, and its width is what
    // remains of the row, so it ends at the row's right edge.
    Ui::Pin(Ui::Rt(text->gameObject()), TextAnchor::MiddleLeft, {kChip + Theme::Spacing * 1.5f, 0},
            {kInner - kChip - Theme::Spacing * 1.5f, SideMenuPanel::kRowHeight});
    return row;
}

void Heading(GameObject* drawer) {
    Text* title =
        Ui::Label(drawer, "Title", "Tilvane", Theme::TitleSize, Theme::Ink, TextAnchor::MiddleLeft);
    title->bold = true;
    Ui::Pin(Ui::Rt(title->gameObject()), TextAnchor::UpperLeft, {kPad, -60}, {440, 100});
    Button* close = Ui::IconButton(drawer, "CloseSideMenuButton", "close", Theme::TouchTarget);
    Ui::Pin(Ui::Rt(close->gameObject()), TextAnchor::UpperRight, {-kPad + 16, -62},
            {Theme::TouchTarget, Theme::TouchTarget});
    close->onClick.AddListener([] { GameManager::Call(&GameManager::btnSideMenu); });
}

// The player's name, stored when the edit ends or the save control is pressed.
float NameField(GameObject* drawer, GameManager& gm, float top) {
    Text* caption = Ui::Label(drawer, "NameCaption", "Your name", Theme::CaptionSize,
                              Theme::InkSoft, TextAnchor::MiddleLeft);
    caption->bold = true;
    Ui::Pin(Ui::Rt(caption->gameObject()), TextAnchor::UpperLeft, {kPad, top}, {kInner, 60});
    constexpr float kSave = 200;
    InputField* field = Ui::InputField(drawer, "UsernameField", "Type your name",
                                       {kInner - kSave - Theme::Spacing, 120});
    Ui::Pin(Ui::Rt(field->gameObject()), TextAnchor::UpperLeft, {kPad, top - 72},
            {kInner - kSave - Theme::Spacing, 120});
    // The edited text is ignored here because saveUsername takes no argument; the manager gets the
    // field itself through _username.
    field->onEndEdit.AddListener(
        [](const std::string&) { GameManager::Call(&GameManager::saveUsername); });
    gm._username = field;
    Button* save = Ui::Button(drawer, "SaveNameButton", "Save", {kSave, 120}, Ui::Secondary);
    Ui::Pin(Ui::Rt(save->gameObject()), TextAnchor::UpperRight, {-kPad, top - 72}, {kSave, 120});
    // Ending the edit already stores the name, so pressing this afterwards stores the same name
    // again. The click and the message belong to this button alone.
    save->onClick.AddListener([] {
        SoundFX::Click();
        GameManager::Call(&GameManager::saveUsername);
        Messages::ShowTranslated("Name saved");
    });
    // Returns the y offset for whatever comes next: 72 down to the field, its height of 120 and a
    // gap of 48. With a top of -200 that gives -440.
    return top - 72 - 120 - 48;
}

void Rows(GameObject* drawer, float top) {
    Image* line = Ui::Panel(drawer, "Divider", Theme::Divider);
    line->raycastTarget = false;
    Ui::Pin(Ui::Rt(line->gameObject()), TextAnchor::UpperCenter, {0, top}, {kInner, 3});
    float y = top - 24;
    // The step is 132 + 8 = 140. The first row uses y as it is and each later call lowers y before
    // using it, so from a top of -440 the rows land at -464, -604, -744, -884 and -1024.
    const float step = SideMenuPanel::kRowHeight + 8;
    GameObject* rewards = Row(drawer, "DailyRewardsButton", "emoji_events", "Daily rewards", y,
                              [] { GameManager::Call(&GameManager::btnDailyRewards); });
    // On the chip's upper right.
    ReadyDot(rewards, {-kInner / 2 + kChip - 8, 34}, Theme::Card);
    Row(drawer, "SideHelpButton", "help", "How to play", y -= step,
        [] { GameManager::Call(&GameManager::btnHelp); });
    // The store address is looked up inside the lambda, at the tap and not while the menu is
    // built.
    Row(drawer, "RateButton", "star", "Rate Tilvane", y -= step,
        [] { RateUs_Update::Call(&RateUs_Update::OpenUrl, AppAddresses::StorePage()); });
    Row(drawer, "FeedbackButton", "mail", "Send feedback", y -= step,
        [] { GameManager::Call(&GameManager::Feedback); });
    Row(drawer, "ExitButton", "close", "Exit", y -= step, [] {
        SoundFX::Click();
        GameManager::Call(&GameManager::btnExit);
    });
}

void Animations(GameManager& gm) {
    // The x offsets are relative to the resting place: 760 is one drawer width to the right, 0 is
    // fully open.
    TweenSpec open = Tweens::MoveTo({SideMenuPanel::kWidth, 0, 0}, {0, 0, 0}, kSlide);
    // The close starts where the drawer is, so a close during the opening slide does not jump.
    TweenSpec close = Tweens::MoveTo({}, {SideMenuPanel::kWidth, 0, 0}, kSlide, Ease::InQuad);
    // Makes the empty start position above count for nothing. A close at x = 300, say, runs from
    // 300 to 760 instead of starting from a fixed point.
    close.useFrom = false;
    gm.SideMenuOpenAnim = open;
    gm.SideMenuCloseAnim = close;
}

}  // namespace

GameObject* SideMenuPanel::Build(World& world, GameManager& manager) {
    GameObject* canvas = Ui::Canvas(world, "SideMenuCanvas", kSortingOrder)->gameObject();
    RectTransform* rootRt = Ui::Object(canvas, "SideMenu");
    Ui::Stretch(rootRt);
    GameObject* root = rootRt->gameObject();
    // Built before the drawer so that the drawer is drawn over it and gets the taps that land on
    // both.
    Backdrop(root);

    Image* panel = Ui::Panel(root, "Drawer", Theme::Card);
    RectTransform* drawerRt = Ui::Rt(panel->gameObject());
    // Both anchors lie on the right edge and span the full height, so the drawer keeps its width
    // of 760 while its height follows the screen.
    Ui::Anchor(drawerRt, {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {kWidth, 0});
    GameObject* drawer = panel->gameObject();
    // Taps on the drawer stay on it.
    auto* holds = drawer->AddComponent<Button>();
    holds->pressedScale = 1;
    holds->colors.pressed = holds->colors.normal;
    Heading(drawer);
    // The name field is built first, as the argument, and its result tells the rows where to
    // begin.
    Rows(drawer, NameField(drawer, manager, -200));

    Animations(manager);
    root->AddComponent<ModalPanel>();
    root->SetActive(false);
    manager.SideMenu = root;
    return root;
}

// Does not need Build to have run. The offset `right` is added to the right edge, so a negative
// value moves the button inwards. This control has a ready dot of its own, ringed in the
// background colour where the one in the drawer uses the card colour.
void SideMenuPanel::BuildOptionsButton(GameObject* header, GameManager& manager, float right) {
    Button* menu = Ui::IconButton(header, "MenuSideButton", "menu", Theme::TouchTarget);
    Ui::Pin(Ui::Rt(menu->gameObject()), TextAnchor::MiddleRight, {right, 0},
            {Theme::TouchTarget, Theme::TouchTarget});
    menu->onClick.AddListener([] { GameManager::Call(&GameManager::btnSideMenu); });
    ReadyDot(menu->gameObject(), {30, 30}, Theme::Background);
    manager.OptionsButton = menu->gameObject();
}

}  // namespace tv
