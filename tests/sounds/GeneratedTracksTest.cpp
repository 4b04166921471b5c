// The background tracks as the build synthesised them: every track the game lists exists, and
// each loops without a click, i.e. the step from its last sample back to its first is no bigger
// than the steps the music takes inside the track.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Screens.h"
#include "layout/screens/GameScreen.h"
#include "shell/GameManager.h"
#include "support/TestApp.h"

namespace tv {
namespace {

struct Wav {
    int channels = 0;
    int rate = 0;
    std::vector<std::int16_t> samples;  // interleaved
    size_t Frames() const { return channels ? samples.size() / size_t(channels) : 0; }
    int At(size_t frame, int channel) const {
        return samples[frame * size_t(channels) + size_t(channel)];
    }
};

std::uint32_t Le(const std::string& b, size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | std::uint8_t(b[at + size_t(i)]);
    return v;
}

// A 16-bit PCM file, read chunk by chunk.
Wav Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), {});
    Wav wav;
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return wav;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string tag = b.substr(at, 4);
        const size_t size = Le(b, at + 4, 4);
        const size_t body = at + 8;
        if (body + size > b.size()) break;
        if (tag == "fmt " && Le(b, body + 14, 2) == 16) {
            wav.channels = int(Le(b, body + 2, 2));
            wav.rate = int(Le(b, body + 4, 4));
        } else if (tag == "data") {
            for (size_t i = body; i + 1 < body + size; i += 2)
                wav.samples.push_back(std::int16_t(Le(b, i, 2)));
        }
        at = body + size + (size & 1);
    }
    return wav;
}

TEST(GeneratedTracks, EveryListedTrackLoopsWithoutAClick) {
    if (!Screens::Exists(GameScreen::kName)) GameScreen::Register();
    test::TestApp app;
    app.Load(GameScreen::kName);
    const std::vector<std::string> tracks = GameManager::Instance->BGMusics;
    ASSERT_GE(tracks.size(), 3u);
    for (const std::string& track : tracks) {
        SCOPED_TRACE(track);
        const Wav wav = Read(std::string(TILVANE_ASSET_DIR) + "/sounds/" + track + ".wav");
        ASSERT_GT(wav.channels, 0) << "a PCM file was synthesised";
        ASSERT_GT(wav.Frames(), size_t(wav.rate) * 10) << "long enough not to tire the ear";
        const size_t n = wav.Frames();
        for (int c = 0; c < wav.channels; ++c) {
            // The sample at `i` of the track played round and round.
            auto at = [&](size_t i) { return wav.At(i % n, c); };
            int step = 0;            // the largest step inside the track
            std::vector<int> bends;  // the changes of slope inside it
            for (size_t f = 1; f + 1 < n; ++f) {
                step = std::max(step, std::abs(at(f) - at(f - 1)));
                bends.push_back(std::abs(at(f + 1) - 2 * at(f) + at(f - 1)));
            }
            EXPECT_LE(std::abs(at(n) - at(n - 1)), step) << "channel " << c;
            // A click is a jump off the waveform's course: the slope must carry on across the
            // join, on both samples that touch it, as it does at 99 % of the samples inside
            // (a cut at a random place fails this about 19 times in 20).
            const auto p99 = bends.begin() + std::ptrdiff_t(bends.size() * 99 / 100);
            std::nth_element(bends.begin(), p99, bends.end());
            for (size_t f : {n - 1, n})
                EXPECT_LE(std::abs(at(f + 1) - 2 * at(f) + at(f - 1)), *p99) << "channel " << c;
        }
    }
}

}  // namespace
}  // namespace tv
