#pragma once
// Runs a parsed script against the engine through Automation, action by action, each taking
// the frames it needs. The first failing action (a click target that is not there, a file
// that cannot be written, an expectation that does not hold) stops the script; its report
// reads "script.txt:LINE: message" and the program exits with code 1.
#include <string>

#include "engine/automation/Automation.h"
#include "engine/automation/Script.h"

namespace tv {

class ScriptRunner {
public:
    struct Outcome {
        bool ok = true;
        bool quit = false;    // the script ended with `quit`, or the program was closed
        std::string message;  // "file:line: ..." when !ok
    };

    explicit ScriptRunner(Automation& automation) : automation_(automation) {}

    Outcome Run(const Script& script);

private:
    Status RunAction(const ScriptAction& action);
    Status Expect(const ScriptAction& action);
    Status Await(const ScriptAction& action);
    // The folder a script's output file goes into, made when missing.
    static Status MakeFolderFor(const std::string& path);
    // Written whole (atomically) into its folder, made when missing.
    static Status WriteFile(const std::string& path, const std::string& text);

    Automation& automation_;
};

}  // namespace tv
