#pragma once
// Large libraries for the benchmarks, each made once per process under /tmp: the build's assets
// with the level list replaced by synthetic levels (32 x 32 pictures of coloured blocks, eight
// themes, every 50th with the waiting animation), and a data directory in which a share of them
// are in progress with a 540 x 540 thumbnail on disk, as the capture writes them. Synthetic()
// has kLevels levels, kInProgress in progress; Huge() ten times as many of both.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Bitmap.h"
#include "platform/ImageCodec.h"
#include "platform/PreferenceStore.h"

namespace tv::bench {

inline constexpr int kLevels = 1000;
inline constexpr int kInProgress = 200;
inline constexpr int kThumbnailSide = 540;
inline constexpr int kLevelSide = 32;

inline void WritePng(const std::string& path, const Bitmap& picture) {
    Result<ImageBytes> png = EncodePng(picture);
    if (!png) std::abort();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
}

// A pixel picture of a few colours in blocks, different for every level.
inline Bitmap LevelPicture(int n) {
    Bitmap b(kLevelSide, kLevelSide);
    for (int y = 0; y < kLevelSide; ++y)
        for (int x = 0; x < kLevelSide; ++x) {
            const int k = (x / 4 * 3 + y / 4 * 5 + n) % 7;
            b.SetPixel(x, y, {uint8_t(30 + k * 30), uint8_t(200 - k * 20), uint8_t(n % 256), 255});
        }
    return b;
}

// A captured board as the capture writes it: the picture scaled up on the board's backdrop.
inline Bitmap Thumbnail(int n) {
    const Bitmap level = LevelPicture(n);
    Bitmap b(kThumbnailSide, kThumbnailSide);
    const int cell = kThumbnailSide / (kLevelSide + 4);
    for (int y = 0; y < kThumbnailSide; ++y)
        for (int x = 0; x < kThumbnailSide; ++x) {
            const int lx = x / cell - 2, ly = y / cell - 2;
            const bool inside = lx >= 0 && ly >= 0 && lx < kLevelSide && ly < kLevelSide;
            b.SetPixel(x, y, inside ? level.GetPixel(lx, ly) : Rgba8{244, 240, 236, 255});
        }
    return b;
}

struct Content {
    std::string assets, data;
};

inline Content MakeLibrary(int levels, int inProgress) {
    namespace fs = std::filesystem;
    char dir[] = "/tmp/tilvane-bench-menu-XXXXXX";
    if (!mkdtemp(dir)) std::abort();
    Content c{std::string(dir) + "/assets", std::string(dir) + "/data"};
    fs::create_directories(c.assets + "/levels");
    fs::create_directories(c.data);
    for (const char* shared : {"fonts", "sounds", "stories"})
        fs::create_directory_symlink(fs::path(TILVANE_ASSET_DIR) / shared,
                                     fs::path(c.assets) / shared);
    std::ofstream list(c.assets + "/levels/levels.json");
    list << "[";
    PreferenceStore store;
    if (!store.Open(c.data + "/" + std::string(PreferenceStore::kFileName))) std::abort();
    for (int n = 1; n <= levels; ++n) {
        const std::string name = "Level" + std::to_string(n);
        WritePng(c.assets + "/levels/" + name + ".png", LevelPicture(n));
        list << (n > 1 ? "," : "") << "{\"name\":\"" << name << "\",\"title\":\"Picture " << n
             << "\",\"theme\":\"theme" << n % 8
             << "\",\"startAnim\":" << (n % 50 == 0 ? "true" : "false") << "}";
        if (n % (levels / inProgress) == 0) {
            store.SetString(name + "_InProgress", "Yes");
            store.SetFloat(name + "_fillPercentage", 37.5f);
            WritePng(c.data + "/" + name + ".png", Thumbnail(n));
        }
    }
    store.SetInt("FTGP", 5);  // no how-to-play panel over a board
    store.CommitNow();
    list << "]";
    return c;
}

inline const Content& Synthetic() {
    static const Content made = MakeLibrary(kLevels, kInProgress);
    return made;
}

inline const Content& Huge() {
    static const Content made = MakeLibrary(kLevels * 10, kInProgress * 10);
    return made;
}

}  // namespace tv::bench
