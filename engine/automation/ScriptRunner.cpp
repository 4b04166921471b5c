/*
 * Carries out the actions of a parsed script in order and reports how it ended. Run hands each
 * action to RunAction, which drives Automation or the engine, writes a dump, or passes the action
 * on to Expect or Await. A failed Status travels back up to Run, which adds the place in the
 * script and stops. Expect itself runs no frame, so Await can repeat it with a frame in between.
 * Numbers and words are read by position, so an action must arrive with as many as its kind needs.
 */
#include "engine/automation/ScriptRunner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/automation/ObjectQuery.h"
#include "engine/core/Screens.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "platform/AtomicFile.h"
#include "platform/ImageCodec.h"
#include "platform/Printable.h"
#include "platform/RegularFile.h"

namespace tv {

namespace {

// A picture an expectation reads is a screenshot or a capture: nothing near this large.
constexpr std::size_t kMaxPictureBytes = 64 * 1024 * 1024;

// Reads x at index i and y at i + 1, so both must exist: a drag takes its start from numbers 0 and
// 1, its end from 2 and 3.
Vec2 At(const ScriptAction& a, size_t i) {
    return {a.numbers[i], a.numbers[i + 1]};
}

// A duration that may be left out: a drag with four numbers has nothing at index 4 and takes the
// default, one with a fifth uses it.
float Seconds(const ScriptAction& a, size_t i) {
    return a.numbers.size() > i ? a.numbers[i] : Automation::kDefaultGestureSeconds;
}

// 'text', cut and escaped for a message; built by appending: GCC 12 warns falsely (-Wrestrict)
// about "'" + std::string(...).
std::string Quoted(std::string_view text) {
    std::string out(1, '\'');
    out.append(Printable(text)).append(1, '\'');
    return out;
}

// Puts one blank between words: {"log", "Fetch", "completed"} from 1 gives "Fetch completed". A
// first at or past the end gives an empty string, not an error.
std::string JoinFrom(const std::vector<std::string>& words, size_t first) {
    std::string out;
    for (size_t i = first; i < words.size(); ++i) {
        if (i > first) out += ' ';
        out += words[i];
    }
    return out;
}

}  // namespace

ScriptRunner::Outcome ScriptRunner::Run(const Script& script) {
    Outcome outcome;
    Engine& engine = automation_.GetEngine();
    for (const ScriptAction& action : script.actions) {
        // Ending the script is decided here, since RunAction can only report success or failure.
        // Actions after `quit` are not run, and ok stays true.
        if (action.kind == ActionKind::Quit) {
            engine.Quit(0);
            outcome.quit = true;
            return outcome;
        }
        // Looked at before QuitRequested below, so an action that fails while the program is
        // closing is reported as a failure, not as a quit.
        if (Status s = RunAction(action); !s) {
            outcome.ok = false;
            outcome.message = script.Where(action.line) + s.error();
            return outcome;
        }
        if (engine.QuitRequested()) {  // the game quit (back key on the menu) or window closed
            outcome.quit = true;
            return outcome;
        }
    }
    return outcome;
}

Status ScriptRunner::RunAction(const ScriptAction& a) {
    Automation& au = automation_;
    switch (a.kind) {
        case ActionKind::Press:
            au.Press(At(a, 0));
            break;
        case ActionKind::Move:
            au.Move(At(a, 0));
            break;
        case ActionKind::Release:
            au.Release(At(a, 0));
            break;
        case ActionKind::Tap:
            au.Tap(At(a, 0));
            break;
        case ActionKind::Drag:
            au.Drag(At(a, 0), At(a, 2), Seconds(a, 4));
            break;
        case ActionKind::Hold:
            au.Hold(a.numbers[0]);
            break;
        case ActionKind::Pinch:
            au.Pinch(At(a, 0), a.numbers[2], a.numbers[3], Seconds(a, 4));
            break;
        case ActionKind::Wheel:
            if (a.numbers.size() == 3)
                au.Wheel(a.numbers[0], At(a, 1));
            else
                au.Wheel(a.numbers[0]);
            break;
        case ActionKind::Key:
            // Said rather than ignored, so a script that relies on it does not fail later on.
            if (Input::IsDebugKey(a.key) && !Input::DebugKeys())
                return Status::Fail("key f (the whole board fills itself) needs --debug-keys");
            au.PressKey(a.key);
            break;
        case ActionKind::Click:
            return au.Click(a.text);
        case ActionKind::Slide:
            return au.Slide(a.text, a.numbers[0]);
        case ActionKind::Type:
            au.Type(a.text);
            break;
        case ActionKind::Wait:
            au.Wait(a.numbers[0]);
            break;
        case ActionKind::Frames:
            // The cast drops a fraction (2.9 runs 2 frames); the parser's bound kMaxFrames, ten
            // million, keeps the value well inside int.
            au.Frames(int(a.numbers[0]));
            break;
        case ActionKind::Screenshot:
            if (Status folder = MakeFolderFor(a.text); !folder) return folder;
            return au.Screenshot(a.text);
        case ActionKind::DumpTree:
            return WriteFile(a.text, au.DumpTree());
        case ActionKind::DumpPrefs:
            return WriteFile(a.text, au.DumpPrefs());
        case ActionKind::DumpAnalytics:
            return WriteFile(a.text, au.DumpAnalytics());
        case ActionKind::Expect:
            return Expect(a);
        case ActionKind::Await:
            return Await(a);
        case ActionKind::App: {
            // What the platform reports when the player switches away and back; the frame
            // after it runs with the time scale the engine then sets.
            Engine& engine = au.GetEngine();
            // Two switches share this action: the focus words set focus to true only for
            // "focus-gained", and of the rest only "pause" pauses, so another word resumes.
            if (a.text == "focus-lost" || a.text == "focus-gained")
                engine.SetFocus(a.text == "focus-gained");
            else
                engine.SetPaused(a.text == "pause");
            au.Frames(1);
            break;
        }
        case ActionKind::Reload:
            return au.Reload();
        case ActionKind::Permission: {
            // "deny" is the refusal the dialog would ask about again; "deny-forever" the one
            // with "don't ask again" ticked.
            using State = Permissions::State;
            const State state = a.text == "grant"  ? State::Granted
                                : a.text == "deny" ? State::ShouldAsk
                                                   : State::Denied;
            return au.AnswerNextPermission(state);
        }
        case ActionKind::Quit:
            break;
    }
    return Status::Ok();
}

// Repeats the expectation once a frame until it holds or numbers[0] seconds have passed; the words
// are laid out as for Expect.
Status ScriptRunner::Await(const ScriptAction& a) {
    // Real time, not frame time: what is awaited may be work on another thread (a thumbnail
    // being written), which headless frames, run as fast as they go, would outrun.
    const auto giveUp = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(a.numbers[0]));
    for (;;) {
        // Checked before the clock, so the expectation is tried at least once even with a limit of
        // 0, and once more after a last frame that ran past the limit.
        Status holds = Expect(a);
        // A stop ends the wait without a failure; Run asks right afterwards whether the engine is
        // quitting.
        if (holds || automation_.Stopped()) return Status::Ok();
        if (std::chrono::steady_clock::now() >= giveUp) {
            char waited[32];
            std::snprintf(waited, sizeof waited, " (waited %g s)", double(a.numbers[0]));
            return Status::Fail(holds.error() + waited);
        }
        automation_.Frames(1);
    }
}

