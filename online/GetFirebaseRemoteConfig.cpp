/*
 * Brings values from the remote configuration service into the local preferences. Start asks for
 * the dependency check, its answer leads through Fetch to FetchEnded, and a successful fetch is
 * activated there. ShowData is a separate, later step that none of these callbacks triggers. The
 * service pointer and the shared state are handed from lambda to lambda, so the whole chain runs
 * without touching `this`.
 */
#include "online/GetFirebaseRemoteConfig.h"

#include <charconv>
#include <utility>

#include "engine/core/World.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/services/Services.h"

namespace tv {

void GetFirebaseRemoteConfig::Awake() {
    SetReceivesUpdate(false);
    if (Instance != this) return;  // a reload's copy, on its way out
    // Reached by the surviving instance alone: the return above has to come first, or a reload's
    // copy would be kept across loads as well.
    if (World* world = World::Current()) world->KeepOnLoad(gameObject());
}

void GetFirebaseRemoteConfig::Start() {
    RemoteConfig* service = Services::Current().remoteConfig;
    if (!service) return;
    // The lambda holds its own reference to the state, which therefore lives until the answer has
    // come, even if the component is destroyed first. The service is captured as a raw pointer and
    // has to outlive the pending answer.
    service->CheckDependencies([service, shared = shared_](DependencyStatus status) {
        DependenciesAnswered(service, shared, status);
    });
}

void GetFirebaseRemoteConfig::DependenciesAnswered(RemoteConfig* service,
                                                   std::shared_ptr<Shared> shared,
                                                   DependencyStatus status) {
    shared->dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        Log::Error("Remote config: could not resolve its dependencies: " +
                   std::string(DependencyStatusName(status)));
        return;
    }
    Log::Info("Remote config ready!");
    Fetch(service, std::move(shared), {});
}

void GetFirebaseRemoteConfig::FetchFireBase() {
    FetchDataAsync();
}

// Without a service nothing is started and `done` is never called, so a caller must not wait for
// it unconditionally.
void GetFirebaseRemoteConfig::FetchDataAsync(std::function<void(const TaskResult&)> done) {
    if (RemoteConfig* service = Services::Current().remoteConfig)
        Fetch(service, shared_, std::move(done));
}

void GetFirebaseRemoteConfig::Fetch(RemoteConfig* service, std::shared_ptr<Shared> shared,
                                    std::function<void(const TaskResult&)> done) {
    Log::Info("Fetching data...");
    // A cache expiration of zero: always a fresh fetch.
    service->Fetch(
        0, [service, shared = std::move(shared), done = std::move(done)](const TaskResult& result) {
            // FetchEnded goes first, so after a completed fetch `done` already finds the loaded
            // flag set.
            FetchEnded(service, *shared, result);
            if (done) done(result);
        });
}

void GetFirebaseRemoteConfig::FetchEnded(RemoteConfig* service, Shared& shared,
                                         const TaskResult& result) {
    if (result.Cancelled()) {
        Log::Info("Fetch canceled.");
    } else if (result.Faulted()) {
        Log::Info("Fetch encountered an error.");
    } else {
        Log::Info("Fetch completed successfully!");
        shared.loaded = true;
    }
    // The task result decides the loaded flag, while the service's own record of the last fetch
    // decides whether values are activated; the two are judged separately.
    const RemoteConfig::FetchInfo info = service->LastFetch();
    switch (info.status) {
        case RemoteConfig::FetchStatus::Success:
            service->ActivateFetched();
            Log::Info("Remote data loaded and ready (last fetch time " + info.fetchTime + ").");
            break;
        case RemoteConfig::FetchStatus::FailureThrottled:
            Log::Info("Fetch throttled until " + info.throttledUntil);
            break;
        case RemoteConfig::FetchStatus::FailureError:
            Log::Info("Fetch failed for unknown reason");
            break;
        case RemoteConfig::FetchStatus::FailureOther:
            break;
        case RemoteConfig::FetchStatus::Pending:
            Log::Info("Latest Fetch call still pending.");
            break;
    }
}

std::string GetFirebaseRemoteConfig::NumberText(double value) {
    // The shortest text of a double needs at most 24 characters, so 32 are enough. to_chars writes
    // no terminating zero, which is why the string is built from the range up to `end`.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

void GetFirebaseRemoteConfig::ShowData() {
    const RemoteConfig* service = Services::Current().remoteConfig;
    // With no service the store keeps whatever an earlier run wrote.
    if (!service) return;
    Prefs::SetString(kShowUpdatePanel, service->GetBool(kShowUpdatePanel) ? "True" : "False");
    Prefs::SetString(kLatestVersion, NumberText(service->GetNumber(kLatestVersion)));
    Prefs::SetString(kLatestBuildCode, service->GetString(kLatestBuildCode));
}

}  // namespace tv
