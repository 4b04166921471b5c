// Whole-file writes: the new bytes replace the old file at once, and a write that fails leaves
// the old file as it was and no temporary file behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/AtomicFile.h"
#include "platform/ScratchDir.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using test::ScratchDir;

size_t EntriesIn(const std::string& dir) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++n;
    return n;
}

TEST(AtomicFile, ReplacesTheWholeFile) {
    ScratchDir dir;
    const std::string path = dir.File("Level2.png");
    ASSERT_TRUE(AtomicFile::Write(path, std::string(5000, 'a')).ok());
    ASSERT_TRUE(AtomicFile::Write(path, "short").ok());
    EXPECT_EQ(ScratchDir::Read(path), "short");
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

TEST(AtomicFile, AFailedWriteKeepsWhatWasThereAndLeavesNothingBehind) {
    ScratchDir dir;
    // A folder where the file should go: the rename fails after the bytes were written.
    fs::create_directory(dir.File("shot.png"));
    ScratchDir::Write(dir.File("shot.png/inside"), "kept");
    Status status = AtomicFile::Write(dir.File("shot.png"), "new bytes");
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.error().find("shot.png"), std::string::npos) << status.error();
    EXPECT_EQ(ScratchDir::Read(dir.File("shot.png/inside")), "kept");
    EXPECT_EQ(EntriesIn(dir.Path()), 1u) << "no temporary file left";

    status = AtomicFile::Write(dir.File("no/such/folder/x.json"), "{}");
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

TEST(AtomicFile, RecognisesExactlyItsOwnTemporaryNames) {
    for (const char* name : {".Level2.png.tmp-123-0", ".N2.jpg.tmp-9-41", ".a.tmp-1-2"})
        EXPECT_TRUE(AtomicFile::IsTemporaryName(name)) << name;
    for (const char* name : {".notes.tmp-draft", ".a.tmp-1-x", ".a.tmp-12", "..tmp-1-2",
                             "a.tmp-1-2", ".a.tmp-1-2.bak", ".", ""})
        EXPECT_FALSE(AtomicFile::IsTemporaryName(name)) << name;
}

}  // namespace
}  // namespace tv
