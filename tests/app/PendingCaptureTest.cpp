// The program ended, or its main screen reloaded, in the frames right after a level was left:
// the thumbnail the leaving asked for is still written first.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/PreferenceStore.h"
#include "platform/ScratchDir.h"
#include "support/ProgramRun.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using test::Outcome;
using test::ScratchDir;
using test::Tilvane;

TEST(PendingCaptureTest, QuitOrReloadRightAfterBackStillWritesTheThumbnail) {
    // Level1 with a few cells coloured in an earlier session, past its first opening; opened
    // from the command line, then left at once in every way a player or a script can.
    const char* endings[] = {
        "click BackButton\nquit\n",
        "key escape\nquit\n",
        "click BackButton\n",  // the headless script just ends
        "click BackButton\nreload\nquit\n",
    };
    for (const char* ending : endings) {
        SCOPED_TRACE(ending);
        ScratchDir dir;
        fs::create_directory(dir.File("data"));
        {
            PreferenceStore store;
            ASSERT_TRUE(store.Open(dir.File("data/" + std::string(PreferenceStore::kFileName))));
            store.SetInt("FTGP", 5);
            for (int x = 5; x <= 10; ++x)
                for (int y = 5; y <= 10; ++y)
                    store.SetInt("Level1_" + std::to_string(x) + "_" + std::to_string(y), 5);
            store.CommitNow();
        }
        // The splash's second, the opening, and the fader gone (Back waits for it).
        ScratchDir::Write(dir.File("leave.txt"), std::string("wait 3.5\n") + ending);
        Outcome run = Tilvane(dir,
                              {"--headless", "--data-dir", dir.File("data"), "--level", "Level1",
                               "--script", dir.File("leave.txt")},
                              120);
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_TRUE(fs::is_regular_file(dir.File("data/Level1.png")))
            << "the capture of the level just left is on disk: " << run.err;
    }
}

}  // namespace
}  // namespace tv
