/*
 * Builds the dialogs and the tile for the player's own drawings. Each dialog is made the same way:
 * Dimmed lays a press-blocking dim, CardOf puts a card on it, the controls are pinned to the card,
 * and the panel is hidden and stored where its handlers can find it. GameManager holds the save
 * prompt, the preview and the tile, while its Editor() holds the preview's title and the delete
 * prompt. The delete prompt is a child of the preview, so BuildPreview builds it as part of its
 * own work.
 */
#include "layout/editor/CustomArtPanels.h"

#include "creation/EditorFront.h"
#include "creation/PreviewCustomArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/menu/MenuStyle.h"
#include "layout/panels/PanelPopIn.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

constexpr Color kDim{0.12f, 0.09f, 0.1f, 0.5f};

// Removes the shrink and the tint on press. Used for dims and cards, which are Buttons only to
// take presses and should not look like controls.
void Still(Button* b) {
    b->pressedScale = 1;
    b->colors.pressed = b->colors.normal;
}

// Shortens the listeners below. The method is called through GameManager::Call, so the lambdas
// need not capture the manager.
void Call(void (GameManager::*fn)()) {
    GameManager::Call(fn);
}

// No listener is attached to the dim, so a press beside the card is absorbed without choosing an
// answer for the player.
GameObject* Dimmed(GameObject* canvas, const char* name) {
    Image* dim = Ui::Panel(canvas, name, kDim);
    Still(dim->gameObject()->AddComponent<Button>());  // nothing behind takes the press
    return dim->gameObject();
}

// The card has a Button of its own for the same reason as the dim, and its shadow is twice the
// usual strength to lift it off the dark background.
GameObject* CardOf(GameObject* panel, Vec2 size) {
    RoundedPanel* card = Ui::Card(panel, "Card", size);
    card->shadowAlpha = Theme::CardShadowAlpha * 2;
    Still(card->gameObject()->AddComponent<Button>());
    return card->gameObject();
}

// A round action with its caption below.
Button* Action(GameObject* row, const char* name, const char* icon, const char* caption, float x,
               Ui::ButtonColors colors) {
    // The button is 140 high and the caption starts at 150, leaving a gap of 10. The caption ends
    // at 200, the full height of the row in the preview.
    Button* b = Ui::IconButton(row, name, icon, 140, colors);
    Ui::Pin(Ui::Rt(b->gameObject()), TextAnchor::UpperCenter, {x, 0}, {140, 140});
    Text* label =
        Ui::Label(row, std::string(name) + "Caption", caption, Theme::SmallestText, Theme::InkSoft);
    Ui::Pin(Ui::Rt(label->gameObject()), TextAnchor::UpperCenter, {x, -150}, {220, 50});
    return b;
}

}  // namespace

// Offers three ways out: saving and discarding go to the GameManager, while keeping on drawing is
// handled here by hiding the prompt.
GameObject* CustomArtPanels::BuildSavePrompt(GameObject* canvas, GameManager& manager) {
    GameObject* panel = Dimmed(canvas, "SaveCustomImagePopUp");
    GameObject* c = CardOf(panel, {900, 880});
    Icon* badge = Ui::Icon(c, "Icon", "save", 110, Theme::Accent);
    Ui::Pin(Ui::Rt(badge->gameObject()), TextAnchor::UpperCenter, {0, -60}, {150, 150});
    Text* title = Ui::Label(c, "Title", "Save your drawing?", Theme::TitleSize, Theme::Ink);
    title->bold = true;
    Ui::Pin(Ui::Rt(title->gameObject()), TextAnchor::UpperCenter, {0, -220}, {820, 90});
    Text* body =
        Ui::Label(c, "Body", "Saved drawings wait for you in My Work with your finished pictures.",
                  Theme::BodySize * 0.9f, Theme::InkSoft, TextAnchor::UpperCenter);
    Ui::Pin(Ui::Rt(body->gameObject()), TextAnchor::UpperCenter, {0, -320}, {760, 140});

    Button* save = Ui::Button(c, "SaveButton", "Save", {680, Theme::ButtonHeight});
    Ui::Pin(Ui::Rt(save->gameObject()), TextAnchor::LowerCenter, {0, 250},
            {680, Theme::ButtonHeight});
    save->onClick.AddListener([] { Call(&GameManager::btnSaveCustomImage); });
    Button* discard =
        Ui::Button(c, "DiscardButton", "Discard", {330, Theme::ButtonHeight}, Ui::Secondary);
    // The two lower buttons span -340 to -10 and 10 to 340, so together with the gap of 20 they
    // are as wide as the 680 of Save above them.
    Ui::Pin(Ui::Rt(discard->gameObject()), TextAnchor::LowerCenter, {-175, 90},
            {330, Theme::ButtonHeight});
    discard->onClick.AddListener([] { Call(&GameManager::btnCancelCustomImage); });
    Button* keep =
        Ui::Button(c, "KeepDrawingButton", "Keep drawing", {330, Theme::ButtonHeight}, Ui::Plain);
    Ui::Pin(Ui::Rt(keep->gameObject()), TextAnchor::LowerCenter, {175, 90},
            {330, Theme::ButtonHeight});
    // The listener holds a reference to the panel and only hides it: nothing is saved or dropped,
    // and the drawing goes on as it was.
    ObjRef self(panel);
    keep->onClick.AddListener([self] { SetShown(self, false); });

    c->AddComponent<PanelPopIn>();
    panel->AddComponent<ModalPanel>();
    // Hidden until asked for; the manager's reference is the way to show it again.
    panel->SetActive(false);
    manager.SaveCustomImagePopUp = panel;
    return panel;
}

