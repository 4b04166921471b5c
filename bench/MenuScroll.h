#pragma once
// The walk the memory benchmarks take through a big menu: the all-levels page scrolled from top
// to bottom a frame a step, then My Work and back, so every tile has been near the screen once
// and resident memory shows what a player who has seen the whole library holds.
#include "engine/Engine.h"
#include "engine/ui/ScrollRect.h"
#include "library/MainMenuTabsManager.h"
#include "shell/GameManager.h"

namespace tv::bench {

// `step`: of the normalised scroll position; less than a row, so that every tile is drawn.
inline void ScrollWholeMenu(Engine& engine, float step) {
    ScrollRect* page = MainMenuTabsManager::Page(0)->GetComponent<ScrollRect>();
    for (float y = 1; y >= 0; y -= step) {
        page->SetVerticalNormalizedPosition(y);
        engine.RunFrame();
    }
    GameManager::Instance->btnMyWork();
    for (int i = 0; i < 10; ++i) engine.RunFrame();
    GameManager::Instance->btnAllLevels();
}

}  // namespace tv::bench
