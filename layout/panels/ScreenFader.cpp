/*
 * Builds the fader with two alphas at zero: the sheet's own colour and the CanvasGroup on it.
 */
#include "layout/panels/ScreenFader.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"

namespace tv {

GameObject* ScreenFader::Build(World& world) {
    Canvas* canvas = Ui::Canvas(world, "FaderCanvas", kSortingOrder);
    Image* sheet = Ui::Panel(canvas->gameObject(), "Fader", Theme::Background.WithAlpha(0));
    sheet->raycastTarget = false;
    GameObject* fader = sheet->gameObject();
    auto* group = fader->AddComponent<CanvasGroup>();
    // Covers the mark as well, whose own colour is not transparent; a fade has to raise this alpha
    // too.
    group->alpha = 0;
    group->blocksRaycasts = false;
    Icon* mark = Ui::Icon(fader, "Mark", "palette", 160, Theme::Accent);
    mark->raycastTarget = false;
    return fader;
}

}  // namespace tv
