// The shell scripts a newcomer starts with, where they meet a machine that cannot do what they
// need: scripts/setup as a user whom sudo asks for a password it will not get (no rights, or
// nobody at a terminal), and scripts/play without a display. Each must say what to do and stop,
// never wait on a prompt or start a game nobody can see.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/ScratchDir.h"
#include "support/ChildProcess.h"
#include "support/ProgramRun.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using test::ScratchDir;

const std::string kScripts = std::string(TILVANE_SOURCE_DIR) + "/scripts";

// A copy of scripts/setup beside a package list of one package that is not installed, and a
// sudo that, like the real one, asks for a password unless given -n (and then says it needs
// one): asking here means waiting for ever.
TEST(SetupScriptsTest, SetupWithoutPasswordlessSudoPrintsThePackagesAndHowToInstallThem) {
    ScratchDir dir;
    fs::permissions(dir.Path(), fs::perms::all);  // the unprivileged child works in it
    fs::create_directory(dir.File("scripts"));
    fs::copy_file(kScripts + "/setup", dir.File("scripts/setup"));
    ScratchDir::Write(dir.File("scripts/packages.txt"), "# one missing\ntilvane-no-such-package\n");
    fs::create_directory(dir.File("bin"));
    ScratchDir::Write(
        dir.File("bin/sudo"),
        "#!/bin/sh\n"
        "if [ \"$1\" = -n ]; then echo 'sudo: a password is required' >&2; exit 1; fi\n"
        "sleep 60\n");
    for (const char* path : {"scripts", "scripts/setup", "scripts/packages.txt", "bin", "bin/sudo"})
        fs::permissions(dir.File(path), fs::perms::all);

    const std::string failures = test::InChild(test::ChildUser::Unprivileged, [&dir] {
        test::ChildChecks checks;
        const std::string command = "PATH=" + test::Quote(dir.File("bin")) +
                                    ":/usr/bin:/bin timeout 20 bash " +
                                    test::Quote(dir.File("scripts/setup")) + " </dev/null >" +
                                    test::Quote(dir.File("out")) + " 2>&1";
        const int status = std::system(command.c_str());
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        const std::string out = ScratchDir::Read(dir.File("out"));
        checks.Expect(code != 0 && code != 124,
                      "ends with an error, not a timeout: " + std::to_string(code) + "\n" + out);
        checks.Expect(out.find("tilvane-no-such-package") != std::string::npos,
                      "names the package: " + out);
        checks.Expect(out.find("apt-get install") != std::string::npos, "says how: " + out);
        return checks.Failures();
    });
    EXPECT_EQ(failures, "");
}

TEST(SetupScriptsTest, PlayWithoutADisplaySaysWhatItNeedsAndStops) {
    ScratchDir dir;
    const test::Outcome run = test::Run(
        dir, "env", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "bash", kScripts + "/play"}, 20);
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.code, 124) << "it went on to build and start the game";
    EXPECT_NE(run.err.find("xvfb-run"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("display"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace tv
