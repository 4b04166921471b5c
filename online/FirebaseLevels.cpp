#include "online/FirebaseLevels.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/LevelKeys.h"
#include "engine/core/World.h"
#include "platform/DataDir.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace tv {

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

bool Reachable() {
    const Reachability* network = Services::Current().reachability;
    return network && network->IsReachable();
}

}  // namespace

void FirebaseLevels::Awake() {
    SetReceivesUpdate(false);
    if (Instance != this) return;  // a reload's copy, on its way out
    // Reached only by the registered instance, so a reload's copy is never marked to outlive its
    // scene.
    if (World* world = World::Current()) world->KeepOnLoad(gameObject());
    Log::Info("Data directory: " + DataDir::Directory());
}

// A missing store is not remembered: each call asks the services again until one is found, and
// from then on the pointer is kept.
bool FirebaseLevels::TakeStorage() {
    if (!storage) {
        storage = Services::Current().cloudFileStore;
        // Object paths are relative to the bucket root, which the store itself is bound to.
        storageReference.clear();
    }
    return storage != nullptr;
}

void FirebaseLevels::checkNewLevels() {
    if (!TakeStorage()) {
        // Handled like a failed download, so the player still gets the levels of the local copy.
        CatalogueFetched({TaskResult::State::Faulted, "no cloud file store"});
        return;
    }
    // Into a file of its own: the local copy is replaced only by a catalogue that parses, so a
    // broken upload never costs the player the levels an earlier run brought.
    storage->Download(storageReference + kCatalogueObject, DataDir::Path(kFetchedCatalogueFile),
                      [](const TaskResult& result) {
                          // The catalogue is looked up when the download ends, as it may have been
                          // destroyed meanwhile.
                          if (FirebaseLevels* self = Instance) self->CatalogueFetched(result);
                      });
}

void FirebaseLevels::CatalogueFetched(const TaskResult& result) {
    Log::Info(std::string("IsFaulted or not_") + TrueFalse(result.Faulted()) + " " +
              TrueFalse(result.Cancelled()));
    const std::string local = DataDir::Path(LevelKeys::kLevelsDataFile);
    const std::string fetched = DataDir::Path(kFetchedCatalogueFile);
    std::string failure = result.error;
    if (result.Completed()) {
        Result<std::vector<uint8_t>> bytes =
            DataDir::ReadAllBytes(fetched, DataDirectory::kCatalogueMaxBytes);
        Result<LevelsList> parsed =
            bytes ? LevelsList::Parse({reinterpret_cast<const char*>(bytes->data()), bytes->size()},
                                      false)
                  : Result<LevelsList>::Fail(bytes.error());
        if (parsed && DataDir::WriteAllBytes(local, *bytes)) {
            // A copy that cannot be removed logs why; the next fetch replaces it anyway.
            (void)DataDir::Delete(fetched);
            StartCoroutine(ReadDataFromJsonFile(local));
            return;
        }
        failure = "the fetched catalogue does not parse: " +
                  (parsed ? std::string("it could not be stored") : parsed.error());
        (void)DataDir::Delete(fetched);
    }
    Log::Info("Json Failed_" + failure);
    if (DataDir::FileExists(local)) StartCoroutine(ReadDataFromJsonFile(local));
}

void FirebaseLevels::LoadCatalogueStep(Behaviour& host) {
    FirebaseLevels* self = Instance;
    if (!self) return;
    if (!self->loaded && Reachable()) {
        self->checkNewLevels();
        return;
    }
    const std::string local = DataDir::Path(LevelKeys::kLevelsDataFile);
    if (DataDir::FileExists(local)) host.StartCoroutine(self->ReadDataFromJsonFile(local));
}

}  // namespace tv
