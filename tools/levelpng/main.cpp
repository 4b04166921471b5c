// levelpng: turns level text sources into RGBA PNG pictures and one levels.json index, or story
// folders into part pictures and one stories.json index.
//   levelpng --out DIR SOURCE...
//   levelpng --stories --out DIR STORYDIR...
// Every source is read and checked before anything is written, so one bad picture never leaves
// a half-updated set behind. Errors go to stderr as "file:line: message"; the exit code is 1.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tools/levelpng/LevelIndex.h"
#include "tools/levelpng/LevelParser.h"
#include "tools/levelpng/PngWriter.h"
#include "tools/levelpng/StoryIndex.h"
#include "tools/levelpng/StoryReader.h"

namespace {

namespace fs = std::filesystem;

int Usage() {
    std::cerr << "usage: levelpng --out DIR SOURCE...\n"
                 "       levelpng --stories --out DIR STORYDIR...\n";
    return 2;
}

// Writes every picture, then the index last: a reader that finds the index finds its pictures.
template <class Index>
int WriteAll(const std::string& outDir, const std::vector<const tv::LevelSource*>& pictures,
             const Index& index, const std::string& indexName) {
    std::error_code error;
    fs::create_directories(outDir, error);
    for (const tv::LevelSource* picture : pictures) {
        const std::string png = (fs::path(outDir) / (picture->name + ".png")).string();
        if (tv::Status s = tv::PngWriter::Write(png, *picture); !s) {
            std::cerr << s.error() << "\n";
            return 1;
        }
    }
    if (tv::Status s = index.Write((fs::path(outDir) / indexName).string()); !s) {
        std::cerr << s.error() << "\n";
        return 1;
    }
    return 0;
}

int Levels(const std::string& outDir, const std::vector<std::string>& sources) {
    std::vector<tv::LevelSource> levels;
    tv::LevelIndex index;
    bool failed = false;
    for (const std::string& path : sources) {
        auto level = tv::LevelParser::ParseFile(path);
        tv::Status added = level ? index.Add(*level) : tv::Status::Fail(level.error());
        if (!added) {
            std::cerr << added.error() << "\n";
            failed = true;
            continue;
        }
        levels.push_back(std::move(level).value());
    }
    if (failed) return 1;
    std::vector<const tv::LevelSource*> pictures;
    for (const tv::LevelSource& level : levels) pictures.push_back(&level);
    return WriteAll(outDir, pictures, index, "levels.json");
}

int Stories(const std::string& outDir, const std::vector<std::string>& folders) {
    std::vector<tv::StorySource> stories;
    tv::StoryIndex index;
    bool failed = false;
    for (const std::string& dir : folders) {
        auto story = tv::StoryReader::ReadFolder(dir);
        tv::Status added = story ? index.Add(*story) : tv::Status::Fail(story.error());
        if (!added) {
            std::cerr << added.error() << "\n";
            failed = true;
            continue;
        }
        stories.push_back(std::move(story).value());
    }
    if (failed) return 1;
    std::vector<const tv::LevelSource*> pictures;
    for (const tv::StorySource& story : stories)
        for (const tv::LevelSource& part : story.parts) pictures.push_back(&part);
    return WriteAll(outDir, pictures, index, "stories.json");
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir;
    bool stories = false;
    std::vector<std::string> sources;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            outDir = argv[++i];
        } else if (arg == "--stories") {
            stories = true;
        } else if (arg.starts_with("--")) {
            return Usage();
        } else {
            sources.push_back(arg);
        }
    }
    // No story folders is a valid set (an empty stories.json); no levels is a broken command.
    if (outDir.empty() || (sources.empty() && !stories)) return Usage();
    return stories ? Stories(outDir, sources) : Levels(outDir, sources);
}
