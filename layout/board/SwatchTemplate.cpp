#include "layout/board/SwatchTemplate.h"

#include "board/ColorSwatch.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/LayoutSprites.h"
#include "layout/board/SwatchLabelTint.h"

namespace tv {

namespace {

// Discs and rings come from one texture of the layout's own, so an entry's shapes batch.
Image* Ring(GameObject* parent, const char* name, const char* sprite, float size, Color color) {
    return Ui::Image(parent, name, LayoutSprites::Get(sprite), {size, size}, color);
}

Image* Disc(GameObject* parent, const char* name, float size, Color color) {
    return Ring(parent, name, LayoutSprites::kDisc, size, color);
}

// Every copy of the template shares this listener, so it cannot point at one entry: the
// tapped entry is the control the event system has just selected.
void SelectTappedEntry() {
    GameObject* tapped = EventSystem::Current().currentSelectedGameObject();
    if (!tapped) return;
    if (auto* entry = tapped->GetComponent<ColorSwatch>()) entry->SelectColorToPaint();
}

}  // namespace

GameObject* SwatchTemplate::Build(GameObject* holder) {
    GameObject* root = Ui::Object(holder, "ColorButton", {kSize, kSize})->gameObject();

    Image* frame = Disc(root, "newBorder", kSize, ColorSwatch::kHighlightFrame);
    frame->raycastTarget = false;
    frame->gameObject()->SetActive(false);

    // The ring is the entry's hit area: it covers the whole round button.
    Ring(root, "Border", LayoutSprites::kRingThin, kSize * 0.86f, Color::White());

    GameObject* gauge =
        Ui::Object(root, "FillerHolder", {kSize * 0.74f, kSize * 0.74f})->gameObject();
    Ring(gauge, "Track", LayoutSprites::kRingThick, kSize * 0.74f, Theme::Track)->raycastTarget =
        false;
    Image* filler = Ring(gauge, "Filler", LayoutSprites::kRingThick, kSize * 0.74f, Color::White());
    filler->type = Image::Type::Filled;
    filler->fillMethod = Image::FillMethod::Radial360;
    filler->fillOrigin = static_cast<int>(Image::Origin360::Top);
    filler->fillClockwise = true;
    filler->fillAmount = 0;
    filler->raycastTarget = false;

    Disc(root, "Background", kSize * 0.56f, Color::White());

    Text* label = Ui::Label(root, "Txt", "", Theme::BodySize, Theme::Ink);
    label->bold = true;
    label->wrap = false;
    Ui::Stretch(Ui::Rt(label->gameObject()));

    Image* done = Disc(root, "imgDone", kSize * 0.4f, Color{1, 1, 1, 0.92f});
    done->raycastTarget = false;
    Icon* check = Ui::Icon(done->gameObject(), "Check", "check", kSize * 0.3f, Theme::Success);
    check->raycastTarget = false;
    done->gameObject()->SetActive(false);

    auto* button = root->AddComponent<Button>();
    button->onClick.AddListener(SelectTappedEntry);

    auto* entry = root->AddComponent<ColorSwatch>();
    entry->Text = label;
    entry->Background = root->FindChild("Background")->GetComponent<Image>();
    entry->Border = root->FindChild("Border")->GetComponent<Image>();
    entry->newBorder = frame->gameObject();
    entry->Filler = filler;
    entry->imgDone = done;
    root->AddComponent<SwatchLabelTint>();
    return root;
}

}  // namespace tv
