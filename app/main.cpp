// tilvane: parses the command line, starts the engine, loads the first screen and runs the
// frame loop, or an automation script (see README for both).
//
// Exit codes: 0 normal end; 1 the engine could not start, or a script action failed; 2 a bad
// option or a script that does not parse.
#include <cstdio>
#include <exception>
#include <string>

#include "app/ProgramOptions.h"
#include "common/MainScreen.h"
#include "creation/PictureImport.h"
#include "engine/Engine.h"
#include "engine/automation/Automation.h"
#include "engine/automation/ScriptParser.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Screens.h"
#include "layout/screens/GameScreen.h"
#include "layout/screens/SplashScreen.h"
#include "library/BoardLaunch.h"
#include "platform/AppVersion.h"
#include "platform/Printable.h"
#ifdef __EMSCRIPTEN__
#include "app/web/WebLoop.h"
#include "platform/web/WebBackend.h"
#include "platform/web/WebServices.h"
#else
#include "platform/desktop/DesktopBackend.h"
#endif

namespace {

// The backend's services, whose in-memory permissions a script's dialogs are answered through.
#ifdef __EMSCRIPTEN__
using BackendServices = tv::WebServices;
#else
using BackendServices = tv::DesktopServices;
#endif

constexpr const char* kProgram = "tilvane";
// A level's opening behind the fader, after the main screen is up.
constexpr float kBoardOpening = 1.5f;

int Fail(int code, const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", kProgram, line.c_str());
    return code;
}

// The splash screen opens the main screen itself; without one, the main screen comes first.
const char* FirstScreen() {
    return tv::Screens::Exists(tv::SplashScreen::kName) ? tv::SplashScreen::kName
                                                        : tv::GameScreen::kName;
}

// The frame loop: the engine's own, or in a browser the page's animation frames, which never
// return here.
int RunLoop(tv::Engine& engine) {
#ifdef __EMSCRIPTEN__
    return tv::WebLoop::Run(engine);
#else
    return engine.Run();
#endif
}

int RunScript(tv::Engine& engine, const tv::Script& script) {
    tv::Automation automation(engine);
    automation.SetReload(tv::MainScreen::Reload);
    // The backend answers a script's permission dialogs (a test's fake services do not).
    if (auto* backend = dynamic_cast<BackendServices*>(&engine.Platform()))
        automation.SetPermissionAnswer(
            [backend](tv::Permissions::State state) { backend->permissions.AnswerNext(state); });
    tv::ScriptRunner runner(automation);
    tv::ScriptRunner::Outcome outcome = runner.Run(script);
#ifdef __EMSCRIPTEN__
    tv::WebLoop::ScriptEnded(outcome.ok, outcome.message);
#endif
    if (!outcome.ok) {
        std::fprintf(stderr, "%s\n", outcome.message.c_str());
        return 1;
    }
    // A headless run ends with its script; a window stays open for the player. Ending here,
    // the thumbnail of a level the script has just left is still written first.
    if (outcome.quit || engine.IsHeadless()) {
        engine.FinishPendingWork();
        return engine.ExitCode();
    }
    return RunLoop(engine);
}

// Headless, only a script could end the run: without one it would spin a core for ever. The game
// starts as far as the main screen (past the splash, and the board of --level or --image) to
// show that it can, says so and ends.
int RunHeadlessStart(tv::Engine& engine) {
    tv::Automation automation(engine);
    constexpr int kFrameLimit = 60 * 60;  // a minute of headless frames, far past the splash
    for (int i = 0; i < kFrameLimit && !engine.QuitRequested() &&
                    tv::Screens::CurrentName() != tv::GameScreen::kName;
         ++i)
        automation.Frames(1);
    automation.Wait(kBoardOpening);
    std::fprintf(stderr,
                 "%s: --headless without --script: the game started and ends here (drive it with "
                 "--script FILE, see README)\n",
                 kProgram);
    return engine.ExitCode();
}

int Main(int argc, char** argv) {
    tv::ProgramOptions options;
    tv::CommandLine table = tv::ProgramOptions::Table(options);
    if (tv::Status s = table.Parse(argc, argv); !s) {
        std::fprintf(stderr, "%s: %s\n%s", kProgram, s.error().c_str(),
                     table.Usage(kProgram).c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(table.Usage(kProgram).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s %s\n", kProgram, std::string(tv::AppVersion::Text()).c_str());
        return 0;
    }

    // The script is checked whole before the game starts, so its mistakes come first.
    tv::Script script;
    if (!options.script.empty()) {
        tv::Result<tv::Script> parsed = tv::ScriptParser::ParseFile(options.script);
        if (!parsed) {
            std::fprintf(stderr, "%s\n", parsed.error().c_str());
            return 2;
        }
        script = std::move(parsed.value());
    }

    tv::SplashScreen::Register();
    tv::GameScreen::Register();
    // A picture file given on the command line is checked before a window opens.
    if (tv::Status image = tv::PictureImport::PrepareLaunch(); !image)
        return Fail(1, image.error());
        // The program picks the platform: on a desktop, the desktop's services.
#ifdef __EMSCRIPTEN__
    options.engine.services = tv::WebBackend::Factory();
    options.engine.hostFrameEnd = &tv::WebLoop::FrameEnd;
#else
    options.engine.services = tv::DesktopBackend::Factory();
#endif
    auto engine = tv::Engine::Create(options.engine);
    if (!engine) return Fail(1, engine.error());
    if (tv::Status board = tv::BoardLaunch::Prepare(engine.value()->AssetRoot()); !board)
        return Fail(1, board.error());
    if (!tv::Screens::LoadNow(engine.value()->GetWorld(), FirstScreen()))
        return Fail(1, std::string("no screen named ") + FirstScreen());

    if (!options.script.empty()) return RunScript(*engine.value(), script);
    if (engine.value()->IsHeadless()) return RunHeadlessStart(*engine.value());
    return RunLoop(*engine.value());
}

}  // namespace

// Nothing may end the program with an abort and a core dump: an error nobody expected still
// gets its one line (the engine, unwound on the way here, has committed the store by then).
int main(int argc, char** argv) {
    try {
        return Main(argc, argv);
    } catch (const std::exception& e) {
        return Fail(1, "stopped by an unexpected error: " + tv::Printable(e.what()));
    } catch (...) {
        return Fail(1, "stopped by an unexpected error");
    }
}
