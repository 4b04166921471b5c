#pragma once
// The engine as the benchmarks drive it: headless, dummy video and audio drivers, a quiet log, the
// build's assets and a data directory of its own that goes with it.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "platform/Log.h"

namespace tv::bench {

class HeadlessEngine {
public:
    explicit HeadlessEngine(Engine::Config config) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Log::SetStderr(false);
        char dir[] = "/tmp/tilvane-bench-XXXXXX";
        if (mkdtemp(dir)) dataDir_ = dir;
        config.headless = true;
        config.dataDir = dataDir_;
        config.assetRoot = TILVANE_ASSET_DIR;
        auto made = Engine::Create(config);
        if (!made) {
            std::fprintf(stderr, "engine did not start: %s\n", made.error().c_str());
            std::abort();
        }
        engine_ = std::move(*made);
    }
    ~HeadlessEngine() {
        engine_.reset();  // its store and log close before their folder goes
        std::error_code ignored;
        if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ignored);
    }
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    Engine* operator->() const { return engine_.get(); }
    Engine& operator*() const { return *engine_; }

private:
    std::string dataDir_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace tv::bench
