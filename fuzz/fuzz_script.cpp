// libFuzzer target: arbitrary text into the automation script parser. The runner trusts every
// parsed action to have the arguments its kind needs (it indexes numbers without looking and
// casts frame counts to int), so each accepted action is checked for exactly that shape. The
// same text with CRLF line ends, and read against a base folder, must parse the same way.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/automation/ScriptParser.h"
#include "fuzz/FuzzCheck.h"

namespace {

using tv::ActionKind;
using tv::Result;
using tv::Script;
using tv::ScriptAction;

bool NumbersOk(const ScriptAction& a, std::size_t least, std::size_t most) {
    if (a.numbers.size() < least || a.numbers.size() > most) return false;
    for (float n : a.numbers)
        if (!std::isfinite(n)) return false;
    return true;
}

void CheckAction(const ScriptAction& a) {
    switch (a.kind) {
        case ActionKind::Press:
        case ActionKind::Move:
        case ActionKind::Release:
        case ActionKind::Tap:
            FUZZ_REQUIRE(NumbersOk(a, 2, 2));
            break;
        case ActionKind::Drag:
            FUZZ_REQUIRE(NumbersOk(a, 4, 5));
            FUZZ_REQUIRE(a.numbers.size() == 4 || a.numbers[4] >= 0);
            break;
        case ActionKind::Hold:
        case ActionKind::Wait:
            FUZZ_REQUIRE(NumbersOk(a, 1, 1) && a.numbers[0] >= 0);
            break;
        case ActionKind::Pinch:
            FUZZ_REQUIRE(NumbersOk(a, 4, 5) && a.numbers[2] > 0 && a.numbers[3] > 0);
            FUZZ_REQUIRE(a.numbers.size() == 4 || a.numbers[4] >= 0);
            break;
        case ActionKind::Wheel:
            FUZZ_REQUIRE(NumbersOk(a, 1, 3) && a.numbers.size() != 2);
            break;
        case ActionKind::Frames:
            // The runner does int(numbers[0]): it must be a whole number an int holds.
            FUZZ_REQUIRE(NumbersOk(a, 1, 1) && a.numbers[0] >= 1 && a.numbers[0] <= 1e7f &&
                         a.numbers[0] == std::floor(a.numbers[0]));
            FUZZ_REQUIRE(static_cast<int>(a.numbers[0]) >= 1);
            break;
        case ActionKind::Key:
            FUZZ_REQUIRE(a.key >= tv::Key::Escape && a.key < tv::Key::Count);
            break;
        case ActionKind::Click:
        case ActionKind::Type:
        case ActionKind::DumpTree:
        case ActionKind::DumpPrefs:
        case ActionKind::DumpAnalytics:
            FUZZ_REQUIRE(!a.text.empty());
            break;
        case ActionKind::Screenshot:
            FUZZ_REQUIRE(std::string_view(a.text).ends_with(".png"));
            break;
        case ActionKind::Expect: {
            FUZZ_REQUIRE(a.words.size() >= 2);
            const std::string& what = a.words[0];
            if (what == "shown" || what == "hidden" || what == "screen")
                FUZZ_REQUIRE(a.words.size() == 2);
            else
                FUZZ_REQUIRE((what == "text" || what == "pref") && a.words.size() >= 3);
            break;
        }
        case ActionKind::Reload:
        case ActionKind::Quit:
            FUZZ_REQUIRE(a.numbers.empty() && a.text.empty() && a.words.empty());
            break;
    }
}

// Two parses agree when both fail with the same message or both give the same actions. The
// actions' text is left out on request: file names differ when one parse resolves them against
// a folder.
bool SameOutcome(const Result<Script>& a, const Result<Script>& b, bool compareText) {
    if (a.ok() != b.ok()) return false;
    if (!a.ok()) return a.error() == b.error();
    const auto& x = a->actions;
    const auto& y = b->actions;
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i].kind != y[i].kind || x[i].line != y[i].line || x[i].numbers != y[i].numbers ||
            x[i].words != y[i].words || x[i].key != y[i].key)
            return false;
        if (compareText && x[i].text != y[i].text) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Result<Script> script = tv::ScriptParser::Parse(text, "fuzz.txt", "");
    if (!script.ok()) {
        // "fuzz.txt:LINE: reason", LINE counting from 1.
        const std::string& e = script.error();
        FUZZ_REQUIRE(e.starts_with("fuzz.txt:") && e.size() > 9 && e[9] >= '1' && e[9] <= '9');
        FUZZ_REQUIRE(e.find(": ", 9) != std::string::npos);
    } else {
        FUZZ_REQUIRE(script->fileName == "fuzz.txt");
        int lastLine = 0;
        for (const ScriptAction& a : script->actions) {
            FUZZ_REQUIRE(a.line > lastLine);
            lastLine = a.line;
            CheckAction(a);
        }
    }

    std::string crlf;
    crlf.reserve(size + size / 8);
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    FUZZ_REQUIRE(SameOutcome(script, tv::ScriptParser::Parse(crlf, "fuzz.txt", ""), true));

    // Resolving file names against a folder changes no verdict and no other argument.
    const Result<Script> based = tv::ScriptParser::Parse(text, "fuzz.txt", "/scripts/base");
    FUZZ_REQUIRE(SameOutcome(script, based, false));
    if (based.ok())
        for (const ScriptAction& a : based->actions)
            if (a.kind == ActionKind::Screenshot)
                FUZZ_REQUIRE(std::string_view(a.text).ends_with(".png"));
    return 0;
}