// Lays out the picture, its title and the row of actions, and leaves the picture itself blank. The
// image and title are handed out at the end so that they can be filled for the drawing being
// shown.
GameObject* CustomArtPanels::BuildPreview(GameObject* canvas, GameManager& manager) {
    GameObject* panel = Dimmed(canvas, "CustomPreviewPanel");
    GameObject* c = CardOf(panel, {1000, 1500});
    Text* title =
        Ui::Label(c, "Title", "My drawing", Theme::TitleSize, Theme::Ink, TextAnchor::MiddleLeft);
    title->bold = true;
    Ui::Pin(Ui::Rt(title->gameObject()), TextAnchor::UpperLeft, {60, -40}, {700, 100});
    Button* close = Ui::IconButton(c, "ClosePreviewButton", "close", 110, Ui::Secondary);
    Ui::Pin(Ui::Rt(close->gameObject()), TextAnchor::UpperRight, {-40, -36}, {110, 110});
    close->onClick.AddListener([] { Call(&GameManager::btnClosePreviewPanel); });

    RoundedPanel* frame = Ui::Card(c, "Frame", {900, 1000}, Theme::Background, 28);
    // The frame ends 170 + 1000 = 1170 below the card's top, and the action row starts at 1500 -
    // 60 - 200 = 1240, which leaves 70 between them.
    Ui::Pin(Ui::Rt(frame->gameObject()), TextAnchor::UpperCenter, {0, -170}, {900, 1000});
    Image* picture = Ui::Panel(frame->gameObject(), "CustomPreviewImg", Color::White());
    // An inset of 16 on each side leaves 868 by 968 for the picture. Keeping its aspect means a
    // drawing of another shape is fitted, not stretched.
    Ui::Stretch(Ui::Rt(picture->gameObject()), {16, 16, 16, 16});
    picture->preserveAspect = true;
    picture->raycastTarget = false;

    // The four actions stand 220 apart, at -330, -110, 110 and 330. That is exactly a caption's
    // width, so neighbouring captions meet without overlapping, and the whole row takes 880 of the
    // 900.
    RectTransform* row = Ui::Object(c, "Actions", {900, 200});
    Ui::Pin(row, TextAnchor::LowerCenter, {0, 60}, {900, 200});
    GameObject* r = row->gameObject();
    // The art is the level name while the preview shows it, so the shared handlers act on it.
    Button* del = Action(r, "DeleteArtButton", "delete", "Delete", -330, Ui::Secondary);
    // Only opens the question; the deletion itself hangs on the prompt's own Delete button.
    del->onClick.AddListener([] { EditorFront::Call(&EditorFront::AskToDeleteCustomArt); });
    Button* share = Action(r, "ShareArtButton", "share", "Share", -110, Ui::Primary);
    share->onClick.AddListener([] { GameManager::Call(&GameManager::btnShare); });
    Button* invite = Action(r, "ShareAppArtButton", "person_add", "Invite", 110, Ui::Primary);
    invite->onClick.AddListener([] { GameManager::Call(&GameManager::btnShareApp); });
    Button* gallery = Action(r, "GalleryArtButton", "download", "Gallery", 330, Ui::Primary);
    gallery->onClick.AddListener([] { GameManager::Call(&GameManager::btnSaveToGallery); });

    c->AddComponent<PanelPopIn>();
    panel->AddComponent<ModalPanel>();
    // Built after the card so that it draws over it, and under the preview's panel so that hiding
    // the preview hides the question too.
    BuildDeletePrompt(panel, manager);
    panel->SetActive(false);
    manager.CustomPreviewPanel = panel;
    manager.CustomPreviewImg = Ref<Image>(picture);
    manager.Editor().CustomPreviewTitle = Ref<Text>(title);
    return panel;
}

