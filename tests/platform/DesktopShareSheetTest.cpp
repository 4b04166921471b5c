// The desktop share sheet: a shared picture goes to the clipboard through a helper program and
// into <gallery>/Tilvane/Shared/, the answer names what happened, and a helper that fails or
// hangs never takes the game with it. The helpers here are small shell scripts standing in for
// wl-copy and xclip, started the same way.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/MainThreadQueue.h"
#include "platform/ScratchDir.h"
#include "platform/desktop/ClipboardImage.h"
#include "platform/desktop/DesktopGallery.h"
#include "platform/desktop/DesktopShareSheet.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using test::ScratchDir;
using Outcome = ShareSheet::Outcome;

// Only the eight signature bytes are real. What follows is plain text, so these tests hold only
// while sharing looks at the signature and does not decode the picture.
std::string Png(const std::string& rest) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + rest;
}

// An executable script in `dir` with `body` after the shebang.
std::string Script(const ScratchDir& dir, const std::string& name, const std::string& body) {
    const std::string path = dir.File(name);
    ScratchDir::Write(path, "#!/bin/sh\n" + body + "\n");
    // A file from Write alone cannot be executed, which the PATH test below relies on for its
    // xclip.
    chmod(path.c_str(), 0755);
    return path;
}

class DesktopShareSheetTest : public ::testing::Test {
protected:
    struct Answer {
        // A list rather than one value, so a callback that runs twice gives two entries and fails
        // the comparison.
        std::vector<Outcome> outcomes;
        // Differs from the empty target, which is a real answer when nothing was copied.
        std::string target = "unset";
    };
    // Shares and waits for the answer, which must not come inside the call.
    Answer Share(const std::string& file) {
        Answer answer;
        sheet.Share({file, "Tilvane", "Play and share!", "https://example.com"},
                    [&answer](Outcome o, const std::string& t) {
                        answer.outcomes.push_back(o);
                        answer.target = t;
                    });
        EXPECT_TRUE(answer.outcomes.empty()) << "answered inside the call";
        // Draining the queue is what lets an answer meant for the main thread arrive. After ten
        // seconds the loop gives up and the outcomes stay empty, so the caller's comparison fails
        // instead of the test hanging.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (answer.outcomes.empty() && std::chrono::steady_clock::now() < deadline)
            queue.RunPending();
        return answer;
    }
    std::string SharedCopy(const std::string& name) const {
        return pictures.File("Pictures/Tilvane/Shared/") + name;
    }

    // Order matters: members are destroyed in reverse, so the sheet goes first, then the gallery
    // it points to, then the queue both use, and the folders last.
    ScratchDir data, pictures, tools;
    MainThreadQueue queue;
    DesktopGallery gallery{pictures.File("Pictures"), queue};
    DesktopShareSheet sheet{&gallery, false, queue};
};

TEST_F(DesktopShareSheetTest, APictureGoesToTheClipboardAndIntoTheSharedFolder) {
    ScratchDir::Write(data.File("Level2.png"), Png("finished picture"));
    const std::string clipboard = tools.File("clipboard.png");
    // The script sees --type as $1 and the clipboard path as $2, and cat copies its standard input
    // there. The check below therefore proves both that the arguments arrive in order and that the
    // picture is piped in.
    sheet.SetClipboardTool(ClipboardImage::Tool{
        "wl-copy", Script(tools, "copy", "cat > \"$2\""), {"--type", clipboard}});
    const Answer answer = Share(data.File("Level2.png"));
    EXPECT_EQ(answer.outcomes, std::vector<Outcome>{Outcome::Shared});
    EXPECT_EQ(answer.target, "clipboard");
    EXPECT_EQ(ScratchDir::Read(clipboard), Png("finished picture")) << "every byte reached it";
    EXPECT_EQ(ScratchDir::Read(SharedCopy("Level2.png")), Png("finished picture"));

    // Shared again after the picture changed: the copy is replaced, not numbered.
    ScratchDir::Write(data.File("Level2.png"), Png("shaped picture"));
    EXPECT_EQ(Share(data.File("Level2.png")).target, "clipboard");
    EXPECT_EQ(ScratchDir::Read(SharedCopy("Level2.png")), Png("shaped picture"));
    // Each share is recorded, even though the second one reused the file name and replaced the
    // copy.
    ASSERT_EQ(sheet.Shared().size(), 2u);
    EXPECT_EQ(sheet.Shared()[0].subject, "Tilvane");
    EXPECT_EQ(sheet.Shared()[0].url, "https://example.com");
}

