#pragma once
// The remote level catalogue, one per process. It sits on the main screen's "FirebaseLevels"
// object and keeps that object when the main screen is reloaded, like the music; the fresh copy
// that every reload brings removes itself.
//
// It fetches the catalogue "_LevelsData.json" of the bucket into the data directory as
// "LevelsData.json", downloads the picture "Levels/<level>.png" of every listed level that is
// not there yet, and makes a level button for every level whose picture is present: in the
// all-levels list, and as copies in My Work or at the head of the new-levels list. A reload of
// the main screen rebuilds the buttons from the local copy without fetching
// (LoadCatalogueStep).
//
// It is also the registry of the level categories: a level button adds its category to
// `Categories` the first time the category is met, and so makes the category's tile and page.
// Because the registry outlives the screen, it is emptied before every reload of the main
// screen (MainScreen::Reload), so the new menu builds its tiles and pages again.
//
// Downloaded names are file names here, so only safe ones pass (LevelsList); a fetched
// catalogue replaces the local copy only once it parses. A read decodes no picture: a present
// one is checked from its header (a PNG no larger than a board) and decoded when its tile comes
// near the screen or its board is built (DecodeLevelPicture); one that does not decode is then
// removed, so the next read fetches it anew.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/SingletonBehaviour.h"
#include "engine/core/Task.h"
#include "online/LevelsList.h"
#include "platform/Bitmap.h"
#include "platform/DataDirectory.h"
#include "platform/services/CloudFileStore.h"

namespace tv {

class Behaviour;

class FirebaseLevels : public SingletonBehaviour<FirebaseLevels> {
public:
    static constexpr bool kExtraCopiesRemoveThemselves = true;
    static constexpr const char* kObjectName = "FirebaseLevels";
    static constexpr const char* kCatalogueObject = "_LevelsData.json";
    static constexpr const char* kLevelsFolder = "Levels/";
    // The fetched catalogue lands here first and replaces "LevelsData.json" once it parses.
    static constexpr const char* kFetchedCatalogueFile = "LevelsData.fetched.json";
    static constexpr float kReadDelay = 0.1f;

    // The file store and the bucket root every object path is relative to (a prefix, "" for
    // the root itself). Taken once per process, by the first fetch that needs them.
    CloudFileStore* storage = nullptr;
    std::string storageReference;
    // The catalogue was read and every entry handled in this process; never cleared.
    bool loaded = false;
    LevelsList ServerData;
    // A level's picture is here: the menu makes its buttons. `picture` is the decoded picture
    // of a download, or empty for one checked from its header only, which the buttons decode
    // when they need it. `layOut` is false while a read hands over many levels: it announces
    // how many with listStarting first and ends with listComplete. The main screen connects
    // all three at every build, with functions that outlive it.
    std::function<void(const LevelsData& entry, Bitmap picture, bool layOut)> levelArrived;
    std::function<void(std::size_t levels)> listStarting;
    std::function<void()> listComplete;

    // Fetches the catalogue, then reads it (or, when the fetch fails, the local copy).
    void checkNewLevels();
    // Parses the catalogue at `path` and handles every entry; the caller runs it as a sequence.
    Task ReadDataFromJsonFile(std::string path);
    // Makes the button and its copies for a level whose picture file passed its check (an
    // empty picture: decoded on demand), or says why it gets none.
    void getServerDownloadedImages(const LevelsData& entry, Result<Bitmap> picture);
    // A downloaded level's picture, read and decoded from the data directory, or the reason it
    // cannot be played: missing, larger than a board (from its header), or not decodable, in
    // which case the file is removed with a log line, so that the next read downloads it
    // again. Main thread only (it may remove a file).
    static Result<Bitmap> DecodeLevelPicture(const std::string& levelName);

    // The catalogue step of start-up and of the permission's granted answer: fetch when not
    // loaded yet and the network is there, else read the local copy as a sequence of `host`.
    static void LoadCatalogueStep(Behaviour& host);

    void Awake() override;
    void OnDisable() override { StopAllCoroutines(); }

private:
    // storage and storageReference, taken on first use; false without a file store.
    bool TakeStorage();
    // While a read makes the buttons of many entries, the all-levels list is laid out once at
    // the end instead of after every button (which grows with the square of the list).
    bool batchingButtons_ = false;
    void CatalogueFetched(const TaskResult& result);
    void DownloadPicture(const LevelsData& entry);
    // A present picture's check from its header alone: a PNG no larger than a board; `broken`
    // when it is no PNG at all (the file should go). Touches no game object, so the checks of
    // many levels run on several threads.
    struct PictureCheck {
        Status status = Status::Fail("not checked");
        bool broken = false;
    };
    static PictureCheck CheckLevelPicture(const std::string& levelName);
    // Each entry's picture file as it is now, and its check when it is here.
    struct PictureProbe {
        DataDirectory::Stamp stamp;
        PictureCheck check;
    };
    std::vector<PictureProbe> ProbePictures(const std::vector<LevelsData>& entries) const;
    // The entries whose pictures are here, handed over in their order.
    void HandPresentEntries(const std::vector<LevelsData>& entries,
                            const std::vector<PictureProbe>& probes);
    // The pictures whose check passed, as their files were then: a reload of the main screen
    // reads no header again for a file that has not changed since (any write changes it).
    std::unordered_map<std::string, DataDirectory::Stamp> passed_;
    void HandOver(const LevelsData& entry, Bitmap picture);
    // Levels whose picture download is under way, so a read after a reload does not ask twice.
    std::set<std::string> downloading_;
};

}  // namespace tv
