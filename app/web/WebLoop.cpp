#include "app/web/WebLoop.h"

#include <SDL.h>
#include <emscripten/emscripten.h>

#include "engine/Engine.h"

// web/compat/library_page.js
extern "C" {
void tv_js_keep_audio_helpers();
void tv_js_next_animation_frame();
void tv_js_frame_ended();
void tv_js_started();
void tv_js_quit();
void tv_js_script_ended(int ok, const char* message);
}

namespace tv {
namespace {

void PushKey(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = SDLK_AC_BACK;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&event);
}

}  // namespace

int WebLoop::Run(Engine& engine) {
    tv_js_keep_audio_helpers();
    while (!engine.QuitRequested()) engine.RunFrame();
    engine.FinishPendingWork();
    engine.Store().CommitNow();
    tv_js_quit();
    return engine.ExitCode();
}

void WebLoop::FrameEnd() {
    // The page counts the game as running from its first frame, an automation script's too:
    // a harness that waits for it may then act while the script is still going.
    static bool started = false;
    if (!started) {
        started = true;
        tv_js_started();
    }
    tv_js_frame_ended();
    tv_js_next_animation_frame();
}

void WebLoop::ScriptEnded(bool ok, const std::string& message) {
    tv_js_script_ended(ok ? 1 : 0, message.c_str());
}

}  // namespace tv

// The page's script calls these (web/shell/page.js).
extern "C" {

// Before the page is hidden or closed: the frame's writes go to the file now, so the storage
// sync that follows carries them.
EMSCRIPTEN_KEEPALIVE void tv_web_flush() {
    if (tv::Engine* engine = tv::Engine::Instance()) engine->Store().CommitNow();
}

// The browser's back button or gesture: the game's back key, pressed and released.
EMSCRIPTEN_KEEPALIVE void tv_web_back() {
    tv::PushKey(SDL_KEYDOWN);
    tv::PushKey(SDL_KEYUP);
}
}
