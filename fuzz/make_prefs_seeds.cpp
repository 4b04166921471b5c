// Writes a few real preference store files through PreferenceStore, so the fuzzer starts from
// the SQLite layout the game makes (header, schema, the WITHOUT ROWID table's pages) rather
// than from nothing. Usage: fuzz_prefs_seeds STORE_FOLDER JSON_FOLDER; the JSON folder gets
// each store's DumpJson() as a seed for the JSON target.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using tv::PreferenceStore;

struct Seed {
    const char* name;
    // Each call is one frame of writes, committed before the next.
    std::function<void(PreferenceStore&, int frame)> write;
    int frames;
};

bool Make(const Seed& seed, const fs::path& stores, const fs::path& dumps) {
    std::string folder = (fs::temp_directory_path() / "tilvane-prefs-seed-XXXXXX").string();
    if (!mkdtemp(folder.data())) return false;
    const std::string path = folder + "/" + std::string(PreferenceStore::kFileName);
    std::string dump;
    {
        PreferenceStore store;
        if (tv::Status opened = store.Open(path); !opened) {
            std::fprintf(stderr, "%s: %s\n", seed.name, opened.error().c_str());
            return false;
        }
        for (int frame = 0; frame < seed.frames; ++frame) {
            seed.write(store, frame);
            store.EndFrame();
        }
        store.CommitNow();
        dump = store.DumpJson();
    }  // closing the last connection folds the journal into the file
    std::error_code error;
    fs::copy_file(path, stores / (std::string(seed.name) + ".sqlite"),
                  fs::copy_options::overwrite_existing, error);
    std::ofstream(dumps / (std::string("prefs-") + seed.name + ".json")) << dump << "\n";
    fs::remove_all(folder);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s STORE_FOLDER JSON_FOLDER\n", argv[0]);
        return 2;
    }
    tv::Log::SetStderr(false);
    const Seed seeds[] = {
        {"empty", [](PreferenceStore&, int) {}, 1},
        {"settings",
         [](PreferenceStore& s, int) {
             s.SetInt("Sound", 1);
             s.SetInt("Music", 0);
             s.SetFloat("Volume", 0.75f);
             s.SetString("PlayerName", "Ann Lee");
             s.SetString("LastLevel", "Level12");
         },
         1},
        {"edges",
         [](PreferenceStore& s, int) {
             s.SetInt("IntMin", std::numeric_limits<int>::min());
             s.SetInt("IntMax", std::numeric_limits<int>::max());
             s.SetFloat("FloatNaN", std::nanf(""));
             s.SetFloat("FloatNegZero", -0.0f);
             s.SetFloat("FloatHuge", std::numeric_limits<float>::max());
             s.SetString("Empty", "");
             s.SetString("Unicode \xC3\xA9\xE2\x82\xAC", "\xF0\x9F\x8E\xA8 colour");
             s.SetString("", "empty key");
         },
         1},
        // The same keys rewritten with other types over three commits.
        {"retyped",
         [](PreferenceStore& s, int frame) {
             for (int i = 0; i < 8; ++i) {
                 const std::string key = "Key" + std::to_string(i);
                 if ((i + frame) % 3 == 0) s.SetInt(key, i * 100 + frame);
                 if ((i + frame) % 3 == 1) s.SetFloat(key, i + frame * 0.5f);
                 if ((i + frame) % 3 == 2) s.SetString(key, std::string(i + frame, 'x'));
             }
         },
         3},
        // A board's cell keys: enough rows for several pages and a batched write.
        {"board",
         [](PreferenceStore& s, int) {
             for (int y = 0; y < 16; ++y)
                 for (int x = 0; x < 16; ++x)
                     s.SetInt("Level3_" + std::to_string(x) + "_" + std::to_string(y), x ^ y);
             s.SetInt("Level3_Completed", 0);
         },
         1},
    };
    for (const Seed& seed : seeds)
        if (!Make(seed, argv[1], argv[2])) {
            std::fprintf(stderr, "%s: could not write the seed\n", seed.name);
            return 1;
        }
    return 0;
}
