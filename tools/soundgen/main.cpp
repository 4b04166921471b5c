// Build-time sound generator: renders the game's clips into 16-bit WAV files.
//   tilvane_soundgen [--report] OUTPUT_DIR [NAME...]
// Without names every clip is written. A clip that fails its check fails the build, so a
// recipe change can never ship a clipped or clicking sound.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ClipCatalogue.h"
#include "WavWriter.h"

using tv::soundgen::ClipCatalogue;
using tv::soundgen::ClipRecipe;

namespace {

// One clip's work and its outcome. A worker fills in the two strings, and main reads them after
// the join, so messages from different threads never mix.
struct Job {
    const ClipRecipe* recipe = nullptr;
    std::string error;
    std::string report;
};

void Run(Job& job, const std::string& folder) {
    const tv::soundgen::SampleBuffer clip = ClipCatalogue::Render(*job.recipe);
    job.error = ClipCatalogue::Check(*job.recipe, clip);
    // A clip that fails its check is not written, and the reason for that stays in the error. The
    // report line below is still made, so its levels can be looked up.
    if (job.error.empty())
        job.error = tv::soundgen::WavWriter::Write(folder + "/" + job.recipe->name + ".wav", clip);
    char line[160];
    std::snprintf(line, sizeof line, "%-16s %7.3f s  peak %6.2f dBFS  %d Hz x%d",
                  job.recipe->name.c_str(), clip.Seconds(), 20.0 * std::log10(clip.Peak()),
                  clip.SampleRate(), clip.Channels());
    job.report = line;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool report = !args.empty() && args.front() == "--report";
    if (report) args.erase(args.begin());
    if (args.empty()) {
        std::fprintf(stderr, "usage: tilvane_soundgen [--report] OUTPUT_DIR [NAME...]\n");
        return 2;
    }
    const std::string folder = args.front();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "tilvane_soundgen: cannot create %s: %s\n", folder.c_str(),
                     ec.message().c_str());
        return 1;
    }
    std::vector<Job> jobs;
    for (std::size_t i = 1; i < args.size(); ++i) {
        // All names are looked up before any rendering starts, so one misspelt name ends the run
        // with no clip written.
        const ClipRecipe* recipe = ClipCatalogue::Find(args[i]);
        if (!recipe) {
            std::fprintf(stderr, "tilvane_soundgen: no recipe for '%s'\n", args[i].c_str());
            return 2;
        }
        jobs.push_back({recipe, {}, {}});
    }
    // Jobs hold pointers to the recipes, not copies, so the catalogue's entries must stay in place
    // until the last message is printed.
    if (jobs.empty())
        for (const ClipRecipe& r : ClipCatalogue::All()) jobs.push_back({&r, {}, {}});

    // Clips are independent, so they render in parallel; results do not depend on the order.
    std::atomic<std::size_t> next{0};
    // hardware_concurrency may return 0 when the count is unknown, and the outer max turns that
    // into one worker. With 8 cores and 3 jobs, 3 threads start.
    const unsigned workers = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(),
                                                             static_cast<unsigned>(jobs.size())));
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            // The atomic increment gives each worker an index of its own, and the vector no longer
            // grows, so jobs need no lock. A worker stops at the first index past the end.
            for (std::size_t i; (i = next++) < jobs.size();) Run(jobs[i], folder);
        });
    // The join must come before the loop below, which reads what the workers wrote, and before the
    // locals they captured by reference go away.
    for (std::thread& t : pool) t.join();

    int failures = 0;
    // Messages follow job order, whichever clip finished first, and one failure does not hide the
    // others.
    for (const Job& job : jobs) {
        if (report) std::printf("%s\n", job.report.c_str());
        if (!job.error.empty()) {
            std::fprintf(stderr, "tilvane_soundgen: %s: %s\n", job.recipe->name.c_str(),
                         job.error.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
