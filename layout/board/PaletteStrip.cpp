#include "layout/board/PaletteStrip.h"

#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Ui.h"

namespace tv {

namespace {

constexpr float kMargin = 24;  // between the card and the screen's edges
constexpr float kInset = 12;   // between the card and the clipped row

}  // namespace

PaletteStrip::Parts PaletteStrip::Build(GameObject* canvas) {
    RoundedPanel* card = Ui::Card(canvas, "ColorsData", {100, 100});
    card->shadowAlpha = Theme::CardShadowAlpha * 1.6f;
    card->shadowOffset = {0, 4};
    GameObject* strip = card->gameObject();
    // The card fills the band less the margins; its pivot at the bottom makes the hiding
    // scale collapse it downwards.
    RectTransform* rt = Ui::Rt(strip);
    Ui::Anchor(rt, {0, 0}, {1, kBand}, {0.5f, 0}, {0, 0}, {0, 0});
    rt->SetOffsetMin({kMargin, kMargin});
    rt->SetOffsetMax({-kMargin, -kMargin * 0.5f});

    RectTransform* viewport = Ui::Object(strip, "Viewport");
    Ui::Stretch(viewport, {kInset, kInset, kInset, kInset});
    viewport->gameObject()->AddComponent<RectMask>();

    // The row grows to the right from the viewport's left edge.
    RectTransform* content = Ui::Object(viewport->gameObject(), "Content");
    Ui::Anchor(content, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    auto* row = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 8;
    row->padding = {16, 16, 0, 0};
    row->childAlignment = TextAnchor::MiddleLeft;
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;

    auto* scroll = strip->AddComponent<ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->viewport = viewport;
    scroll->content = content;
    scroll->movementType = ScrollRect::MovementType::Elastic;
    return {strip, content->gameObject()};
}

}  // namespace tv
