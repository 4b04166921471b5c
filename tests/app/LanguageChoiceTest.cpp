// The interface's language through the real program: chosen in the settings, every label of
// the menu reads Spanish at once and again after a relaunch; without a choice the device's
// preferred language is used when a table exists for it, English otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/ScratchDir.h"  // tests/platform
#include "shell/TranslationTable.h"
#include "support/ProgramRun.h"

namespace tv {
namespace {

using test::ScratchDir;

// Sets an environment variable for the programs this test runs, and puts it back after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

class LanguageChoiceTest : public ::testing::Test {
protected:
    test::Outcome Launch(const std::string& script) {
        ScratchDir::Write(dir.File("lang.txt"), "wait 2.5\nexpect screen Game\n" + script);
        return test::Tilvane(
            dir, {"--headless", "--data-dir", dir.File("data"), "--script", dir.File("lang.txt")},
            120);
    }
    // Every label text of a tree dump.
    std::vector<std::string> Labels(const std::string& dump) {
        const std::string tree = ScratchDir::Read(dir.File(dump));
        static const std::regex text(R"re(- Text text="(.*)" size=)re");
        std::vector<std::string> out;
        for (auto it = std::sregex_iterator(tree.begin(), tree.end(), text);
             it != std::sregex_iterator(); ++it)
            out.push_back((*it)[1]);
        return out;
    }
    // The labels still showing an English text that the table translates.
    std::set<std::string> Untranslated(const std::string& dump, const std::string& code) {
        const auto table = TranslationTable::Parse(
            ScratchDir::Read(std::string(TILVANE_ASSET_DIR) + "/lang/" + code + ".txt"));
        std::set<std::string> english;
        for (const LocalizedText& e : table.entries)
            if (e._key != e._value) english.insert(e._key);
        std::set<std::string> left;
        for (const std::string& label : Labels(dump))
            if (english.count(label)) left.insert(label);
        return left;
    }
    bool Shows(const std::string& dump, const std::string& text) {
        for (const std::string& label : Labels(dump))
            if (label == text) return true;
        return false;
    }
    ScratchDir dir;
};

TEST_F(LanguageChoiceTest, ChosenInTheSettingsAndKeptAfterARelaunch) {
    test::Outcome first = Launch(
        "click MenuSettingsButton\nwait 0.5\nclick LanguageRow\nwait 0.5\n"
        "click Language_es\nwait 0.5\nexpect pref Language es\nexpect hidden LanguagePanel\n"
        "expect shown SettingsPanel\ndump-tree first.txt\nquit\n");
    ASSERT_EQ(first.code, 0) << first.err << first.out;
    EXPECT_EQ(Untranslated("first.txt", "es"), std::set<std::string>{});
    EXPECT_TRUE(Shows("first.txt", "Ajustes"));
    EXPECT_TRUE(Shows("first.txt", "Biblioteca"));

    test::Outcome second = Launch("dump-tree second.txt\nquit\n");
    ASSERT_EQ(second.code, 0) << second.err << second.out;
    EXPECT_EQ(Untranslated("second.txt", "es"), std::set<std::string>{});
    EXPECT_TRUE(Shows("second.txt", "Biblioteca"));
    EXPECT_TRUE(Shows("second.txt", "Mis obras"));
}

TEST_F(LanguageChoiceTest, TheDevicesPreferredLanguageIsTheDefaultWhenATableExists) {
    struct Case {
        const char* lang;
        const char* language;  // the LANGUAGE list, or null
        const char* library;   // the library tab's label
    };
    const Case cases[] = {
        {"de_DE.UTF-8", nullptr, "Bibliothek"},
        {"fr_FR.UTF-8", nullptr, "Library"},  // no table
        {"C", "fr:ar",
         "\xD8\xA7\xD9\x84\xD9\x85\xD9\x83\xD8\xAA\xD8\xA8\xD8\xA9"},  // the first with one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        ScopedEnv lang("LANG", c.lang);
        ScopedEnv language("LANGUAGE", c.language);
        std::filesystem::remove_all(dir.File("data"));
        test::Outcome run = Launch("dump-tree tree.txt\nquit\n");
        ASSERT_EQ(run.code, 0) << run.err << run.out;
        EXPECT_TRUE(Shows("tree.txt", c.library));
    }
}

}  // namespace
}  // namespace tv
