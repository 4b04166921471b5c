// bucketgen: makes the bundled content bucket, the default store of downloadable levels and
// daily event pictures.
//   bucketgen --levels --out BUCKET SOURCE...   Levels/<name>.png and _LevelsData.json
//   bucketgen --events --out BUCKET             DailyEvents/Event_<d>_<Mon>_<yyyy>.png
// The two run apart so that editing a level does not repaint two thousand event pictures.
// Sources are all checked before anything is written; errors go to stderr, the exit code is 1.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tools/bucketgen/BucketCatalogue.h"
#include "tools/bucketgen/DailyCalendar.h"
#include "tools/bucketgen/PictureFolder.h"
#include "tools/levelpng/LevelParser.h"

namespace {

namespace fs = std::filesystem;

int Usage() {
    std::cerr << "usage: bucketgen --levels --out BUCKET SOURCE...\n"
                 "       bucketgen --events --out BUCKET\n";
    return 2;
}

int WritePictures(const fs::path& dir, const std::vector<tv::LevelSource>& pictures) {
    if (tv::Status s = tv::PictureFolder::Replace(dir, pictures); !s) {
        std::cerr << s.error() << "\n";
        return 1;
    }
    return 0;
}

int Levels(const fs::path& bucket, const std::vector<std::string>& sources) {
    std::vector<tv::LevelSource> levels;
    tv::BucketCatalogue catalogue;
    bool failed = false;
    for (const std::string& path : sources) {
        auto level = tv::LevelParser::ParseFile(path);
        tv::Status added = level ? catalogue.Add(*level) : tv::Status::Fail(level.error());
        if (!added) {
            std::cerr << (level ? path + ": " : "") << added.error() << "\n";
            failed = true;
            continue;
        }
        levels.push_back(std::move(level).value());
    }
    if (failed) return 1;
    if (int rc = WritePictures(bucket / "Levels", levels); rc != 0) return rc;
    // The catalogue goes last: a reader that finds it finds every picture it lists.
    if (tv::Status s = catalogue.Write((bucket / "_LevelsData.json").string()); !s) {
        std::cerr << s.error() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    bool levels = false, events = false;
    std::vector<std::string> sources;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (arg == "--levels")
            levels = true;
        else if (arg == "--events")
            events = true;
        else if (arg.starts_with("--"))
            return Usage();
        else
            sources.push_back(arg);
    }
    if (out.empty() || levels == events || (levels && sources.empty()) ||
        (events && !sources.empty()))
        return Usage();
    if (levels) return Levels(out, sources);
    return WritePictures(fs::path(out) / "DailyEvents", tv::DailyCalendar::Make());
}
