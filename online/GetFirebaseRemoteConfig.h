#pragma once
// The remote configuration, one per process: it checks the service's dependencies before its
// first frame, fetches once when they are there, and start-up copies the activated values into
// the store (ShowData) on every start while `_loaded()` holds and the network is up. It sits
// on the main screen's "GetFirebaseRemoteConfig" object and keeps that object when the main
// screen is reloaded; the copy every reload brings removes itself.
//
// The dependency check's and the fetch's answers run on the service's worker threads. They
// touch only the shared state below (two atomics) and the service itself, never a game object,
// so the answers stay safe even when they arrive while the main screen is being rebuilt or the
// program is ending (the state is shared, not owned by this component).
//
// Remote keys and the store keys they are copied to:
//   "ShowUpdatePanel" (boolean) -> "ShowUpdatePanel": "True" or "False"
//   "LatestVersion"   (number)  -> "LatestVersion": shortest text, "." as the decimal mark
//                                  (1.5 -> "1.5", 2.0 -> "2")
//   "LatestBuildCode" (text)    -> "LatestBuildCode": as fetched
#include <atomic>
#include <memory>
#include <string>

#include "engine/core/SingletonBehaviour.h"
#include "platform/services/DependencyStatus.h"
#include "platform/services/TaskResult.h"

namespace tv {

class RemoteConfig;

class GetFirebaseRemoteConfig : public SingletonBehaviour<GetFirebaseRemoteConfig> {
public:
    static constexpr bool kExtraCopiesRemoveThemselves = true;
    static constexpr const char* kObjectName = "GetFirebaseRemoteConfig";
    static constexpr const char* kShowUpdatePanel = "ShowUpdatePanel";
    static constexpr const char* kLatestVersion = "LatestVersion";
    static constexpr const char* kLatestBuildCode = "LatestBuildCode";

    // The build code of this build (not fetched); the layout sets it from the build settings.
    std::string versionCode;
    // The update prompt was shown in this process (shell/UpdatePrompt).
    bool _dontaskforupdate = false;

    // The last answer of the dependency check; UnavailableOther before the first.
    DependencyStatus dependencyStatus() const { return shared_->dependencyStatus.load(); }
    // A fetch of this process completed; set once, never cleared. Any thread.
    bool _loaded() const { return shared_->loaded.load(); }

    void Awake() override;
    void Start() override;

    // Starts a fetch (for a control; start-up does not need one).
    void FetchFireBase();
    // Starts a fetch; `done` runs on a worker thread with how it ended.
    void FetchDataAsync(std::function<void(const TaskResult&)> done = {});
    // Copies the activated values into the store. Main thread.
    void ShowData();

    // The number as the store keeps it: shortest text, "." as the decimal mark.
    static std::string NumberText(double value);

private:
    struct Shared {
        std::atomic<DependencyStatus> dependencyStatus{DependencyStatus::UnavailableOther};
        std::atomic<bool> loaded{false};
    };
    // Worker-thread halves: they run with the service and the shared state only.
    static void DependenciesAnswered(RemoteConfig* service, std::shared_ptr<Shared> shared,
                                     DependencyStatus status);
    static void Fetch(RemoteConfig* service, std::shared_ptr<Shared> shared,
                      std::function<void(const TaskResult&)> done);
    static void FetchEnded(RemoteConfig* service, Shared& shared, const TaskResult& result);

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace tv
