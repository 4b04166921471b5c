#pragma once
// What the library's tests do on an open board: fill cells as a player would finish them, and
// wait for the thumbnail capture that leaving or finishing starts.
#include <chrono>
#include <climits>
#include <thread>

#include "board/Game.h"
#include "board/Pixel.h"
#include "library/SaveThumbnail.h"
#include "support/TestApp.h"

namespace tv::test {

// Fills the first `count` cells still unfilled (all of them by default), then lets their
// effects die down.
inline void FillCells(TestApp& app, int count = INT_MAX) {
    if (Game* game = Game::Instance)
        for (const Ref<Pixel>& ref : game->Pixels)
            if (Pixel* p = ref.Get(); p && count > 0 && !p->IsFilledIn()) {
                p->Fill();
                --count;
            }
    app.Wait(1.5f);
}

// The capture encodes and writes on a worker, whose real time a loaded machine stretches:
// frames run until its sequence is over (for at most half a minute of real time).
inline void WaitForTheCapture(TestApp& app) {
    GameObject* holder = app.GetWorld().Find("SaveThumbnail");
    auto* capture = holder ? holder->GetComponent<SaveThumbnail>() : nullptr;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (capture && capture->RunningCoroutines() > 0 &&
           std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        app.Frames(1);
    }
}

}  // namespace tv::test