// Checks one expectation and returns Ok, or a message with what was wanted and what was found.
// words[0] picks the kind and words[1] is read for every kind, so at least two words must be
// there. Each block returns, and what matches none is taken as `pref`: a new kind has to be
// handled above that part.
Status ScriptRunner::Expect(const ScriptAction& a) {
    const std::string& what = a.words[0];
    const std::string& name = a.words[1];
    const std::string quotedName = Quoted(name);
    World& world = automation_.GetEngine().GetWorld();
    if (what == "file" || what == "no-file") {
        // A regular file; the path was resolved against the script's folder when it was read.
        std::error_code ec;
        // With an error code nothing is thrown, and a path that cannot be examined counts as not
        // existing. A folder of that name is no regular file either, so `no-file` holds for it.
        const bool exists = std::filesystem::is_regular_file(name, ec);
        if (exists != (what == "file"))
            return Status::Fail("expected " + std::string(exists ? "no file " : "a file ") +
                                quotedName);
        return Status::Ok();
    }
    if (what == "picture") {
        // A PNG or JPEG of exactly this size, as the codecs read it.
        Result<std::string> bytes = RegularFile::Read(name, kMaxPictureBytes);
        if (!bytes) return Status::Fail("expected a picture " + quotedName + ": " + bytes.error());
        Result<Bitmap> picture =
            Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()),
                   DecodeRefusal::ReportedByCaller);
        if (!picture) return Status::Fail(quotedName + " is no picture: " + picture.error());
        // Compared as numbers, so "640" and "640.0" both fit a width of 640, while "640.5" fits
        // none.
        if (std::strtod(a.words[2].c_str(), nullptr) != picture->Width() ||
            std::strtod(a.words[3].c_str(), nullptr) != picture->Height())
            return Status::Fail("expected " + quotedName + " to be " + a.words[2] + " x " +
                                a.words[3] + ", it is " + std::to_string(picture->Width()) + " x " +
                                std::to_string(picture->Height()));
        return Status::Ok();
    }
    if (what == "shown" || what == "hidden") {
        // Looked up twice, first without and then with hidden objects. One shown match is enough
        // for `shown`, `hidden` needs all matches out of sight, and a name that matches nothing
        // fails both, so a misspelt name does not pass as hidden.
        const bool shown = !ObjectQuery::FindAll(world, name, false).empty();
        const bool exists = shown || !ObjectQuery::FindAll(world, name, true).empty();
        if (!exists)
            return Status::Fail("expected " + quotedName + " " + what + ", but no such object");
        if (shown != (what == "shown"))
            return Status::Fail("expected " + quotedName + " " + what + ", but it is " +
                                (shown ? "shown" : "hidden"));
        return Status::Ok();
    }
    if (what == "screen") {
        const std::string& current = Screens::CurrentName();
        if (current == name) return Status::Ok();
        return Status::Fail("expected the screen " + quotedName + ", it is " + Quoted(current));
    }
    if (what == "log" || what == "toast") {
        // The words after the kind are the text, so "expect log Fetch completed" works.
        const std::string wanted = JoinFrom(a.words, 1);
        std::string message;
        if (what == "log") {
            if (automation_.LogLines().Contains(wanted)) return Status::Ok();
            message.append("expected a log line with \"").append(Printable(wanted));
            return Status::Fail(message.append("\", none was written"));
        }
        const std::string toast = automation_.LastToast();
        // The whole text must be equal, and an earlier toast does not count once another has
        // followed.
        if (toast == wanted) return Status::Ok();
        message.append("expected the toast \"").append(Printable(wanted));
        message.append("\", the last one is \"").append(Printable(toast)).append("\"");
        return Status::Fail(message);
    }
    // For `text` and `pref` the value starts at the third word and may hold blanks; without one
    // the expected value is empty.
    const std::string expected = JoinFrom(a.words, 2);
    const std::string shownExpected = Printable(expected);
    if (what == "text") {
        auto found = ObjectQuery::FindAll(world, name, false);
        const Text* label = found.empty() ? nullptr : found.front()->GetComponentInChildren<Text>();
        if (!label) return Status::Fail("expected a shown label " + quotedName + ", found none");
        if (label->text != expected)
            return Status::Fail("expected " + quotedName + " to read \"" + shownExpected +
                                "\", it reads \"" + Printable(label->text) + "\"");
        return Status::Ok();
    }
    // pref KEY VALUE
    const PreferenceStore& store = automation_.GetEngine().Store();
    auto type = store.TypeOf(name);
    if (!type)
        return Status::Fail("expected pref " + quotedName + " = " + shownExpected +
                            ", it is not set");
    std::string actual;
    bool same = false;
    switch (*type) {
        case PreferenceStore::Type::Int:
            actual = std::to_string(store.GetInt(name));
            // Compared as text: a stored 7 fits "7" but neither "07" nor "7.0".
            same = actual == expected;
            break;
        case PreferenceStore::Type::Float: {
            float v = store.GetFloat(name);
            char buf[32];
            std::snprintf(buf, sizeof buf, "%g", double(v));
            actual = buf;
            char* end = nullptr;
            double want = std::strtod(expected.c_str(), &end);
            // Text left over after the number fails ("0.5x"). The tolerance grows with the value,
            // since a float rarely equals the decimal written: 0.1 is stored about 1.5e-9 off and
            // 1.1e-6 is allowed.
            same =
                end && *end == '\0' && std::fabs(want - double(v)) <= 1e-6 * (1 + std::fabs(want));
            break;
        }
        case PreferenceStore::Type::String:
            // Appended: GCC 12 misreads "\"" + std::string as an overlapping copy (-Wrestrict).
            actual.assign(1, '"').append(Printable(store.GetString(name))).append(1, '"');
            same = store.GetString(name) == expected;
            break;
    }
    if (!same)
        return Status::Fail("expected pref " + quotedName + " = " + shownExpected + ", it is " +
                            actual);
    return Status::Ok();
}

Status ScriptRunner::MakeFolderFor(const std::string& path) {
    // A script names its output files as it likes ("shots/after.png"): a missing folder is made.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    // A bare file name such as "after.png" has no parent and needs no folder.
    if (folder.empty() || std::filesystem::is_directory(folder, error)) return Status::Ok();
    std::filesystem::create_directories(folder, error);
    // The error is asked rather than the returned bool, which is also false when the folder
    // already exists, say because another program made it just now.
    if (!error) return Status::Ok();
    return Status::Fail(Printable(
        "cannot make the folder " + folder.string() + ": " + error.message(), 2 * kPrintableLimit));
}

Status ScriptRunner::WriteFile(const std::string& path, const std::string& text) {
    if (Status folder = MakeFolderFor(path); !folder) return folder;
    Status written = AtomicFile::Write(path, text);
    if (written) return written;
    // The path comes from the script: shown escaped, and cut if it is long.
    return Status::Fail(Printable(written.error(), 2 * kPrintableLimit));
}

}  // namespace tv
