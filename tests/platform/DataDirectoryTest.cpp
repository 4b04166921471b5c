// Whole-file operations of the data directory against a real scratch folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/DataDir.h"
#include "platform/DataDirectory.h"
#include "platform/Log.h"
#include "platform/ScratchDir.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using test::ScratchDir;

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Runs `body` in a forked child and returns its exit code. With `unprivileged` the child first
// becomes the nobody user, since as root no file permission would stop it.
int RunInChild(bool unprivileged, const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        if (unprivileged && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(99);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<std::string> FileNames(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class DataDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto opened = DataDirectory::Open(scratch_.File("data"));
        ASSERT_TRUE(opened.ok()) << opened.error();
        dir_.emplace(std::move(opened).value());
    }
    ScratchDir scratch_;
    std::optional<DataDirectory> dir_;
};

TEST_F(DataDirectoryTest, PathRefusesNamesThatLeaveTheDirectory) {
    const std::string base = scratch_.File("data") + "/";
    EXPECT_EQ(dir_->Directory() + "/", base);
    for (const char* good : {"Level2.png", "Event_5_Mar_2024_Edit.png", "..png", "a..b", ".hidden",
                             "LevelsData.json", "Ünïcødé.png"})
        EXPECT_EQ(dir_->Path(good), base + good);

    LogCapture log;
    const std::string bad[] = {"",
                               ".",
                               "..",
                               "a/b.png",
                               "/etc/passwd",
                               "../prefs.sqlite",
                               "Server/..",
                               std::string("nul\0.png", 8)};
    for (const std::string& name : bad) EXPECT_EQ(dir_->Path(name), "") << name;
    EXPECT_EQ(log.Count(LogLevel::Warning), static_cast<int>(std::size(bad)));
    // A refused name's path cannot be used by mistake.
    EXPECT_FALSE(dir_->WriteAllBytes(dir_->Path("../x"), Bytes("x")).ok());
    EXPECT_FALSE(dir_->ReadAllBytes(dir_->Path("../x")).ok());
    EXPECT_FALSE(dir_->FileExists(dir_->Path("..")));
    EXPECT_FALSE(fs::exists(scratch_.File("x")));
}

TEST_F(DataDirectoryTest, WholeFilesRoundTrip) {
    const std::string path = dir_->Path("CustomArt_0.png");
    EXPECT_FALSE(dir_->FileExists(path));
    std::vector<uint8_t> bytes(300000);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
    ASSERT_TRUE(dir_->WriteAllBytes(path, bytes).ok());
    EXPECT_TRUE(dir_->FileExists(path));
    EXPECT_EQ(dir_->ReadAllBytes(path).value(), bytes);

    ASSERT_TRUE(dir_->WriteAllBytes(path, Bytes("short")).ok());  // replaces, no leftover tail
    EXPECT_EQ(dir_->ReadAllBytes(path).value(), Bytes("short"));
    ASSERT_TRUE(dir_->WriteAllBytes(path, std::vector<uint8_t>{}).ok());
    EXPECT_TRUE(dir_->ReadAllBytes(path).value().empty());

    ASSERT_TRUE(dir_->Delete(path).ok());
    EXPECT_FALSE(dir_->FileExists(path));
    EXPECT_TRUE(dir_->Delete(path).ok()) << "deleting a missing file is not an error";
    EXPECT_TRUE(FileNames(dir_->Directory()).empty()) << "no temporary files left";
}

TEST_F(DataDirectoryTest, ReadingWhatIsNotAFileFailsWithAReason) {
    LogCapture log;
    auto missing = dir_->ReadAllBytes(dir_->Path("N2.jpg"));
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("N2.jpg"), std::string::npos);
    fs::create_directory(dir_->Path("folder"));
    EXPECT_FALSE(dir_->FileExists(dir_->Path("folder")));
    EXPECT_FALSE(dir_->ReadAllBytes(dir_->Path("folder")).ok());
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

// Every read has a cap for its kind, checked before anything is allocated: a huge file (sparse
// here, taking no disk) is refused with a log line at once instead of ending the program.
TEST_F(DataDirectoryTest, AFileOverItsKindsCapIsRefusedWithoutReadingIt) {
    constexpr std::int64_t kGiga = std::int64_t(1) << 30;
    struct Case {
        const char* name;
        std::int64_t size, cap;
        bool read;
    };
    const Case cases[] = {
        {"LevelsData.json", 100 * kGiga, DataDirectory::kCatalogueMaxBytes, false},
        {"LevelsData.json", DataDirectory::kCatalogueMaxBytes + 1,
         DataDirectory::kCatalogueMaxBytes, false},
        {"LevelsData.json", DataDirectory::kCatalogueMaxBytes, DataDirectory::kCatalogueMaxBytes,
         true},
        {"Level1.png", 100 * kGiga, DataDirectory::kPictureMaxBytes, false},
        {"Level1.png", DataDirectory::kPictureMaxBytes, DataDirectory::kPictureMaxBytes, true},
        {"CustomArt_0.png", 3 * kGiga, 0, false},  // 0: the default, a picture's cap
        {"CustomArt_0.png", DataDirectory::kPictureMaxBytes, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.size));
        const std::string path = dir_->Path(c.name);
        ScratchDir::Write(path, "");
        fs::resize_file(path, std::uintmax_t(c.size));
        LogCapture log;
        const auto bytes = c.cap > 0 ? dir_->ReadAllBytes(path, c.cap) : dir_->ReadAllBytes(path);
        EXPECT_EQ(bytes.ok(), c.read);
        if (c.read) {
            EXPECT_EQ(std::int64_t(bytes->size()), c.size);
            EXPECT_EQ(log.Lines().size(), 0u);
        } else {
            EXPECT_NE(bytes.error().find("over the cap"), std::string::npos) << bytes.error();
            ASSERT_EQ(log.Count(LogLevel::Warning), 1);
            EXPECT_TRUE(log.Contains(c.name));
        }
        fs::remove(path);
    }
}

