/*
 * Builds two hidden panels, the list of pictures and the choice for one picture, and stores their
 * changing parts in the fields of a PicturePicker. The code here only lays out: presses go to the
 * picker as member pointers through PicturePicker::Call, and the preview and the value texts are
 * left empty. The picker has to exist before either panel is built, because both builders write
 * into it. Both panels share the same dimmed card, title and corner button.
 */
#include "layout/panels/PicturePanels.h"

#include "common/SoundFX.h"
#include "creation/PicturePicker.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "layout/panels/PanelPopIn.h"

namespace tv {

namespace {

constexpr Color kDim{0.12f, 0.09f, 0.1f, 0.45f};
constexpr float kCardWidth = 1000;
constexpr float kInset = 60;
constexpr float kRowHeight = 130;
constexpr float kStepper = 120;

// Takes away both signs of a press, the shrink and the tint, from a button that is there to catch
// presses and gets no handler.
void Still(Button* b) {
    b->pressedScale = 1;
    b->colors.pressed = b->colors.normal;
}

// A dimmed, modal panel with a card that takes every press on it.
GameObject* Card(GameObject* parent, const char* name, float height, GameObject*& panel) {
    Image* dim = Ui::Panel(parent, name, kDim);
    // The caller needs two objects: the card, returned, to put content on, and the dimmed panel,
    // passed out through the reference, to show and hide the whole.
    panel = dim->gameObject();
    Ui::Stretch(Ui::Rt(panel));
    // No handler is added, so a press on the dimmed area is taken and does nothing; the corner
    // button is the control for leaving the panel.
    Still(panel->AddComponent<Button>());
    panel->AddComponent<ModalPanel>();
    RoundedPanel* card = Ui::Card(panel, "Card", {kCardWidth, height});
    card->shadowAlpha = Theme::CardShadowAlpha * 2;
    Still(card->gameObject()->AddComponent<Button>());
    card->gameObject()->AddComponent<PanelPopIn>();
    // The panel is switched off before the callers fill the card, so their content is added under
    // an inactive parent.
    panel->SetActive(false);
    return card->gameObject();
}

// Wrapping is off and best fit on, so a long picture name shrinks, down to SmallestText, instead
// of taking a second line. The title spans 60 to 780 of the card's 1000 units and the corner
// button starts at 850, so the two do not meet.
Text* Title(GameObject* card, const char* name, const char* text) {
    Text* title = Ui::Label(card, name, text, Theme::TitleSize, Theme::Ink, TextAnchor::MiddleLeft);
    title->bold = true;
    title->wrap = false;
    title->bestFit = true;
    title->bestFitMinSize = Theme::SmallestText;
    Ui::Pin(Ui::Rt(title->gameObject()), TextAnchor::UpperLeft, {kInset, -40}, {720, 100});
    return title;
}

Button* Corner(GameObject* card, const char* name, const char* icon) {
    Button* b = Ui::IconButton(card, name, icon, 110, Ui::Secondary);
    Ui::Pin(Ui::Rt(b->gameObject()), TextAnchor::UpperRight, {-40, -36}, {110, 110});
    return b;
}

// One row of the list: the template every picture's row is copied from.
GameObject* RowTemplate(GameObject* templates) {
    Button* row = Ui::Button(templates, "PictureRow", "", {880, kRowHeight}, Ui::Plain);
    GameObject* r = row->gameObject();
    // The list's column controls the size of its children, so the row has to state the size it
    // wants; the size given to the button alone would not hold there.
    Ui::PreferSize(r, {880, kRowHeight});
    if (auto* face = r->GetComponent<RoundedPanel>()) face->radius = 28;
    Icon* icon = Ui::Icon(r, "Icon", "image", 64, Theme::Accent);
    icon->raycastTarget = false;
    Ui::Pin(Ui::Rt(icon->gameObject()), TextAnchor::MiddleLeft, {40, 0}, {80, 80});
    GameObject* label = r->FindChild("Label");
    // Both the child and its Text are looked up by what Ui::Button made; if either is absent the
    // text is null and the block is skipped.
    if (auto* text = label ? label->GetComponent<Text>() : nullptr) {
        text->alignment = TextAnchor::MiddleLeft;
        text->fontSize = Theme::BodySize * 0.9f;
        text->wrap = false;
        text->bestFit = true;
        text->bestFitMinSize = Theme::SmallestText;
        // The icon covers 40 to 120, so an inset of 150 leaves 30 units before the name.
        Ui::Stretch(Ui::Rt(label), {150, 40, 0, 0});
    }
    return r;
}

void BuildList(GameObject* canvas, GameObject* templates, PicturePicker& picker) {
    GameObject* panel = nullptr;
    GameObject* card = Card(canvas, "PicturesPanel", 1500, panel);
    Title(card, "Title", "Color a picture");
    Corner(card, "ClosePicturesButton", "close")->onClick.AddListener([] {
        PicturePicker::Call(&PicturePicker::btnClosePictures);
    });
    Text* where =
        Ui::Label(card, "Where", "", Theme::CaptionSize, Theme::InkSoft, TextAnchor::MiddleLeft);
    where->wrap = false;
    where->bestFit = true;
    where->bestFitMinSize = Theme::SmallestText;
    Ui::Pin(Ui::Rt(where->gameObject()), TextAnchor::UpperLeft, {kInset, -150}, {880, 60});

    Ui::ScrollParts view = Ui::ScrollView(card, "List", false, true);
    // The list begins at 240, 30 below the end of the folder line at 210, and ends at 1440, which
    // leaves 60 at the bottom of the 1500 card.
    Ui::Pin(Ui::Rt(view.object), TextAnchor::UpperCenter, {0, -240}, {900, 1200});
    // This relies on ScrollView having put a VerticalLayoutGroup on its content object.
    auto* column = view.content->gameObject()->GetComponent<VerticalLayoutGroup>();
    // The view is 900 wide, so 10 of padding on both sides leaves 880, the width of the row
    // template.
    column->padding = {10, 10, 10, 10};
    column->spacing = 16;
    column->childControlWidth = column->childControlHeight = true;
    column->childForceExpandWidth = true;

    Text* none = Ui::Label(card, "NoPictures",
                           "No pictures here yet. Put PNG or JPEG pictures in this folder.",
                           Theme::BodySize * 0.9f, Theme::InkSoft);
    Ui::Pin(Ui::Rt(none->gameObject()), TextAnchor::MiddleCenter, {0, 0}, {800, 260});
    none->gameObject()->SetActive(false);

    picker.PicturesPanel = panel;
    // Rows belong under the scroll view's content, where the column places them, so that object is
    // handed over and not the view.
    picker.PictureList = view.content->gameObject();
    picker.RowTemplate = RowTemplate(templates);
    picker.NoPicturesText = none->gameObject();
    picker.WhereText = Ref<Text>(where);
}

// "Cells" or "Colours" with its value between a minus and a plus.
Text* Stepper(GameObject* card, const char* name, const char* caption, float top,
              void (PicturePicker::*less)(), void (PicturePicker::*more)()) {
    // Within the 880 row the caption takes 0 to 380, the minus 420 to 540, the value 540 to 740
    // and the plus 760 to 880. The offsets below are measured from the right edge, so a change to
    // one width means moving its neighbours too.
    RectTransform* row = Ui::Object(card, name, {880, kStepper});
    Ui::Pin(row, TextAnchor::UpperCenter, {0, -top}, {880, kStepper});
    GameObject* r = row->gameObject();
    Text* label =
        Ui::Label(r, "Caption", caption, Theme::BodySize, Theme::Ink, TextAnchor::MiddleLeft);
    Ui::Pin(Ui::Rt(label->gameObject()), TextAnchor::MiddleLeft, {0, 0}, {380, kStepper});
    Button* minus = Ui::IconButton(r, "LessButton", "remove", kStepper, Ui::Secondary);
    Ui::Pin(Ui::Rt(minus->gameObject()), TextAnchor::MiddleRight, {-340, 0}, {kStepper, kStepper});
    // The member pointer is copied into the handler, so one builder serves both rows and nothing
    // refers back to this call.
    minus->onClick.AddListener([less] { PicturePicker::Call(less); });
    Text* value = Ui::Label(r, "Value", "", Theme::TitleSize, Theme::Ink);
    value->bold = true;
    Ui::Pin(Ui::Rt(value->gameObject()), TextAnchor::MiddleRight, {-140, 0}, {200, kStepper});
    Button* plus = Ui::IconButton(r, "MoreButton", "add", kStepper, Ui::Secondary);
    Ui::Pin(Ui::Rt(plus->gameObject()), TextAnchor::MiddleRight, {0, 0}, {kStepper, kStepper});
    plus->onClick.AddListener([more] { PicturePicker::Call(more); });
    return value;
}

void BuildChoice(GameObject* canvas, PicturePicker& picker) {
    GameObject* panel = nullptr;
    GameObject* card = Card(canvas, "PictureChoicePanel", 1700, panel);
    Text* name = Title(card, "PictureName", "");
    Corner(card, "BackToPicturesButton", "arrow_back")->onClick.AddListener([] {
        SoundFX::Click();
        PicturePicker::Call(&PicturePicker::btnBackToPictures);
    });

    RoundedPanel* frame = Ui::Card(card, "Frame", {880, 880}, Theme::Background, 28);
    frame->shadowAlpha = 0;
    Ui::Pin(Ui::Rt(frame->gameObject()), TextAnchor::UpperCenter, {0, -170}, {880, 880});
    Image* preview = Ui::Panel(frame->gameObject(), "PicturePreview", Color::White());
    Ui::Stretch(Ui::Rt(preview->gameObject()), {20, 20, 20, 20});
    // The inset of 20 leaves a square of 840; a picture twice as wide as high is drawn 840 by 420
    // in it instead of being stretched.
    preview->preserveAspect = true;
    preview->raycastTarget = false;

    Text* size = Ui::Label(card, "BoardSize", "", Theme::CaptionSize, Theme::InkSoft);
    Ui::Pin(Ui::Rt(size->gameObject()), TextAnchor::UpperCenter, {0, -1070}, {880, 60});
    Text* grid = Stepper(card, "Cells", "Cells", 1150, &PicturePicker::btnGridLess,
                         &PicturePicker::btnGridMore);
    Text* colours = Stepper(card, "Colours", "Colors", 1290, &PicturePicker::btnColoursLess,
                            &PicturePicker::btnColoursMore);

    Button* play = Ui::Button(card, "PlayPictureButton", "Play", {600, Theme::ButtonHeight});
    Ui::Pin(Ui::Rt(play->gameObject()), TextAnchor::LowerCenter, {0, 60},
            {600, Theme::ButtonHeight});
    play->onClick.AddListener([] { PicturePicker::Call(&PicturePicker::btnPlayPicture); });

    picker.PictureChoicePanel = panel;
    picker.PreviewImg = Ref<Image>(preview);
    picker.PictureNameText = Ref<Text>(name);
    picker.GridText = Ref<Text>(grid);
    picker.ColoursText = Ref<Text>(colours);
    picker.SizeText = Ref<Text>(size);
}

}  // namespace

void PicturePanels::Build(World& world) {
    GameObject* canvas = Ui::Canvas(world, "PictureCanvas", kSortingOrder)->gameObject();
    GameObject* templates = Ui::Object(canvas, "Templates")->gameObject();
    // The row template keeps its own active flag on and is hidden by this inactive parent, so a
    // copy placed under the list needs no switching on.
    templates->SetActive(false);
    // The picker sits on the canvas, not on a panel, so hiding either panel leaves it active.
    auto* picker = canvas->AddComponent<PicturePicker>();
    BuildList(canvas, templates, *picker);
    BuildChoice(canvas, *picker);
}

}  // namespace tv
