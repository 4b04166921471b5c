#include "layout/board/BoardAboveCard.h"

#include "board/PanZoom.h"
#include "engine/ui/Canvas.h"

namespace tv {

void BoardAboveCard::OnEnable() {
    const Canvas* c = canvas.Get();
    // The card's rectangle is anchored to the bottom: its top is known before any layout pass.
    PanZoom::Call(&PanZoom::KeepBottomClear, cardTop * (c ? c->scaleFactor() : 1.0f));
}

void BoardAboveCard::OnDisable() {
    PanZoom::Call(&PanZoom::KeepBottomClear, 0.0f);
}

}  // namespace tv
