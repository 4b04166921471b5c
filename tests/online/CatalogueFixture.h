#pragma once
// The downloaded level catalogue's test fixture: the real main screen against a folder bucket
// of the test's own, with pictures and catalogues made here.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "library/MenuScreen.h"
#include "online/FirebaseLevels.h"
#include "platform/ImageCodec.h"
#include "platform/ScratchDir.h"
#include "support/TestApp.h"

namespace tv::test {

inline std::string Png(int side, uint8_t shade) {
    Bitmap b(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            b.SetPixel(x, y, {shade, uint8_t(x * 9), uint8_t(y * 9), 255});
    ImageBytes bytes = EncodePng(b).value();
    return {bytes.begin(), bytes.end()};
}

inline std::string Catalogue(const std::vector<std::pair<std::string, std::string>>& entries) {
    // Appended piece by piece: GCC 12 misreads a chain of + on temporaries as overlapping copies.
    std::string text = R"({"levelsData": [)";
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i) text += ",";
        text.append(R"({"Level": ")").append(entries[i].first);
        text.append(R"(", "Category": ")").append(entries[i].second).append(R"("})");
    }
    return text.append("]}");
}

class CatalogueTest : public ::testing::Test {
protected:
    CatalogueTest() {
        std::filesystem::create_directories(bucket.File("Levels"));
        Result<BucketAddress> address = BucketAddress::Parse(bucket.Path());
        app.Desktop().cloudFileStore.SetBucket(address.value());
        app.Desktop().reachability.SetBucket(address.value());
    }

    void Publish(const std::string& catalogue, const std::vector<std::string>& pictures) {
        ScratchDir::Write(bucket.File("_LevelsData.json"), catalogue);
        for (size_t i = 0; i < pictures.size(); ++i)
            ScratchDir::Write(bucket.File("Levels/" + pictures[i] + ".png"),
                              Png(12, uint8_t(40 * i)));
    }
    void PutLocal(const std::string& name, const std::string& bytes) {
        ScratchDir::Write(app.DataFile(name), bytes);
    }
    // The catalogue's requests, in order: the remote configuration fetches from the same
    // store at every launch and is not the catalogue's.
    std::vector<std::string> CatalogueRequests() {
        std::vector<std::string> asked;
        for (const std::string& path : app.Desktop().cloudFileStore.Requests())
            if (path != "RemoteConfig.json") asked.push_back(path);
        return asked;
    }
    size_t Requests(const std::string& objectPath) {
        size_t n = 0;
        for (const std::string& asked : app.Desktop().cloudFileStore.Requests())
            n += asked == objectPath;
        return n;
    }
    // Frames until `done` holds (downloads answer from worker threads) or ten seconds passed.
    void Until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            app.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        app.Frames(3);  // the new buttons' first frames: they register their categories
    }
    void Launch(const std::function<bool()>& done) {
        menu.emplace(app);
        Until(done);
    }
    void LaunchUntilLoaded() {
        Launch([] { return FirebaseLevels::Instance && FirebaseLevels::Instance->loaded; });
    }
    GameManager& gm() { return menu->gm(); }
    GameObject* Button(const std::string& level) { return menu->Button(level); }

    TestApp app;
    ScratchDir bucket;
    std::optional<MenuScreen> menu;
};

}  // namespace tv::test