// A reader hammering the file while it is rewritten sees only the whole old or whole new file.
TEST_F(DataDirectoryTest, ReadersNeverSeeAHalfWrittenFile) {
    const std::string path = dir_->Path("LevelsData.json");
    const std::vector<uint8_t> a(400000, 'a');
    const std::vector<uint8_t> b(250000, 'b');
    ASSERT_TRUE(dir_->WriteAllBytes(path, a).ok());

    std::atomic<bool> done{false};
    std::atomic<int> reads{0}, torn{0}, failed{0};
    std::thread reader([&] {
        while (!done) {
            auto got = dir_->ReadAllBytes(path);
            if (!got.ok())
                ++failed;
            else if (*got != a && *got != b)
                ++torn;
            ++reads;
        }
    });
    // A busy machine may start the reader late: the rewrites wait for its first read.
    while (reads == 0) std::this_thread::yield();
    // EXPECT, not ASSERT: returning early would leave the reader running.
    for (int i = 0; i < 60; ++i) EXPECT_TRUE(dir_->WriteAllBytes(path, i % 2 ? a : b).ok());
    done = true;
    reader.join();
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(failed.load(), 0);
}

TEST_F(DataDirectoryTest, WriteIntoReadOnlyDirectoryFailsAndKeepsTheOldFile) {
    const std::string path = dir_->Path("Level2.png");
    ASSERT_TRUE(dir_->WriteAllBytes(path, Bytes("old")).ok());
    chmod(scratch_.Path().c_str(), 0755);
    chmod(dir_->Directory().c_str(), 0555);
    const int code = RunInChild(true, [&] {
        LogCapture log;
        Status status = dir_->WriteAllBytes(path, Bytes("new"));
        if (status.ok()) return 1;
        if (status.error().find("Level2.png") == std::string::npos) return 2;
        return log.Count(LogLevel::Error) == 1 ? 0 : 3;
    });
    chmod(dir_->Directory().c_str(), 0755);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(dir_->ReadAllBytes(path).value(), Bytes("old"));
}