// The parent is the preview panel and not the canvas.
GameObject* CustomArtPanels::BuildDeletePrompt(GameObject* preview, GameManager& manager) {
    // Over the preview, dimming it: the one question before a drawing is gone for good.
    GameObject* panel = Dimmed(preview, "DeleteArtPrompt");
    GameObject* c = CardOf(panel, {860, 620});
    Icon* badge = Ui::Icon(c, "Icon", "delete", 100, Theme::Accent);
    Ui::Pin(Ui::Rt(badge->gameObject()), TextAnchor::UpperCenter, {0, -50}, {140, 140});
    Text* title = Ui::Label(c, "Title", "Delete this drawing?", Theme::TitleSize, Theme::Ink);
    title->bold = true;
    Ui::Pin(Ui::Rt(title->gameObject()), TextAnchor::UpperCenter, {0, -200}, {800, 90});
    Text* body = Ui::Label(c, "Body", "It cannot be brought back.", Theme::BodySize * 0.9f,
                           Theme::InkSoft, TextAnchor::UpperCenter);
    Ui::Pin(Ui::Rt(body->gameObject()), TextAnchor::UpperCenter, {0, -300}, {760, 70});
    Button* keep = Ui::Button(c, "KeepArtButton", "Keep", {330, Theme::ButtonHeight}, Ui::Plain);
    Ui::Pin(Ui::Rt(keep->gameObject()), TextAnchor::LowerCenter, {-175, 70},
            {330, Theme::ButtonHeight});
    // Keep closes only this prompt, so the player is back at the preview with the drawing
    // untouched.
    keep->onClick.AddListener([] { EditorFront::Call(&EditorFront::CloseDeletePrompt); });
    Button* yes = Ui::Button(c, "ConfirmDeleteArtButton", "Delete", {330, Theme::ButtonHeight});
    Ui::Pin(Ui::Rt(yes->gameObject()), TextAnchor::LowerCenter, {175, 70},
            {330, Theme::ButtonHeight});
    yes->onClick.AddListener([] { EditorFront::Call(&EditorFront::DeleteCustomArt); });
    c->AddComponent<PanelPopIn>();
    panel->AddComponent<ModalPanel>();
    // Inactive on its own account: showing the preview does not bring up the question with it.
    panel->SetActive(false);
    manager.Editor().DeleteArtPrompt = panel;
    return panel;
}

// Makes the tile under `templates` and stores it as the prefab. The size, corner radius and insets
// come from MenuStyle, shared with the menu's styling.
GameObject* CustomArtPanels::BuildTile(GameObject* templates, GameManager& manager) {
    RoundedPanel* card =
        Ui::Card(templates, "CustomArtTile", MenuStyle::Tile, Theme::Card, MenuStyle::TileRadius);
    GameObject* tile = card->gameObject();
    // First child: the picture, as the preview and the return flag read it.
    Image* picture = Ui::Panel(tile, "Image", Theme::Background);
    // The bottom inset is the footer's height instead of the picture inset, which keeps the strip
    // with the badge and title free.
    Ui::Stretch(Ui::Rt(picture->gameObject()), {MenuStyle::PictureInset, MenuStyle::PictureInset,
                                                MenuStyle::PictureInset, MenuStyle::FooterHeight});
    picture->preserveAspect = true;
    // The picture covers most of the tile, so it must let presses through to the tile's Button.
    picture->raycastTarget = false;
    Icon* brush = Ui::Icon(tile, "Badge", "brush", 36, Theme::Accent);
    Ui::Pin(Ui::Rt(brush->gameObject()), TextAnchor::LowerLeft, {18, 12}, {44, 44});
    Text* label = Ui::Label(tile, "Title", "My drawing", Theme::SmallestText, Theme::Ink,
                            TextAnchor::MiddleLeft);
    // The title starts 8 to the right of the badge, which ends at 18 + 44 = 62. Both are centred
    // 34 above the tile's bottom: 12 + 22 for the badge and 10 + 24 for the title.
    Ui::Pin(Ui::Rt(label->gameObject()), TextAnchor::LowerLeft, {70, 10}, {240, 48});
    auto* preview = tile->AddComponent<PreviewCustomArt>();
    auto* button = tile->AddComponent<Button>();
    Ref<PreviewCustomArt> self(preview);
    button->onClick.AddListener([self] {
        if (PreviewCustomArt* p = self.Get()) p->btnPreview();
    });
    manager.CustomButtonPrefab = tile;
    return tile;
}

}  // namespace tv
