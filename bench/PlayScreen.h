#pragma once
// The play screen as the board benchmarks drive it: the headless engine at 60 frames a second,
// the real "Game" screen with frames run by hand (input, hooks, layout and the store, without
// drawing), and boards opened from a picture the benchmark makes. A held picture keeps the
// screen's opener from opening a board of its own; the menu goes, as the level flow hides it.
#include <cstdint>
#include <string>

#include "bench/HandDrivenHooks.h"
#include "bench/HeadlessEngine.h"
#include "board/Game.h"
#include "board/PanZoom.h"
#include "engine/core/FrameSteps.h"
#include "engine/core/Screens.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "layout/screens/GameScreen.h"
#include "platform/Bitmap.h"
#include "shell/GameManager.h"

namespace tv::bench {

inline constexpr float kFrameSeconds = 1.0f / 60;

// A picture of `colours` colours in 2 x 2 blocks, scattered so that every colour appears all
// over the board.
inline Bitmap BlockPicture(int side, int colours = 40) {
    Bitmap b(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int k = ((x / 2) * 7 + (y / 2) * 13) % colours;
            b.SetPixel(x, y,
                       {uint8_t(20 + k * 5), uint8_t(240 - k * 3), uint8_t(k * 37 % 256), 255});
        }
    return b;
}

class PlayScreen {
public:
    PlayScreen() : engine_(Config()) {
        GameScreen::Register();
        Screens::LoadNow(engine_->GetWorld(), GameScreen::kName);
        hooks_ = HandDrivenHooks(*engine_);
        // Without a board launched from the command line the screen opens none; the menu goes,
        // as it does when the level flow opens a board.
        if (GameObject* menu = GameManager::Instance->MainMenu.Get()) menu->SetActive(false);
        Frames(3);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) FrameSteps::Run(engine_->GetWorld(), kFrameSeconds, hooks_);
    }
    // A board of `level` made from BlockPicture(side), settled and playable; an earlier board
    // goes first, with its armed powers.
    void OpenBoard(int side, const std::string& level) {
        GameManager& gm = *GameManager::Instance;
        Game& game = *Game::Instance;
        if (!game.Pixels.empty()) {
            gm.DisarmPowers();
            game.ClearBoard();
            Frames(1);
        }
        gm.imgName = level;
        game.Texture = BlockPicture(side);
        game.GenPixels();
        PanZoom::Instance->GenDefaultPos();
        Frames(3);
    }

private:
    static Engine::Config Config() {
        Engine::Config config;
        config.fixedDt = kFrameSeconds;
        return config;
    }
    HeadlessEngine engine_;
    FrameHooks hooks_;
};

}  // namespace tv::bench