TEST_F(DesktopShareSheetTest, TheAnswerSaysWhatHappenedWhenSomethingIsMissingOrFails) {
    ScratchDir::Write(data.File("art.png"), Png("art"));
    ScratchDir::Write(data.File("notes.png"), "not a picture");
    // Reads all its input before failing, so the exit code 3 is the only sign of trouble and not a
    // broken pipe.
    const std::string failing = Script(tools, "fail", "cat > /dev/null; exit 3");
    struct Case {
        const char* what;
        std::string file;
        bool withTool;
        bool blockCopies;  // a file where the Shared folder would go
        Outcome outcome;
        std::string target;
    };
    // The clipboard and the copy count separately: one success is enough for Shared, and the
    // target names the one that worked. Text without a file is also Shared, with no target, while
    // a file that was named but cannot be used is NotShared.
    const Case cases[] = {
        {"no helper: the copy alone", data.File("art.png"), false, false, Outcome::Shared, "file"},
        {"a helper that fails", data.File("art.png"), true, false, Outcome::Shared, "file"},
        {"neither worked", data.File("art.png"), true, true, Outcome::NotShared, ""},
        {"text and link only", "", false, false, Outcome::Shared, ""},
        {"missing file", data.File("gone.png"), true, false, Outcome::NotShared, ""},
        {"no PNG", data.File("notes.png"), true, false, Outcome::NotShared, ""},
        {"a folder", data.Path(), true, false, Outcome::NotShared, ""},
    };
    for (const Case& c : cases) {
        // Each case starts without copies. Otherwise the art.png left by the first case would
        // still be found in the one where neither way works.
        fs::remove_all(pictures.File("Pictures"));
        if (c.blockCopies) {
            fs::create_directories(pictures.File("Pictures/Tilvane"));
            // A plain file with the folder's name keeps the folder from being created, so the copy
            // fails.
            ScratchDir::Write(pictures.File("Pictures/Tilvane/Shared"), "in the way");
        }
        sheet.SetClipboardTool(
            c.withTool ? std::optional(ClipboardImage::Tool{"xclip", failing, {}}) : std::nullopt);
        const Answer answer = Share(c.file);
        EXPECT_EQ(answer.outcomes, std::vector<Outcome>{c.outcome}) << c.what;
        EXPECT_EQ(answer.target, c.target) << c.what;
        // Checked both ways: the target says "file" exactly when the copy is really on disk.
        EXPECT_EQ(fs::exists(SharedCopy("art.png")), c.target == "file") << c.what;
    }
    EXPECT_FALSE(fs::exists(SharedCopy("notes.png")));
}

TEST(ClipboardImage, AHelperThatHangsOrStopsReadingIsStoppedAndReported) {
    ScratchDir tools;
    // 4 << 20 is 4,194,304 bytes, so the writer cannot finish unless the helper really reads.
    const std::string big(4 << 20, 'x');  // more than a socket's buffer holds
    struct Case {
        const char* what;
        std::string body;
        bool ok;
    };
    // Exit code 0 is not enough: a helper that quits with input still unread has not taken the
    // picture and counts as failed.
    const Case cases[] = {
        {"takes it all", "cat > /dev/null", true},
        {"never reads and hangs", "sleep 30", false},
        {"stops reading at once", "exit 0", false},
        {"fails", "cat > /dev/null; exit 1", false},
    };
    for (const Case& c : cases) {
        const ClipboardImage::Tool tool{"helper", Script(tools, "helper", c.body), {}};
        const auto start = std::chrono::steady_clock::now();
        Status copied = ClipboardImage::Copy(tool, big, std::chrono::milliseconds(300));
        EXPECT_EQ(copied.ok(), c.ok) << c.what << ": " << (copied.ok() ? "" : copied.error());
        // The copy may wait 300 ms. Five seconds leaves room for a slow machine yet stays far
        // below the 30 seconds the hanging script sleeps, so waiting for it to end would show.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.what;
    }
    // A program that cannot be started comes back as a failed status too.
    EXPECT_FALSE(ClipboardImage::Copy({"none", tools.File("missing"), {}}, "x").ok());
}

TEST(ClipboardImage, HelpersAreFoundOnlyInAbsoluteFoldersOfPath) {
    ScratchDir tools;
    Script(tools, "wl-copy", "exit 0");
    ScratchDir::Write(tools.File("xclip"), "not executable");
    const char* old = std::getenv("PATH");
    // Copied before setenv, which may invalidate the pointer getenv returned; that pointer is null
    // when PATH is not set.
    const std::string saved = old ? old : "";
    const std::string cwd = fs::current_path().string();
    // The working folder now holds a wl-copy that can run, so a search that followed "." would
    // find it and fail the checks below.
    fs::current_path(tools.Path());
    // The relative entries come first and must be passed over for the absolute one behind them.
    setenv("PATH", ("relative:.:" + tools.Path()).c_str(), 1);
    EXPECT_EQ(ClipboardImage::FindOnPath("wl-copy"), tools.File("wl-copy"));
    EXPECT_EQ(ClipboardImage::FindOnPath("xclip"), "") << "a file that cannot run";
    setenv("PATH", ".:relative", 1);
    EXPECT_EQ(ClipboardImage::FindOnPath("wl-copy"), "") << "the current folder is not searched";
    EXPECT_EQ(ClipboardImage::FindOnPath("../wl-copy"), "");
    setenv("PATH", saved.c_str(), 1);
    // PATH and the working folder belong to the whole process, so both are put back for later
    // tests, and the folder is left before ScratchDir goes.
    fs::current_path(cwd);
}

}  // namespace
}  // namespace tv
