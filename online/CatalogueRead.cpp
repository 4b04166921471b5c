// FirebaseLevels: reading the catalogue and bringing in the pictures of its levels.
#include <string>
#include <vector>

#include "common/LevelKeys.h"
#include "online/FirebaseLevels.h"
#include "platform/DataDir.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace tv {

namespace {

// Without a reachability service the network counts as absent, so no picture download is started.
bool Reachable() {
    const Reachability* network = Services::Current().reachability;
    return network && network->IsReachable();
}

}  // namespace

Task FirebaseLevels::ReadDataFromJsonFile(std::string path) {
    Result<std::vector<uint8_t>> bytes =
        DataDir::ReadAllBytes(path, DataDirectory::kCatalogueMaxBytes);
    Result<LevelsList> parsed =
        bytes ? LevelsList::Parse({reinterpret_cast<const char*>(bytes->data()), bytes->size()})
              : Result<LevelsList>::Fail(bytes.error());
    if (!parsed) {
        // Nothing is made and `loaded` stays clear, so the next start fetches again.
        Log::Info("Catalogue read failed_" + parsed.error());
        co_return;
    }
    ServerData = std::move(parsed.value());
    co_await Wait(kReadDelay);
    // A copy: a read started meanwhile (a reload) may replace ServerData.
    const std::vector<LevelsData> entries = ServerData.levelsData;
    batchingButtons_ = true;
    // Every entry's picture is looked for and, when here and new or changed, checked from its
    // header, together on several threads; the buttons of those here come in catalogue order,
    // then the downloads of the others start. None is decoded: a catalogue of thousands would
    // decode thousands at every start and reload.
    const std::vector<PictureProbe> probes = ProbePictures(entries);
    std::vector<const LevelsData*> missing;
    std::size_t present = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (probes[i].stamp.present)
            ++present;
        else
            missing.push_back(&entries[i]);
    }
    if (listStarting) listStarting(present);
    HandPresentEntries(entries, probes);
    if (Reachable())
        for (const LevelsData* entry : missing) DownloadPicture(*entry);
    batchingButtons_ = false;
    if (listComplete) listComplete();
    loaded = true;
}

void FirebaseLevels::DownloadPicture(const LevelsData& entry) {
    if (downloading_.contains(entry.Level) || !TakeStorage()) return;
    downloading_.insert(entry.Level);
    storage->Download(storageReference + kLevelsFolder + LevelKeys::PictureFile(entry.Level),
                      DataDir::Path(LevelKeys::PictureFile(entry.Level)),
                      [entry](const TaskResult& result) {
                          FirebaseLevels* self = Instance;
                          if (!self) return;
                          self->downloading_.erase(entry.Level);
                          if (!result.Completed()) {
                              Log::Info("Download Failed_" + result.error);
                              return;
                          }
                          // Decoded at once: a broken download is told as a failed one, and
                          // one picture at a time costs nothing.
                          Result<Bitmap> picture = DecodeLevelPicture(entry.Level);
                          if (!picture) {
                              Log::Info("Download Failed_" + picture.error());
                              return;
                          }
                          Log::Info("New Image Downloaded");
                          self->HandOver(entry, std::move(picture.value()));
                      });
}

}  // namespace tv
