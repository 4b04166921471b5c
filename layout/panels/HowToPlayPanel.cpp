/*
 * Builds the help card: a pager filled from a table of four pages, a dot for each, and the
 * previous, next and close controls. Each page calls its own drawing function for the picture and
 * adds a heading and a body text. HowToPlayPages, on the panel, is given the pager, the dots and
 * the controls whose look changes, and it handles the previous and next presses. The close control
 * and the backdrop go to the game manager's btnHelp instead. The panel is left hidden, with the
 * panel and its pager stored in the manager.
 */
#include "layout/panels/HowToPlayPanel.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/panels/HowToPlayPictures.h"
#include "layout/panels/PanelPopIn.h"
#include "shell/GameManager.h"
#include "shell/HowToPlayPages.h"

namespace tv {

namespace {

// The pager gets 1540 - 180 - 300 = 1060 units of height, and a page's body text ends at 710 + 320
// = 1030. A shorter card or larger margins would cut into that text.
constexpr Vec2 kCard{960, 1540};
constexpr float kPagerTop = 180;     // below the title
constexpr float kPagerBottom = 300;  // above the dots and the controls
// The dots are 22 high and end at 272, under the pager's edge at 300. The controls start at 70 and
// have to end below 250 to stay clear of them.
constexpr float kDotsY = 250;
constexpr float kControlsY = 70;
constexpr Color kDim{0.12f, 0.09f, 0.1f, 0.45f};
constexpr Color kStageColour = Theme::Background;

// `picture` is a plain function that draws straight into the stage it is given, which lets the
// whole table be a compile-time constant.
struct Page {
    const char* name;
    void (*picture)(GameObject* stage);
    const char* heading;
    const char* body;
};

// Table order is page order, and the dots follow it. A row beyond kPages does not compile, but a
// missing one would leave a zeroed entry whose null `picture` BuildPage would call, so change the
// count and the rows together.
constexpr Page kPageTexts[HowToPlayPanel::kPages] = {
    {"PickANumber", HowToPlayPictures::PickANumber, "Pick a number",
     "Every color in the palette at the bottom has a number. Tap one and the cells with that "
     "number light up."},
    {"TapOrDrag", HowToPlayPictures::TapOrDrag, "Tap or drag",
     "Tap a cell to fill it. Hold your finger still on a cell for a moment and then drag to "
     "fill many cells at once."},
    {"ZoomAndMove", HowToPlayPictures::ZoomAndMove, "Zoom and move",
     "Pinch with two fingers or turn the mouse wheel to zoom in on small cells. Drag to move "
     "around the picture."},
    {"WorkIsSaved", HowToPlayPictures::WorkIsSaved, "Your work is saved",
     "Every cell is kept as soon as you fill it. Leave any time: My Work holds the pictures you "
     "started and the ones you finished."},
};

// Shared by the backdrop and the close control. Closing goes through the manager rather than
// hiding the panel here, so neither of them needs a handle to the panel.
void HelpButton() {
    GameManager::Call(&GameManager::btnHelp);
}

// A button that only keeps taps from reaching what lies behind it.
void HoldTaps(GameObject* o) {
    auto* b = o->AddComponent<Button>();
    b->pressedScale = 1;
    b->colors.pressed = b->colors.normal;
}

// Stacks the page from the top: the stage covers 20 to 540, the heading 600 to 690 and the body
// 710 to 1030.
void BuildPage(GameObject* pages, const Page& page) {
    GameObject* p = Ui::Object(pages, page.name)->gameObject();
    RoundedPanel* stage =
        Ui::Card(p, "Stage", HowToPlayPictures::kStage, kStageColour, Theme::CardRadius);
    stage->shadowAlpha = 0;
    stage->raycastTarget = false;
    // Pictures may be larger than the stage. The zoom page draws its heart at 120 units a cell,
    // 825 wide on a stage of 780, and without the mask it would spill over the card.
    stage->gameObject()->AddComponent<RectMask>();
    Ui::Pin(Ui::Rt(stage->gameObject()), TextAnchor::UpperCenter, {0, -20},
            HowToPlayPictures::kStage);
    page.picture(stage->gameObject());

    Text* heading = Ui::Label(p, "Heading", page.heading, Theme::TitleSize * 0.8f, Theme::Ink);
    heading->bold = true;
    Ui::Pin(Ui::Rt(heading->gameObject()), TextAnchor::UpperCenter, {0, -600}, {800, 90});
    Text* body =
        Ui::Label(p, "Body", page.body, Theme::BodySize, Theme::InkSoft, TextAnchor::UpperCenter);
    body->lineSpacing = 1.2f;
    Ui::Pin(Ui::Rt(body->gameObject()), TextAnchor::UpperCenter, {0, -710}, {780, 320});
}

// Each dot sits in the middle of a 44-unit step, so the four start at 11, 55, 99 and 143 in a row
// 176 wide, with 11 units left over at both ends. Index i in the result is the dot of page i.
std::vector<Ref<Image>> BuildDots(GameObject* card) {
    constexpr float kSide = 22, kStep = 44;
    RectTransform* row = Ui::Object(card, "PageDots", {kStep * HowToPlayPanel::kPages, kSide});
    Ui::Pin(row, TextAnchor::LowerCenter, {0, kDotsY}, {kStep * HowToPlayPanel::kPages, kSide});
    std::vector<Ref<Image>> dots;
    for (int i = 0; i < HowToPlayPanel::kPages; ++i) {
        RoundedPanel* dot =
            Ui::Card(row->gameObject(), "Dot", {kSide, kSide}, Theme::Divider, kSide / 2);
        dot->shadowAlpha = 0;
        dot->raycastTarget = false;
        Ui::Pin(Ui::Rt(dot->gameObject()), TextAnchor::MiddleLeft,
                {(kStep - kSide) / 2 + i * kStep, 0}, {kSide, kSide});
        dots.emplace_back(dot);
    }
    return dots;
}

// Reads the next caption from `pages` and stores the previous button and the next label in it, so
// that both can change with the page. The callbacks keep a handle and do nothing once the
// component is gone.
void BuildControls(GameObject* card, HowToPlayPages& pages) {
    Ref<HowToPlayPages> nav(&pages);
    Button* previous =
        Ui::IconButton(card, "PreviousButton", "chevron_left", Theme::ButtonHeight, Ui::Secondary);
    Ui::Pin(Ui::Rt(previous->gameObject()), TextAnchor::LowerLeft, {70, kControlsY},
            {Theme::ButtonHeight, Theme::ButtonHeight});
    previous->onClick.AddListener([nav] {
        if (HowToPlayPages* p = nav.Get()) p->btnPrevious();
    });
    // At 520 wide and centred on a 960 card it starts at 220. The previous button starts at 70, so
    // a ButtonHeight above 150 would make the two overlap.
    Button* next = Ui::Button(card, "NextButton", pages.nextText, {520, Theme::ButtonHeight});
    Ui::Pin(Ui::Rt(next->gameObject()), TextAnchor::LowerCenter, {0, kControlsY},
            {520, Theme::ButtonHeight});
    next->onClick.AddListener([nav] {
        if (HowToPlayPages* p = nav.Get()) p->btnNext();
    });
    pages.PreviousButton = previous->gameObject();
    pages.NextLabel = next->gameObject()->FindChild("Label")->GetComponent<Text>();

    Button* close = Ui::IconButton(card, "CloseButton", "close", Theme::TouchTarget);
    Ui::Pin(Ui::Rt(close->gameObject()), TextAnchor::UpperRight, {-40, -40},
            {Theme::TouchTarget, Theme::TouchTarget});
    close->onClick.AddListener(HelpButton);
}

}  // namespace

GameObject* HowToPlayPanel::Build(GameObject* canvas, GameManager& manager) {
    Image* dim = Ui::Panel(canvas, "HelpPanel", kDim);
    GameObject* panel = dim->gameObject();
    // A tap beside the card closes the panel, as its close control does.
    auto* backdrop = panel->AddComponent<Button>();
    backdrop->pressedScale = 1;
    backdrop->colors.pressed = backdrop->colors.normal;
    backdrop->onClick.AddListener(HelpButton);

    RoundedPanel* card = Ui::Card(panel, "Card", kCard);
    card->shadowAlpha = Theme::CardShadowAlpha * 2;
    GameObject* c = card->gameObject();
    HoldTaps(c);
    Text* title = Ui::Label(c, "Title", "How to play", Theme::TitleSize, Theme::Ink);
    title->bold = true;
    Ui::Pin(Ui::Rt(title->gameObject()), TextAnchor::UpperCenter, {0, -60}, {700, 100});

    Ui::PagedView paged = Ui::PagedScrollView(c, "HelpScroller");
    Ui::Stretch(Ui::Rt(paged.view.object), {0, 0, kPagerTop, kPagerBottom});
    for (const Page& page : kPageTexts) BuildPage(paged.view.content->gameObject(), page);

    // Sits on the panel rather than the card, and is added after the pages because it takes the
    // pager and the dots that go with them.
    auto* pages = panel->AddComponent<HowToPlayPages>();
    pages->pager = paged.pager;
    pages->dots = BuildDots(c);
    pages->dotOn = Theme::Accent;
    pages->dotOff = Theme::Divider;
    BuildControls(c, *pages);

    c->AddComponent<PanelPopIn>();
    // While it is open nothing behind it takes a press, and the board neither paints nor pans.
    panel->AddComponent<ModalPanel>();
    panel->SetActive(false);
    manager.HelpPanel = panel;
    // The manager gets the pager as well as the panel, so it can reach the pages without searching
    // the panel's children.
    manager.HelpScroller = paged.pager;
    return panel;
}

}  // namespace tv
