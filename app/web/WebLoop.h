#pragma once
// The frame loop of the browser build. A page may not loop without giving the browser its turn:
// after every frame (Engine::Config::hostFrameEnd) the page's script is told (it keeps the
// browser's storage in step with the data directory, see web/shell/page.js) and the program
// pauses until the browser's next animation frame (asyncify keeps the stack meanwhile). So the
// frames keep the display's pace, downloads, storage and input go on between them, and a hidden
// tab, which gets no animation frames, runs none. An automation script, which drives frames
// itself, pauses the same way after each one. Quitting (the back key on the main menu) finishes
// pending work, commits the store and lets the page leave. Main thread only.
#include <string>

namespace tv {

class Engine;

class WebLoop {
public:
    static int Run(Engine& engine);
    // Engine::Config::hostFrameEnd: the step after every frame.
    static void FrameEnd();
    // Tells the page how an automation script ended (the test harness waits for it).
    static void ScriptEnded(bool ok, const std::string& message);
};

}  // namespace tv
