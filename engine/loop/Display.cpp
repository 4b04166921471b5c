/*
 * Asks SDL about display 0 and falls back to a fixed number when video is not started, the query
 * fails or the answer is not positive.
 */
#include "engine/loop/Display.h"

#include <SDL.h>

namespace tv {

float Display::RefreshRate() {
    SDL_DisplayMode mode{};
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentDisplayMode(0, &mode) == 0 &&
        mode.refresh_rate > 0)
        return float(mode.refresh_rate);
    return 60.0f;
}

float Display::Dpi() {
    float diagonal = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0 &&
        diagonal > 0)
        return diagonal;
    return 160.0f;
}

}  // namespace tv
