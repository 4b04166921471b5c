// Reading a file the user named: a regular file comes back whole; a folder, a pipe or a device
// is refused for what it is, without reading (or waiting on) it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>

#include "platform/RegularFile.h"
#include "platform/ScratchDir.h"

namespace tv {
namespace {

using test::ScratchDir;

// The limit is inclusive: the same file is read once with a limit equal to its size and once with
// a limit one byte below it.
TEST(RegularFile, ReadsARegularFileWholeUpToTheLimit) {
    ScratchDir dir;
    // The explicit length 6 keeps the NUL inside the prefix; built from the bare literal, the
    // string would end after "PNG". With the 100000 filler bytes the file is 100006 bytes long, so
    // a read that stops at a NUL or changes line ends shows up in the comparison.
    const std::string bytes = std::string("PNG\0\r\n", 6) + std::string(100000, 'x');
    ScratchDir::Write(dir.File("pic.png"), bytes);
    ScratchDir::Write(dir.File("empty.png"), "");

    Result<std::string> read = RegularFile::Read(dir.File("pic.png"), bytes.size());
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(*read, bytes);
    Result<std::string> empty = RegularFile::Read(dir.File("empty.png"), 10);
    ASSERT_TRUE(empty) << empty.error();
    EXPECT_TRUE(empty->empty());

    // 100005 is one byte too few, so the whole read is refused rather than cut short, and the
    // limit is worded in plain bytes.
    Result<std::string> big = RegularFile::Read(dir.File("pic.png"), bytes.size() - 1);
    ASSERT_FALSE(big);
    EXPECT_EQ(big.error(), "larger than " + std::to_string(bytes.size() - 1) + " bytes");
    // 1048577 bytes against a limit of 1048576: a limit of exactly 1 << 20 is worded as "1 MiB"
    // instead of a byte count.
    ScratchDir::Write(dir.File("huge.png"), std::string((1 << 20) + 1, 'x'));
    EXPECT_EQ(RegularFile::Read(dir.File("huge.png"), 1 << 20).error(), "larger than 1 MiB");
}

TEST(RegularFile, WhatIsNotARegularFileIsRefusedForWhatItIs) {
    ScratchDir dir;
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {dir.Path(), "a directory, not a file"},
        {"/dev/zero", "a device, not a regular file"},  // would never end
        {"/dev/null", "a device, not a regular file"},
        {dir.File("missing.png"), "No such file or directory"},
        {dir.File("missing/in/a/folder.png"), "No such file or directory"},
    };
    for (const Case& c : cases) {
        Result<std::string> read = RegularFile::Read(c.path, 1 << 20);
        ASSERT_FALSE(read) << c.path;
        EXPECT_EQ(read.error(), c.reason) << c.path;
    }
}

TEST(RegularFile, ALinkInTheFilesPlaceIsFollowedUnlessRefused) {
    ScratchDir dir;
    ScratchDir::Write(dir.File("art.png"), "picture");
    std::filesystem::create_symlink(dir.File("art.png"), dir.File("link.png"));
    // Nothing ever creates gone.png, so this link has no target.
    std::filesystem::create_symlink(dir.File("gone.png"), dir.File("dangling.png"));
    std::filesystem::create_directory(dir.File("sub"));
    ScratchDir::Write(dir.File("sub/in.png"), "inside");
    std::filesystem::create_symlink(dir.File("sub"), dir.File("linkedSub"));
    using Links = RegularFile::Links;

    EXPECT_EQ(RegularFile::Read(dir.File("link.png"), 100).value(), "picture");
    // The dangling link must give the link reason too, not "No such file or directory": with
    // Refuse the link itself is judged, not what it points to.
    for (const char* name : {"link.png", "dangling.png"}) {
        Result<std::string> read = RegularFile::Read(dir.File(name), 100, Links::Refuse);
        ASSERT_FALSE(read) << name;
        EXPECT_EQ(read.error(), "a symbolic link, not a regular file") << name;
    }
    // Here the link is a folder in the middle of the path, and in.png itself is a regular file, so
    // Refuse still reads it.
    EXPECT_EQ(RegularFile::Read(dir.File("linkedSub/in.png"), 100, Links::Refuse).value(), "inside")
        << "only the file's own place is checked";
}

TEST(RegularFile, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
    ScratchDir dir;
    const std::string pipe = dir.File("pipe.png");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The read runs on its own thread so that a blocked open() can be timed. The future from
    // std::async waits for that thread when destroyed, so a stuck read has to be released before
    // the test can finish.
    auto reading = std::async(std::launch::async, [&] { return RegularFile::Read(pipe, 1024); });
    const bool returned = reading.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    if (!returned) {
        // A reader stuck in open() waits for a writer: be one, so the test can end.
        const int fd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) close(fd);
    }
    // A non-fatal check, so the result is still collected below.
    EXPECT_TRUE(returned) << "the read waited for someone to write into the pipe";
    Result<std::string> read = reading.get();
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), "a named pipe, not a regular file");
}

}  // namespace
}  // namespace tv
