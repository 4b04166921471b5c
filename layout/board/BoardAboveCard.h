#pragma once
// On the level-complete card: while the card shows, the finished board glides to lie whole
// above it (PanZoom::KeepBottomClear), so the picture the player just finished is seen whole,
// not with its lower part under the card; when the card goes, the usual framing comes back.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tv {

class Canvas;

class BoardAboveCard : public BehaviourT<BoardAboveCard> {
public:
    Ref<Canvas> canvas;
    float cardTop = 0;  // canvas units from the screen's bottom to the card's top edge

    void Awake() override { SetReceivesUpdate(false); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tv
