/*
 * Turns the text of an automation script into a list of checked actions, or into one message
 * naming the file and line of the first bad line. Parse cuts the text into lines, and a LineParser
 * made for each line that is neither blank nor a comment looks up its first word in kGrammar; the
 * row found decides how the rest is split, counted, checked and stored in the ScriptAction. Errors
 * travel up as plain strings, empty meaning success, until Parse adds the file and line. ParseFile
 * reads the script first and passes on its absolute folder, against which relative file arguments
 * are resolved.
 */
#include "engine/automation/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/automation/KeyNames.h"
#include "platform/Printable.h"
#include "platform/RegularFile.h"

namespace tv {
namespace {

// How the words after the action name are read.
enum class Args {
    Numbers,   // fixed-size list of numbers, some optional
    Count,     // one whole number >= 1
    RestText,  // the rest of the line, verbatim (type, click)
    File,      // one file name
    KeyName,
    Expect,
    Await,     // seconds, then an expectation
    AppEvent,  // one of a few words
    PermissionAnswer,
    NameValue,  // a control's name or path, then a number
    None,
};

// One row of the action table. minArgs and maxArgs count the words after the action's name once a
// comment is cut off; RestText rows return before that count and only need some text.
struct Grammar {
    std::string_view name;
    ActionKind kind;
    Args args;
    int minArgs = 0, maxArgs = 0;
    // ArgumentName also picks words out of this by position, so it must start with the action's
    // name and keep one word per argument, in order.
    std::string_view usage;  // shown when the count is wrong; names the arguments
    // Numbers: what each means, and so the range it must lie in, one letter per argument:
    // c a coordinate, s seconds, d a distance, n wheel notches.
    std::string_view numbers = {};
    // Compared exactly, case included: with ".png" required, "a.PNG" is refused.
    std::string_view extension = {};  // File: the required ending
};

// Rows are filled by position, so screenshot passes {} for numbers to reach extension. Await's
// limits are one above expect's because the seconds come before the same expectation words.
constexpr Grammar kGrammar[] = {
    {"press", ActionKind::Press, Args::Numbers, 2, 2, "press X Y", "cc"},
    {"move", ActionKind::Move, Args::Numbers, 2, 2, "move X Y", "cc"},
    {"release", ActionKind::Release, Args::Numbers, 2, 2, "release X Y", "cc"},
    {"tap", ActionKind::Tap, Args::Numbers, 2, 2, "tap X Y", "cc"},
    {"drag", ActionKind::Drag, Args::Numbers, 4, 5, "drag X1 Y1 X2 Y2 [SECONDS]", "ccccs"},
    {"hold", ActionKind::Hold, Args::Numbers, 1, 1, "hold SECONDS", "s"},
    {"pinch", ActionKind::Pinch, Args::Numbers, 4, 5, "pinch CX CY FROM_DIST TO_DIST [SECONDS]",
     "ccdds"},
    {"wheel", ActionKind::Wheel, Args::Numbers, 1, 3, "wheel NOTCHES [X Y]", "ncc"},
    {"key", ActionKind::Key, Args::KeyName, 1, 1, "key NAME"},
    {"click", ActionKind::Click, Args::RestText, 1, 1, "click NAME_OR_PATH"},
    {"slide", ActionKind::Slide, Args::NameValue, 2, 2, "slide NAME_OR_PATH VALUE"},
    {"type", ActionKind::Type, Args::RestText, 1, 1, "type TEXT"},
    {"wait", ActionKind::Wait, Args::Numbers, 1, 1, "wait SECONDS", "s"},
    {"frames", ActionKind::Frames, Args::Count, 1, 1, "frames N"},
    {"screenshot", ActionKind::Screenshot, Args::File, 1, 1, "screenshot FILE.png", {}, ".png"},
    {"dump-tree", ActionKind::DumpTree, Args::File, 1, 1, "dump-tree FILE"},
    {"dump-prefs", ActionKind::DumpPrefs, Args::File, 1, 1, "dump-prefs FILE"},
    {"dump-analytics", ActionKind::DumpAnalytics, Args::File, 1, 1, "dump-analytics FILE"},
    {"expect", ActionKind::Expect, Args::Expect, 2, 64,
     "expect shown|hidden|text|pref|screen|file|no-file|log|toast|picture ..."},
    {"await", ActionKind::Await, Args::Await, 3, 65,
     "await SECONDS shown|hidden|text|pref|screen|file|no-file|log|toast|picture ...", "s"},
    {"app", ActionKind::App, Args::AppEvent, 1, 1, "app focus-lost|focus-gained|pause|resume"},
    {"reload", ActionKind::Reload, Args::None, 0, 0, "reload"},
    {"permission", ActionKind::Permission, Args::PermissionAnswer, 1, 1,
     "permission grant|deny|deny-forever"},
    {"quit", ActionKind::Quit, Args::None, 0, 0, "quit"},
};

// Exact, case-sensitive match. The pointer is into the constant table, so it stays valid; null
// means the action is unknown.
const Grammar* FindGrammar(std::string_view name) {
    for (const Grammar& g : kGrammar)
        if (g.name == name) return &g;
    return nullptr;
}

// 'text', cut and escaped for a message; built by appending: GCC 12 warns falsely (-Wrestrict)
// about "'" + std::string(...).
std::string Quoted(std::string_view text) {
    std::string out(1, '\'');
    out.append(Printable(text)).append(1, '\'');
    return out;
}

// Counting '\r' as a blank lets a script with CRLF line ends parse like one with LF alone.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Cuts a comment that starts at a "#" following a blank. `s` is what follows the action's
// name and a blank, so a "#" at its very start begins a comment too.
std::string_view StripComment(std::string_view s) {
    // In "Menu/A#1 # note" the first "#" follows a digit and stays, the second follows a blank and
    // cuts, leaving "Menu/A#1 " with its last blank for the caller to drop.
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == '#' && (i == 0 || IsBlank(s[i - 1]))) return s.substr(0, i);
    return s;
}

// The words are views into `s`, so the text behind it must outlive them.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsBlank(s[i])) ++i;
        size_t start = i;
        while (i < s.size() && !IsBlank(s[i])) ++i;
        // When `s` ends in blanks the last round finds no word; without this test it would add an
        // empty one and upset the argument count.
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

bool ParseNumber(std::string_view word, float& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    // The whole word must be used up, so "12px" fails, and a value too large for a float comes
    // back as an error. from_chars accepts "inf" and "nan", hence the isfinite test; a NaN would
    // slip through the range comparisons.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// The name of argument `index` as the usage shows it ("drag X1 Y1 X2 Y2 [SECONDS]", 4 -> SECONDS).
std::string ArgumentName(std::string_view usage, size_t index) {
    std::vector<std::string_view> words = Words(usage);
    // The + 1 skips the action's name. The brackets are stripped separately because an optional
    // group can span words: in "wheel NOTCHES [X Y]" index 1 gives "[X" and index 2 gives "Y]".
    std::string_view name = index + 1 < words.size() ? words[index + 1] : "the number";
    if (name.starts_with('[')) name.remove_prefix(1);
    if (name.ends_with(']')) name.remove_suffix(1);
    return std::string(name);
}

// Goes through long because to_string on a float would print six decimals in the message.
std::string Digits(float limit) {
    return std::to_string(static_cast<long>(limit));
}

// The range a number of this meaning must lie in; "" when `v` is inside it.
std::string CheckRange(char meaning, float v, const std::string& name) {
    using P = ScriptParser;
    // The limits themselves are allowed. Seconds may be zero but a distance may not.
    switch (meaning) {
        case 'c':
            if (std::fabs(v) > P::kMaxPixels)
                return name + " must be -" + Digits(P::kMaxPixels) + " to " +
                       Digits(P::kMaxPixels) + " pixels";
            break;
        case 's':
            if (v < 0) return name + " must not be negative";
            if (v > P::kMaxSeconds)
                return name + " must be at most " + Digits(P::kMaxSeconds) + " (an hour)";
            break;
        case 'd':
            if (v <= 0) return name + " must be above 0";
            if (v > P::kMaxPixels)
                return name + " must be at most " + Digits(P::kMaxPixels) + " pixels";
            break;
        case 'n':
            if (std::fabs(v) > P::kMaxNotches)
                return name + " must be -" + Digits(P::kMaxNotches) + " to " +
                       Digits(P::kMaxNotches);
            break;
        default:
            break;
    }
    return {};
}

// Every number in its range, and the combinations that make no sense.
std::string CheckNumbers(const Grammar& g, const std::vector<float>& n) {
    // Stops at the shorter of the two, so an optional number left out is not checked.
    for (size_t i = 0; i < n.size() && i < g.numbers.size(); ++i)
        if (std::string e = CheckRange(g.numbers[i], n[i], ArgumentName(g.usage, i)); !e.empty())
            return e;
    // The row allows one to three numbers, which alone would let through "wheel 2 100", an X
    // without its Y.
    if (g.kind == ActionKind::Wheel && n.size() == 2)
        return "wheel takes NOTCHES alone or NOTCHES X Y";
    return {};
}

class LineParser {
public:
    LineParser(const std::string& baseDir, int line) : baseDir_(baseDir), line_(line) {}

    // Fills `action`; returns an error message (without the "file:line: " prefix) or "".
    std::string Parse(std::string_view raw, ScriptAction& action) {
        std::string_view text = Trim(raw);
        std::vector<std::string_view> head = Words(text);
        // Needs at least one word: ScriptParser::Parse has already skipped blank lines, and
        // front() on an empty list would be undefined.
        std::string_view name = head.front();
        const Grammar* g = FindGrammar(name);
        if (!g) return "unknown action " + Quoted(name);
        // Set before the arguments are checked, so a failed parse leaves `action` half filled; the
        // caller drops it then.
        action.kind = g->kind;
        action.line = line_;
        std::string_view rest = Trim(text.substr(name.size()));
        // Handled before the split into words so that blanks inside the text survive: "click Main
        // Menu" looks for "Main Menu".
        if (g->args == Args::RestText) {
            // Typed text keeps its "#": "type a # b" types "a # b", while "click a # b" clicks
            // "a".
            if (g->kind != ActionKind::Type) rest = Trim(StripComment(rest));
            if (rest.empty()) return Usage(*g, "needs an argument");
            action.text = std::string(rest);
            return {};
        }
        std::vector<std::string_view> args = Words(StripComment(rest));
        // These two tests are what let the cases below read args[0], and args[1] for NameValue,
        // without checking the size again.
        if (int(args.size()) < g->minArgs) return Usage(*g, "is missing an argument");
        if (int(args.size()) > g->maxArgs) return Usage(*g, "has too many arguments");
        switch (g->args) {
            case Args::Numbers:
                for (std::string_view w : args) {
                    float v = 0;
                    if (!ParseNumber(w, v)) return Quoted(w) + " is not a number";
                    action.numbers.push_back(v);
                }
                if (std::string e = CheckNumbers(*g, action.numbers); !e.empty())
                    return std::string(g->name) + ": " + e;
                return {};
            case Args::Count: {
                float v = 0;
                // The test is on the value, not the spelling: "1e2" is taken as 100, while "2.5"
                // and "0" are refused.
                if (!ParseNumber(args[0], v) || v < 1 || v != std::floor(v) ||
                    v > ScriptParser::kMaxFrames)
                    return Quoted(args[0]) + " is not a whole number from 1 to " +
                           Digits(ScriptParser::kMaxFrames);
                action.numbers.push_back(v);
                return {};
            }
            case Args::File:
                if (!g->extension.empty() && !args[0].ends_with(g->extension))
                    return std::string(g->name) + " writes a " + std::string(g->extension) +
                           " file, not " + Quoted(args[0]);
                action.text = Resolve(args[0]);
                return {};
            case Args::KeyName:
                if (auto key = KeyNames::Parse(args[0])) {
                    action.key = *key;
                    return {};
                }
                return "unknown key " + Quoted(args[0]) + " (known: " + KeyNames::List() + ")";
            case Args::Expect:
                return ParseExpect(args, action);
            case Args::Await: {
                float seconds = 0;
                if (!ParseNumber(args[0], seconds)) return Quoted(args[0]) + " is not a number";
                // Stored before the check because CheckNumbers reads the list; the row's single
                // "s" holds it to the range of a duration.
                action.numbers.push_back(seconds);
                if (std::string e = CheckNumbers(*g, action.numbers); !e.empty())
                    return std::string(g->name) + ": " + e;
                // Leaves the words in the same shape as for expect: "await 5 shown Menu" gives
                // numbers {5} and words {"shown", "Menu"}.
                return ParseExpect({args.begin() + 1, args.end()}, action);
            }
            case Args::AppEvent:
                for (std::string_view event : {"focus-lost", "focus-gained", "pause", "resume"})
                    if (args[0] == event) {
                        action.text = std::string(event);
                        return {};
                    }
                return "unknown app event " + Quoted(args[0]) +
                       " (known: focus-lost, focus-gained, pause, resume)";
            case Args::PermissionAnswer:
                for (std::string_view answer : {"grant", "deny", "deny-forever"})
                    if (args[0] == answer) {
                        action.text = std::string(answer);
                        return {};
                    }
                return "unknown permission answer " + Quoted(args[0]) +
                       " (known: grant, deny, deny-forever)";
            // The name is a single word here, unlike click's, since the value follows it. Any
            // finite value passes.
            case Args::NameValue: {
                float v = 0;
                if (!ParseNumber(args[1], v)) return Quoted(args[1]) + " is not a number";
                action.text = std::string(args[0]);
                action.numbers.push_back(v);
                return {};
            }
            // None has nothing left to read, its maximum of 0 having refused any argument, and
            // RestText returned above.
            case Args::None:
            case Args::RestText:
                return {};
        }
        return {};
    }

private:
    std::string Usage(const Grammar& g, std::string_view problem) const {
        return std::string(g.name) + " " + std::string(problem) +
               " (usage: " + std::string(g.usage) + ")";
    }

    // Checks the argument count for each kind of expectation and fills action.words, the kind
    // first. Both callers pass at least two words, thanks to the minimum counts in their rows.
    std::string ParseExpect(const std::vector<std::string_view>& args, ScriptAction& action) {
        std::string_view what = args[0];
        // Copied into strings because the views point into the script's text, which the action may
        // outlive.
        for (std::string_view w : args) action.words.emplace_back(w);
        if (what == "shown" || what == "hidden") {
            if (args.size() != 2) return "expect " + std::string(what) + " takes one NAME_OR_PATH";
            return {};
        }
        if (what == "screen") {
            if (args.size() != 2) return "expect screen takes one NAME";
            return {};
        }
        // The text may span several words, each stored separately: "expect toast Game saved" gives
        // {"toast", "Game", "saved"}, so the width of the gaps between them is not kept.
        if (what == "log" || what == "toast") {
            if (args.size() < 2) return "expect " + std::string(what) + " needs the text";
            return {};
        }
        if (what == "text" || what == "pref") {
            if (args.size() < 3)
                return "expect " + std::string(what) + " needs a name and the expected value";
            return {};
        }
        if (what == "file" || what == "no-file") {
            if (args.size() != 2) return "expect " + std::string(what) + " takes one FILE";
            // Replaces the copy made above, so words[1] holds the resolved path and not the one
            // written in the script.
            action.words[1] = Resolve(args[1]);
            return {};
        }
        if (what == "picture") {
            // Only tests that both sizes are numbers; the sizes stay as text in words[2] and
            // words[3].
            float side = 0;
            if (args.size() != 4 || !ParseNumber(args[2], side) || !ParseNumber(args[3], side))
                return "expect picture takes FILE WIDTH HEIGHT";
            action.words[1] = Resolve(args[1]);
            return {};
        }
        return "unknown expectation " + Quoted(what) +
               " (known: shown, hidden, text, pref, screen, file, no-file, log, toast, picture)";
    }

    // Absolute paths, and all paths when there is no base folder, stay as written. Otherwise base
    // "/work/scripts" and "../out/a.png" give "/work/out/a.png". The normalising is purely
    // textual, so the file need not exist yet.
    std::string Resolve(std::string_view file) const {
        std::filesystem::path p{std::string(file)};
        if (p.is_absolute() || baseDir_.empty()) return p.string();
        return (std::filesystem::path(baseDir_) / p).lexically_normal().string();
    }

    // A reference, so the string must outlive the parser; ScriptParser::Parse passes its own
    // parameter, which does.
    const std::string& baseDir_;
    int line_;
};

}  // namespace

Result<Script> ScriptParser::Parse(std::string_view text, std::string fileName,
                                   std::string baseDir) {
    Script script;
    script.fileName = std::move(fileName);
    int line = 0;
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so reported numbers match the script
        // as an editor shows it.
        ++line;
        size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        // A last line without '\n' empties the text and ends the loop; a final '\n' does not add
        // another line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        std::string_view trimmed = Trim(raw);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        ScriptAction action;
        LineParser parser(baseDir, line);
        if (std::string error = parser.Parse(trimmed, action); !error.empty())
            return Result<Script>::Fail(script.Where(line) + error);
        script.actions.push_back(std::move(action));
    }
    return script;
}

Result<Script> ScriptParser::ParseFile(const std::string& path) {
    Result<std::string> text = RegularFile::Read(path, kMaxScriptBytes);
    if (!text)
        return Result<Script>::Fail(Printable(path) + ": cannot read the script: " + text.error());
    std::error_code error;
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    // A bare file name such as "a.txt" has no parent folder, so the working directory stands in.
    if (dir.empty()) dir = std::filesystem::current_path(error);
    // Skipped after a failure above, because a successful call would clear `error` and hide it. An
    // absolute folder keeps the resolved paths independent of later changes of working directory.
    if (!error) dir = std::filesystem::absolute(dir, error);
    if (error)
        return Result<Script>::Fail(Printable(path) +
                                    ": cannot find the script's folder: " + error.message());
    // The path goes in as given, for messages; only the folder is made absolute.
    return Parse(*text, path, dir.string());
}

}  // namespace tv
