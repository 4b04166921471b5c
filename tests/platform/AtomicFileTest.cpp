// Whole-file writes: the new bytes replace the old file at once, and a write that fails leaves
// the old file as it was and no temporary file behind.
#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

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

// The order that makes a write durable: the bytes are all in the temporary file when it is
// synced, the target still holds the old file then (no rename yet), and the folder is synced
// only once the rename has put the new file in place. A watching sync sees each of these.
class AtomicFileSync : public ::testing::Test {
protected:
    struct Seen {
        std::string what;  // "file" (the temporary file) or "folder"
        bool fileWhole = false;
        std::string target;  // what the target held at that moment
    };

    void SetUp() override {
        watched = this;
        previous_ = AtomicFile::ReplaceSync(&Watch);
    }
    void TearDown() override {
        AtomicFile::ReplaceSync(previous_);
        watched = nullptr;
    }

    static std::string PathOf(int fd) {
        char link[PATH_MAX] = {};
        const std::string proc = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t n = readlink(proc.c_str(), link, sizeof link - 1);
        return n > 0 ? std::string(link, size_t(n)) : std::string();
    }
    // Other threads may write files of their own meanwhile: only this test's folder counts.
    static int Watch(int fd) {
        AtomicFileSync* self = watched;
        const std::string path = PathOf(fd);
        if (self && path == self->folder) {
            self->seen.push_back({"folder", false, ScratchDir::Read(self->target)});
        } else if (self && path.rfind(self->folder + "/", 0) == 0) {
            self->seen.push_back(
                {"file", ScratchDir::Read(path) == self->bytes, ScratchDir::Read(self->target)});
            if (self->failFileSync) {
                errno = EIO;
                return -1;
            }
        }
        return fsync(fd);
    }

    static inline AtomicFileSync* watched = nullptr;
    AtomicFile::Sync previous_ = nullptr;
    ScratchDir dir;
    const std::string folder = fs::canonical(dir.Path()).string();  // as /proc names it
    const std::string target = dir.File("Level2.png");
    const std::string bytes = std::string(70000, 'n');
    bool failFileSync = false;
    std::vector<Seen> seen;
};

TEST_F(AtomicFileSync, SyncsTheWrittenFileBeforeTheRenameAndTheFolderAfterIt) {
    ScratchDir::Write(target, "old");
    ASSERT_TRUE(AtomicFile::Write(target, bytes).ok());
    ASSERT_EQ(seen.size(), 2u) << "one sync of the file, one of the folder";
    EXPECT_EQ(seen[0].what, "file");
    EXPECT_TRUE(seen[0].fileWhole) << "synced before every byte was written";
    EXPECT_EQ(seen[0].target, "old") << "synced after the rename";
    EXPECT_EQ(seen[1].what, "folder");
    EXPECT_EQ(seen[1].target, bytes) << "the folder synced before the rename";
}

TEST_F(AtomicFileSync, AFileSyncThatFailsKeepsTheOldFileAndLeavesNothingBehind) {
    ScratchDir::Write(target, "old");
    failFileSync = true;
    const Status status = AtomicFile::Write(target, bytes);
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.error().find("Level2.png"), std::string::npos) << status.error();
    EXPECT_EQ(ScratchDir::Read(target), "old");
    EXPECT_EQ(EntriesIn(dir.Path()), 1u) << "no temporary file left";
    ASSERT_EQ(seen.size(), 1u) << "no rename, so no folder to sync";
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
