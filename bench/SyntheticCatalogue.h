#pragma once
// A downloaded catalogue for the benchmarks: a data directory holding the local catalogue copy
// "LevelsData.json" of `levels` levels ("Server1" ...; eight categories), every level's picture
// (bench::LevelPicture, 32 x 32), every fifth level in progress with its 540 x 540 thumbnail
// "<level>_Edit.png" as the capture writes it, and one in 250 completed. Made once under
// /tmp and kept between runs (a stamp file says it is whole), so that two builds compared in one
// session read the very same files.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/SyntheticLibrary.h"
#include "platform/PreferenceStore.h"

namespace tv::bench {

inline constexpr int kCatalogueInProgressEvery = 5;

inline std::string CatalogueName(int n) {
    return "Server" + std::to_string(n);
}

inline std::string MakeCatalogue(int levels) {
    namespace fs = std::filesystem;
    const std::string dir = "/tmp/tilvane-bench-catalogue-" + std::to_string(levels);
    const std::string stamp = dir + "/.whole";
    if (fs::exists(stamp)) return dir;
    fs::remove_all(dir);
    fs::create_directories(dir);
    PreferenceStore store;
    if (!store.Open(dir + "/" + std::string(PreferenceStore::kFileName))) std::abort();
    std::ofstream list(dir + "/LevelsData.json");
    list << "{\"levelsData\":[";
    for (int n = 1; n <= levels; ++n) {
        const std::string name = CatalogueName(n);
        list << (n > 1 ? "," : "") << "{\"Level\":\"" << name << "\",\"Category\":\"Theme" << n % 8
             << "\",\"Title\":\"Picture " << n << "\"}";
        WritePng(dir + "/" + name + ".png", LevelPicture(n));
        if (n % 250 == 1) {
            store.SetString(name + "_InProgress", "Yes");
            store.SetString(name + "_Completed", "Yes");
        }
        if (n % kCatalogueInProgressEvery != 0) continue;
        store.SetString(name + "_InProgress", "Yes");
        store.SetFloat(name + "_fillPercentage", 37.5f);
        WritePng(dir + "/" + name + "_Edit.png", Thumbnail(n));
    }
    list << "]}";
    list.close();
    store.SetInt("FTGP", 5);  // no how-to-play panel over a board
    store.SetInt("RateUs_Update_launch", 99);
    store.CommitNow();
    std::ofstream(stamp) << "made\n";
    return dir;
}

}  // namespace tv::bench
