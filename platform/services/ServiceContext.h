#pragma once
// What the engine has settled before a backend builds its services: the open data directory,
// the asset folder and the player's choices from Engine::Config. Each backend makes of them
// what its services need (the desktop parses the bucket and finds the Pictures folder).
#include <string>

namespace tv {

struct ServiceContext {
    std::string dataDir;           // the data directory, already open
    std::string assetRoot;         // the asset folder, already resolved
    std::string galleryDir;        // empty: the backend's own place for saved pictures
    std::string bucket;            // empty: the build's default bucket
    bool offline = false;          // no network for the game (--offline)
    bool denyPermissions = false;  // the storage permissions answer denied (--deny-permissions)
    std::string camera;            // a picture camera: a picture file or folder (--camera)
    bool headless = false;         // no window: nothing may leave the program (addresses)
};

}  // namespace tv
