#pragma once
// A parsed automation script: where it came from (for "file:line: message" reports) and its
// actions in order.
#include <string>
#include <vector>

#include "engine/automation/ScriptAction.h"
#include "platform/Printable.h"

namespace tv {

struct Script {
    std::string fileName;  // as given; messages show it cut and escaped
    std::vector<ScriptAction> actions;

    // "script.txt:12: message"
    std::string Where(int line) const {
        return Printable(fileName) + ":" + std::to_string(line) + ": ";
    }
};

}  // namespace tv
