// README's example script, read from README.md itself so the two cannot drift apart, run as it
// says on a fresh data directory: it must run to its end and really colour the board, a tapped
// cell and a painted run of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ImageCodec.h"
#include "platform/Json.h"
#include "platform/ScratchDir.h"
#include "support/ProgramRun.h"

namespace tv {
namespace {

using test::ScratchDir;

struct Example {
    std::vector<std::string> args;  // the command line its first line gives, after "tilvane"
    std::string script;
};

// The indented block that starts with "# tilvane --headless ...: what it does".
Example ReadmeExample() {
    std::ifstream in(std::string(TILVANE_SOURCE_DIR) + "/README.md");
    Example example;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (!inside && line.rfind("    # tilvane --headless", 0) != 0) continue;
        if (inside && line.rfind("    ", 0) != 0) break;
        inside = true;
        example.script += line.substr(4) + "\n";
    }
    const std::string& first = example.script;
    const size_t from = first.find("tilvane ") + 8;
    std::istringstream words(first.substr(from, first.find(':') - from));
    for (std::string word; words >> word;) example.args.push_back(word);
    return example;
}

TEST(ReadmeExampleTest, TheExampleScriptRunsAsWrittenAndColoursTheBoard) {
    const Example example = ReadmeExample();
    ASSERT_FALSE(example.script.empty()) << "no example script in README.md";
    ScratchDir dir;
    std::vector<std::string> args;
    for (const std::string& arg : example.args) {
        // The script is the one written here; the data directory a fresh one of the test's.
        args.push_back(arg == "play.txt" ? dir.File("play.txt") : arg);
    }
    ASSERT_NE(std::find(args.begin(), args.end(), dir.File("play.txt")), args.end())
        << "the example's command line runs play.txt";
    args.insert(args.end(), {"--data-dir", dir.File("data")});
    ScratchDir::Write(dir.File("play.txt"), example.script);

    const test::Outcome run = test::Tilvane(dir, args, 120);
    ASSERT_EQ(run.code, 0) << run.err;

    const std::string shot = ScratchDir::Read(dir.File("shots/after.png"));
    Result<Bitmap> picture =
        DecodePng(std::span(reinterpret_cast<const std::uint8_t*>(shot.data()), shot.size()));
    ASSERT_TRUE(picture.ok()) << picture.error();
    EXPECT_EQ(picture->Width(), 540);
    EXPECT_FALSE(ScratchDir::Read(dir.File("tree.txt")).empty());

    // The filled cells of the example's level, <level>_<column>_<row> = 5, counted per row.
    const auto level = std::find(example.args.begin(), example.args.end(), "--level");
    ASSERT_NE(level, example.args.end());
    ASSERT_NE(level + 1, example.args.end());
    const std::regex cell(*(level + 1) + "_([0-9]+)_([0-9]+)");
    const nlohmann::json prefs = nlohmann::json::parse(ScratchDir::Read(dir.File("prefs.json")));
    std::map<std::string, int> perRow;
    int filled = 0;
    for (const auto& entry : prefs) {
        const std::string key = entry["key"];
        std::smatch match;
        if (!std::regex_match(key, match, cell) || entry["value"] != 5) continue;
        ++filled;
        ++perRow[match[2]];
    }
    int longestRun = 0;
    for (const auto& [row, count] : perRow) longestRun = std::max(longestRun, count);
    EXPECT_GE(filled, 5) << prefs.dump();
    EXPECT_GE(longestRun, 4) << "the painted run";
}

}  // namespace
}  // namespace tv
