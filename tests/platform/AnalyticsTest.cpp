// Analytics events as JSON lines in a file, and as seen by a capture.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/Analytics.h"
#include "platform/Log.h"
#include "platform/ScratchDir.h"

namespace tv {
namespace {

// A final newline adds no empty entry, so the result counts records; an empty file gives an empty
// vector. A raw newline inside a record would show up as an extra line.
std::vector<std::string> Lines(const std::string& path) {
    std::istringstream in(test::ScratchDir::Read(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Analytics keeps its output file in static state shared by the whole process, so each test points
// it at its own scratch folder and TearDown clears it before dir_ is destroyed.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { Analytics::SetFile(path_); }
    void TearDown() override { Analytics::SetFile(""); }
    test::ScratchDir dir_;
    // Built from dir_, so it must stay declared after it: members are initialised in declaration
    // order.
    std::string path_ = dir_.File("analytics.jsonl");
};

TEST_F(AnalyticsTest, WritesOneJsonLinePerEvent) {
    AnalyticsCapture capture;
    Analytics::Event("Tilvane_Start");
    Analytics::Event("Level_2_Started", "type", "Level_Start");
    // The quote and the newline need escaping in JSON. An unescaped newline would split this
    // record and make four lines of three events.
    Analytics::Event("Level_\"quoted\"\nname", "type", "Clicked");

    const auto lines = Lines(path_);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"({"name":"Tilvane_Start"})");
    EXPECT_EQ(lines[1], R"({"name":"Level_2_Started","type":"Level_Start"})");
    // Parsed instead of compared as text, so the test does not depend on how the escapes are
    // spelled.
    EXPECT_EQ(nlohmann::json::parse(lines[2])["name"], "Level_\"quoted\"\nname");

    const std::vector<AnalyticsEvent> expected = {
        {"Tilvane_Start", std::nullopt},
        {"Level_2_Started", "Level_Start"},
        {"Level_\"quoted\"\nname", "Clicked"},
    };
    EXPECT_EQ(capture.Events(), expected);
    EXPECT_TRUE(capture.Contains("Level_2_Started", "Level_Start"));
    // An event sent without a type holds nullopt, which must not match an empty type.
    EXPECT_FALSE(capture.Contains("Tilvane_Start", ""));
    EXPECT_EQ(capture.Count("Tilvane_Start"), 1);
}

TEST_F(AnalyticsTest, AParameterOtherThanTypeIsRefused) {
    AnalyticsCapture capture;
    LogCapture log;
    // The key is "level", not "type", so the whole event is dropped, from the capture as well as
    // the file, and one error is logged.
    Analytics::Event("Level_Start", "level", "Level2");
    EXPECT_TRUE(capture.Events().empty());
    EXPECT_TRUE(Lines(path_).empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(AnalyticsTest, StopsWritingWhenTheFileIsCleared) {
    Analytics::Event("Settings_Gameplay");
    Analytics::SetFile("");
    AnalyticsCapture capture;
    Analytics::Event("Side_Menu_Settings_Mainmenu");
    EXPECT_EQ(Lines(path_).size(), 1u);
    EXPECT_EQ(capture.Count("Side_Menu_Settings_Mainmenu"), 1);
}

TEST_F(AnalyticsTest, UnopenableFileIsLoggedAndCapturesStillWork) {
    LogCapture log;
    // The folder "missing" does not exist, so the open fails. The log capture has to exist before
    // this call to see the error.
    Analytics::SetFile(dir_.File("missing/analytics.jsonl"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    AnalyticsCapture capture;
    Analytics::Event("Tilvane_Start");
    EXPECT_EQ(capture.Count("Tilvane_Start"), 1);
}

TEST_F(AnalyticsTest, EventsFromManyThreadsStayWholeLines) {
    constexpr int kThreads = 4;
    constexpr int kEvents = 250;
    AnalyticsCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            // Each thread holds its own copy of t, because the loop variable goes on changing
            // while the threads run.
            for (int i = 0; i < kEvents; ++i)
                Analytics::Event("Thread_" + std::to_string(t), "type", std::to_string(i));
        });
    // Joining first means every event has been sent before the file is read: 4 threads times 250
    // events give 1000 lines.
    for (auto& thread : threads) thread.join();
    const auto lines = Lines(path_);
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kEvents));
    // The count alone could still come out right with two records mixed together, so each line
    // must also parse by itself.
    for (const auto& line : lines) ASSERT_TRUE(nlohmann::json::accept(line)) << line;
    EXPECT_EQ(capture.Events().size(), static_cast<size_t>(kThreads * kEvents));
}

}  // namespace
}  // namespace tv