// A write cut short (here by a file size limit, as a full disk would) leaves the old file whole
// and no temporary file behind.
TEST_F(DataDirectoryTest, WriteCutShortKeepsTheOldFile) {
    const std::string path = dir_->Path("Event_5_Mar_2024.png");
    ASSERT_TRUE(dir_->WriteAllBytes(path, Bytes("old picture")).ok());
    const int code = RunInChild(false, [&] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        LogCapture log;
        Status status = dir_->WriteAllBytes(path, std::vector<uint8_t>(100000, 'n'));
        return !status.ok() && log.Count(LogLevel::Error) == 1 ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(dir_->ReadAllBytes(path).value(), Bytes("old picture"));
    EXPECT_EQ(FileNames(dir_->Directory()), std::vector<std::string>{"Event_5_Mar_2024.png"});
}

TEST_F(DataDirectoryTest, MissingDirectoryFailsEveryWrite) {
    fs::remove_all(dir_->Directory());
    LogCapture log;
    EXPECT_FALSE(dir_->WriteAllBytes(dir_->Path("N2.jpg"), Bytes("jpg")).ok());
    EXPECT_TRUE(dir_->Delete(dir_->Path("N2.jpg")).ok());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Housekeeping takes exactly the names the writer makes, and nothing that only resembles them.
TEST_F(DataDirectoryTest, OpeningRemovesTemporaryFilesOfInterruptedWrites) {
    ScratchDir::Write(dir_->Path(".Level2.png.tmp-123-0"), "half");
    ScratchDir::Write(dir_->Path(".N2.jpg.tmp-9-41"), "half");
    ScratchDir::Write(dir_->Path("Level2.png"), "whole");
    const std::vector<std::string> lookAlikes = {
        ".notes.tmp-draft", ".a.tmp-1-x", ".a.tmp-12", "..tmp-1-2", "a.tmp-1-2", ".a.tmp-1-2.bak",
    };
    for (const std::string& name : lookAlikes) ScratchDir::Write(dir_->Path(name), "mine");
    fs::create_directory(dir_->Path(".folder.tmp-1-2"));
    ASSERT_TRUE(DataDirectory::Open(dir_->Directory()).ok());
    std::vector<std::string> expected = lookAlikes;
    expected.push_back(".folder.tmp-1-2");
    expected.push_back("Level2.png");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FileNames(dir_->Directory()), expected);
}

TEST_F(DataDirectoryTest, AFifoUnderAFileNameIsRefusedWithoutBlocking) {
    const std::string path = dir_->Path("Level2.png");
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    LogCapture log;
    auto bytes = dir_->ReadAllBytes(path);  // would wait for a writer forever if opened blocking
    EXPECT_FALSE(bytes.ok());
    EXPECT_NE(bytes.error().find("not a regular file"), std::string::npos) << bytes.error();
}

// Names in the directory come from downloads and level names, and a stranger may put a link
// under one: no operation reaches what a link points to.
TEST_F(DataDirectoryTest, ALinkUnderAFileNameIsNeitherReadNorWrittenThrough) {
    ScratchDir::Write(scratch_.File("secret.txt"), "private notes");
    const std::string secret = scratch_.File("secret.txt");
    const std::string path = dir_->Path("CustomArt_0.png");
    fs::create_symlink(secret, path);
    fs::create_symlink(scratch_.Path(), dir_->Path("Level2.png"));  // a link to a folder
    LogCapture log;
    for (const std::string& link : {path, dir_->Path("Level2.png")}) {
        EXPECT_FALSE(dir_->FileExists(link)) << link;
        EXPECT_FALSE(dir_->StampOf(link).present) << link;
        auto bytes = dir_->ReadAllBytes(link);
        ASSERT_FALSE(bytes.ok()) << link;
        EXPECT_NE(bytes.error().find("symbolic link"), std::string::npos) << bytes.error();
    }

    ASSERT_TRUE(dir_->WriteAllBytes(path, Bytes("new art")).ok());
    EXPECT_EQ(ScratchDir::Read(secret), "private notes") << "written through the link";
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(dir_->ReadAllBytes(path).value(), Bytes("new art"));
    ASSERT_TRUE(dir_->Delete(dir_->Path("Level2.png")).ok());
    EXPECT_TRUE(fs::is_directory(scratch_.Path())) << "deleted what the link points to";
}

TEST(DataDirectoryOpenTest, CreatesMissingFoldersAndRefusesAFile) {
    ScratchDir scratch;
    auto nested = DataDirectory::Open(scratch.File("a/b/c/"));
    ASSERT_TRUE(nested.ok()) << nested.error();
    EXPECT_EQ(nested->Directory(), scratch.File("a/b/c"));
    EXPECT_TRUE(fs::is_directory(scratch.File("a/b/c")));

    ScratchDir::Write(scratch.File("plain"), "x");
    LogCapture log;
    auto notAFolder = DataDirectory::Open(scratch.File("plain"));
    ASSERT_FALSE(notAFolder.ok());
    EXPECT_NE(notAFolder.error().find(scratch.File("plain")), std::string::npos);
    EXPECT_FALSE(DataDirectory::Open(scratch.File("plain/sub")).ok());
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "the caller reports it, once";
}

TEST(DataDirectoryOpenTest, DefaultLocationFollowsXdgThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";

    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(DataDirectory::DefaultLocation(), "/srv/data/tilvane");
    setenv("XDG_DATA_HOME", "relative/data", 1);  // only absolute paths count
    EXPECT_EQ(DataDirectory::DefaultLocation(), "/home/ada/.local/share/tilvane");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataDirectory::DefaultLocation(), "/home/ada/.local/share/tilvane");

    oldXdg ? setenv("XDG_DATA_HOME", savedXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    oldHome ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}

TEST(DataDirTest, FacadeForwardsAndFailsSafelyWhenUnbound) {
    ScratchDir scratch;
    auto dir = DataDirectory::Open(scratch.Path());
    ASSERT_TRUE(dir.ok());
    DataDir::Bind(&*dir);
    const std::string path = DataDir::Path("Level3.png");
    EXPECT_EQ(path, scratch.File("Level3.png"));
    ASSERT_TRUE(DataDir::WriteAllBytes(path, Bytes("png")).ok());
    EXPECT_TRUE(DataDir::FileExists(path));
    EXPECT_EQ(DataDir::ReadAllBytes(path).value(), Bytes("png"));
    EXPECT_TRUE(DataDir::Delete(path).ok());

    DataDir::Bind(nullptr);
    LogCapture log;
    EXPECT_EQ(DataDir::Path("Level3.png"), "");
    EXPECT_FALSE(DataDir::WriteAllBytes(path, Bytes("png")).ok());
    EXPECT_FALSE(DataDir::FileExists(path));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_GE(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace tv
