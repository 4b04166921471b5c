// libFuzzer target: arbitrary text into the automation script parser. The runner trusts every
// parsed action to have the arguments its kind needs (it indexes numbers without looking and
// casts frame counts to int), so each accepted action is checked for exactly that shape. The
// same text with CRLF line ends must parse the same way, and read against a base folder too,
// but for its file names, which must then be resolved against the folder.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

// The runner reads an expectation's words by position.
void CheckExpectation(const std::vector<std::string>& words) {
    FUZZ_REQUIRE(words.size() >= 2);
    const std::string& what = words[0];
    if (what == "shown" || what == "hidden" || what == "screen" || what == "file" ||
        what == "no-file")
        FUZZ_REQUIRE(words.size() == 2 && !words[1].empty());
    else if (what == "log" || what == "toast")
        FUZZ_REQUIRE(words.size() >= 2);
    else if (what == "picture")
        FUZZ_REQUIRE(words.size() == 4 && !words[1].empty());
    else
        FUZZ_REQUIRE((what == "text" || what == "pref") && words.size() >= 3);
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
        case ActionKind::Slide:
            FUZZ_REQUIRE(!a.text.empty() && NumbersOk(a, 1, 1));
            break;
        case ActionKind::Permission:
            FUZZ_REQUIRE(a.text == "grant" || a.text == "deny" || a.text == "deny-forever");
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
        case ActionKind::Expect:
            FUZZ_REQUIRE(a.numbers.empty());
            CheckExpectation(a.words);
            break;
        case ActionKind::Await:
            // seconds, then the expectation it waits for
            FUZZ_REQUIRE(NumbersOk(a, 1, 1) && a.numbers[0] >= 0 && a.numbers[0] <= 3600);
            CheckExpectation(a.words);
            break;
        case ActionKind::App:
            FUZZ_REQUIRE(a.text == "focus-lost" || a.text == "focus-gained" || a.text == "pause" ||
                         a.text == "resume");
            break;
        case ActionKind::Reload:
        case ActionKind::Quit:
            FUZZ_REQUIRE(a.numbers.empty() && a.text.empty() && a.words.empty());
            break;
    }
}

bool IsFileExpectation(const ScriptAction& a) {
    if (a.kind != ActionKind::Expect && a.kind != ActionKind::Await) return false;
    return (a.words.size() == 2 && (a.words[0] == "file" || a.words[0] == "no-file")) ||
           (a.words.size() == 4 && a.words[0] == "picture");
}

bool WritesAFile(const ScriptAction& a) {
    return a.kind == ActionKind::Screenshot || a.kind == ActionKind::DumpTree ||
           a.kind == ActionKind::DumpPrefs || a.kind == ActionKind::DumpAnalytics;
}

// A file name as a parse against `baseDir` must give it: relative to the folder, or as it is
// when absolute.
std::string Resolved(const std::string& baseDir, const std::string& file) {
    const std::filesystem::path p(file);
    if (baseDir.empty() || p.is_absolute()) return file;
    return (std::filesystem::path(baseDir) / p).lexically_normal().string();
}

// Two parses agree when both fail with the same message or both give the same actions. `b` was
// parsed against baseDir ("" for none): its file names (the files written and those an
// expectation checks) are a's resolved against that folder, and nothing else differs.
bool SameOutcome(const Result<Script>& a, const Result<Script>& b, const std::string& baseDir) {
    if (a.ok() != b.ok()) return false;
    if (!a.ok()) return a.error() == b.error();
    const auto& x = a->actions;
    const auto& y = b->actions;
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i].kind != y[i].kind || x[i].line != y[i].line || x[i].numbers != y[i].numbers ||
            x[i].key != y[i].key || x[i].words.size() != y[i].words.size())
            return false;
        const bool fileWord = IsFileExpectation(x[i]);
        for (std::size_t w = 0; w < x[i].words.size(); ++w) {
            const bool path = fileWord && w == 1;
            if (y[i].words[w] != (path ? Resolved(baseDir, x[i].words[w]) : x[i].words[w]))
                return false;
        }
        const bool path = WritesAFile(x[i]);
        if (y[i].text != (path ? Resolved(baseDir, x[i].text) : x[i].text)) return false;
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
    FUZZ_REQUIRE(SameOutcome(script, tv::ScriptParser::Parse(crlf, "fuzz.txt", ""), ""));

    // Resolving file names against a folder changes no verdict and no other argument.
    const std::string base = "/scripts/base";
    const Result<Script> based = tv::ScriptParser::Parse(text, "fuzz.txt", base);
    FUZZ_REQUIRE(SameOutcome(script, based, base));
    if (based.ok())
        for (const ScriptAction& a : based->actions)
            if (a.kind == ActionKind::Screenshot)
                FUZZ_REQUIRE(std::string_view(a.text).ends_with(".png"));
    return 0;
}
