// PowerUps: the timer fill. Once armed it fills the cells that were unfilled when it started,
// one every 0.1 s in the board's scan order (column by column from the left, each from the
// bottom up), until it is stopped: by its stop button, another power, the help panel's cancel,
// the drawer closing, or the level completing.
#include "board/PlayControls.h"
#include "board/PlayState.h"
#include "board/PowerUps.h"
#include "engine/core/Behaviour.h"

#include "board/ColorSwatch.h"
#include "board/Game.h"
#include "board/PanZoom.h"
#include "board/Pixel.h"
#include "common/SoundFX.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace tv {

namespace {

// A frame time of 1/60 s summed six times in floats lands a hair above or below 0.1; without
// this slack one cell in two would wait a seventh frame and 40 cells would take 4.7 s.
constexpr float kStepSlack = 1e-6f;

void SetFrameShown(ColorSwatch& entry, bool shown) {
    if (GameObject* frame = entry.newBorder.Get()) frame->SetActive(shown);
}

}  // namespace

void PowerUps::EnableTimerFill() {
    if (_PowerTimerFill) return;
    SoundFX::Play(&SoundFX::playPowerTimer);
    DisarmPowers();
    ShowArmedMarker(Power::Timer);
    // The whole picture in view, so the player sees it fill.
    PanZoom::Call(&PanZoom::ZoomMin);
    SettleDrawerButtons();

    fillIndex = 0;
    uncoloredPixels.clear();
    Game* game = Game::Instance;
    if (GameObject* holder = game ? game->PixelsHolder.Get() : nullptr) {
        uncoloredPixels.reserve(holder->ChildCount());
        for (GameObject* child : holder->Children())
            if (Pixel* cell = child->GetComponent<Pixel>(); cell && !cell->IsFilledIn())
                uncoloredPixels.emplace_back(cell);
    }
    if (game)
        for (const Ref<ColorSwatch>& entry : game->ColorSwatches)
            if (ColorSwatch* s = entry.Get(); s && !s->Completed) SetFrameShown(*s, true);
    fillDelayTime = kTimerFillStep;
}

void PowerUps::DisableTimerFill() {
    SoundFX::Click();
    StopTimerFill();
}

void PowerUps::StopTimerFill() {
    DisarmPowers();
    if (Game* game = Game::Instance) {
        for (const Ref<ColorSwatch>& entry : game->ColorSwatches)
            if (ColorSwatch* s = entry.Get(); s && !s->Selected) SetFrameShown(*s, false);
    }
    SoundFX::StopTimerSound();
}

void PowerUps::TimerFillStep() {
    if (!_PowerTimerFill) return;
    _powerTimer = 10;
    fillDelayTime -= Time::DeltaTime();
    if (fillDelayTime > kStepSlack) return;
    // One cell per step. Cells the player filled meanwhile keep their turn, which passes
    // without effect; after the last one the fill rests on it until it is stopped.
    if (!uncoloredPixels.empty()) {
        const size_t at = size_t(fillIndex);
        if (fillIndex < int(uncoloredPixels.size()) - 1) ++fillIndex;
        if (Pixel* cell = uncoloredPixels[at].Get()) cell->Fill();
    }
    fillDelayTime = kTimerFillStep;
}

}  // namespace tv
