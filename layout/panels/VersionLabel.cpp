/*
 * Pins a small soft caption just above the card's lower edge, closed to taps, and hands it back
 * for the caller to keep.
 */
#include "layout/panels/VersionLabel.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace tv {

Text* VersionLabel::Build(GameObject* card) {
    Text* label = Ui::Label(card, "VersionText", "", Theme::CaptionSize, Theme::InkSoft);
    label->raycastTarget = false;
    Ui::Pin(Ui::Rt(label->gameObject()), TextAnchor::LowerCenter, {0, kFromBottom}, {700, 50});
    return label;
}

}  // namespace tv
