// levelpng: turns level text sources into RGBA PNG pictures and one levels.json index.
//   levelpng --out DIR SOURCE...
// Every source is read and checked before anything is written, so one bad picture never leaves
// a half-updated set behind. Errors go to stderr as "file:line: message"; the exit code is 1.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tools/levelpng/LevelIndex.h"
#include "tools/levelpng/LevelParser.h"
#include "tools/levelpng/PngWriter.h"

namespace {

int Usage() {
    std::cerr << "usage: levelpng --out DIR SOURCE...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir;
    std::vector<std::string> sources;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            outDir = argv[++i];
        } else if (arg.starts_with("--")) {
            return Usage();
        } else {
            sources.push_back(arg);
        }
    }
    if (outDir.empty() || sources.empty()) return Usage();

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

    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    for (const tv::LevelSource& level : levels) {
        const std::string png = (std::filesystem::path(outDir) / (level.name + ".png")).string();
        if (tv::Status s = tv::PngWriter::Write(png, level); !s) {
            std::cerr << s.error() << "\n";
            return 1;
        }
    }
    if (tv::Status s = index.Write((std::filesystem::path(outDir) / "levels.json").string()); !s) {
        std::cerr << s.error() << "\n";
        return 1;
    }
    return 0;
}
