/*
 * Downloads a JSON object of settings through the cloud file store and serves its values by key,
 * converted to the type asked for. Fetch moves to the main thread to start the download,
 * Downloaded reads and parses the file into fetched_, and the getters see the new values only once
 * ActivateFetched has copied them to active_. Callers' handlers are run through workers_. mutex_
 * guards both documents and the fetch state, since calls and answers can come from different
 * threads.
 */
#include "platform/desktop/DesktopRemoteConfig.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Printable.h"
#include "platform/RegularFile.h"
#include "platform/desktop/DesktopReachability.h"

namespace tv {
namespace {

std::string Lowered(std::string text) {
    // Only A to Z change: setting bit 0x20 turns 'Y' (0x59) into 'y' (0x79).
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c | 0x20);
    return text;
}

// The shortest text that reads back as the same number, "." as the decimal mark whatever the
// locale (to_chars does not look at it).
std::string NumberText(double value) {
    // A double's shortest form takes at most 24 characters, as -2.2250738585072014e-308 does, so
    // it fits.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

DesktopRemoteConfig::DesktopRemoteConfig(Settings settings, MainThreadQueue& queue)
    : settings_(std::move(settings)), mainThread_(queue) {}

DependencyStatus DesktopRemoteConfig::Status() const {
    // Tested before the offline state, so a setup without a bucket reports that even when offline
    // is forced.
    if (!settings_.store || !settings_.bucketSet || settings_.localPath.empty())
        return DependencyStatus::UnavailableMissing;
    if (settings_.reachability && settings_.reachability->ForcedOffline())
        return DependencyStatus::UnavailableDisabled;
    return DependencyStatus::Available;
}

void DesktopRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> done) {
    const DependencyStatus status = Status();
    if (status != DependencyStatus::Available)
        Log::Info(
            "Remote config: unavailable (" + std::string(DependencyStatusName(status)) +
            (status == DependencyStatus::UnavailableDisabled ? ", offline)" : ", no bucket)"));
    if (!done) return;
    workers_.Run([done = std::move(done), status] { done(status); });
}

void DesktopRemoteConfig::Answer(std::function<void(const TaskResult&)> done, TaskResult result) {
    if (!done) return;
    workers_.Run([done = std::move(done), result = std::move(result)] { done(result); });
}

void DesktopRemoteConfig::Fetch(int cacheExpirationSeconds,
                                std::function<void(const TaskResult&)> done) {
    // The setup is checked again on each fetch, so a caller that skipped CheckDependencies still
    // gets a faulted answer and never reaches a null store.
    if (const DependencyStatus status = Status(); status != DependencyStatus::Available) {
        {
            std::lock_guard lock(mutex_);
            last_.status = FetchStatus::FailureError;
        }
        const char* why = status == DependencyStatus::UnavailableDisabled ? kOffline : kNoBucket;
        Log::Warning(std::string("Remote config: nothing fetched: ") + why);
        Answer(std::move(done), TaskResult{TaskResult::State::Faulted, why});
        return;
    }
    {
        // Values fetched recently enough count as this fetch, as the phone's service does.
        std::lock_guard lock(mutex_);
        const auto age = std::chrono::steady_clock::now() - lastSuccess_;
        // With 3600 given and the last download 600 seconds ago, the answer comes at once; zero or
        // less always downloads. lastSuccess_ means something only once haveSuccess_ is set. A
        // fetch answered here leaves lastSuccess_ alone, so the age keeps counting from the real
        // download.
        if (haveSuccess_ && cacheExpirationSeconds > 0 &&
            age < std::chrono::seconds(cacheExpirationSeconds)) {
            last_.status = FetchStatus::Success;
            Answer(std::move(done), TaskResult{});
            return;
        }
    }
    // The store takes Fetch on the main thread only, while this method may run on another.
    mainThread_.Post([this, done = std::move(done)]() mutable { StartDownload(std::move(done)); });
}

void DesktopRemoteConfig::StartDownload(std::function<void(const TaskResult&)> done) {
    CloudFileStore::Request request{kObject, settings_.localPath, kMaxBytes};
    settings_.store->Fetch(std::move(request),
                           [this, done = std::move(done)](const TaskResult& result) mutable {
                               Downloaded(result, std::move(done));
                           });
}

Result<nlohmann::json> DesktopRemoteConfig::ParseDocument(const std::string& text) {
    Result<nlohmann::json> doc = Json::Parse(text);
    if (!doc) return Result<nlohmann::json>::Fail(doc.error());
    if (!doc->is_object())
        return Result<nlohmann::json>::Fail("not a JSON object of keys and values");
    return doc;
}

void DesktopRemoteConfig::Downloaded(const TaskResult& result,
                                     std::function<void(const TaskResult&)> done) {
    // A failed or cancelled download changes only the status: fetched_, haveSuccess_ and
    // lastSuccess_ keep the last good download, which can still be activated.
    if (!result.Completed()) {
        {
            std::lock_guard lock(mutex_);
            last_.status =
                result.Cancelled() ? FetchStatus::FailureOther : FetchStatus::FailureError;
        }
        Answer(std::move(done), result);
        return;
    }
    // The size limit given to the store is applied again to the file as read, and a link in its
    // place is refused.
    Result<std::string> text =
        RegularFile::Read(settings_.localPath, std::size_t(kMaxBytes), RegularFile::Links::Refuse);
    Result<nlohmann::json> doc =
        text ? ParseDocument(*text) : Result<nlohmann::json>::Fail(text.error());
    // The document is parsed before fetched_ is touched, so a broken file cannot replace good
    // values.
    if (!doc) {
        const std::string reason =
            std::string(kObject) + ": " + Printable(doc.error(), kPrintableLimit);
        Log::Warning("Remote config: " + reason);
        {
            std::lock_guard lock(mutex_);
            last_.status = FetchStatus::FailureError;
        }
        Answer(std::move(done), TaskResult{TaskResult::State::Faulted, reason});
        return;
    }
    {
        std::lock_guard lock(mutex_);
        fetched_ = std::move(doc.value());
        const DateTime now = Clock::Now();
        char when[32];
        std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month,
                      now.day, now.hour, now.minute, now.second);
        last_ = FetchInfo{FetchStatus::Success, when, ""};
        // The age is measured on the steady clock, so setting the system's time does not make
        // values expire early or late; the text above is the wall-clock time.
        lastSuccess_ = std::chrono::steady_clock::now();
        haveSuccess_ = true;
    }
    Answer(std::move(done), TaskResult{});
}

RemoteConfig::FetchInfo DesktopRemoteConfig::LastFetch() const {
    std::lock_guard lock(mutex_);
    return last_;
}

void DesktopRemoteConfig::ActivateFetched() {
    std::lock_guard lock(mutex_);
    // Stays true after a later failure, so activating then applies the last document that parsed.
    if (!haveSuccess_) {
        Log::Info("Remote config: nothing fetched to activate");
        return;
    }
    // A copy, so fetched_ remains and activating twice gives the same values.
    active_ = fetched_;
    ready_ = true;
}

// The caller must hold mutex_ for as long as it uses the pointer: it points into active_, which
// ActivateFetched replaces.
const nlohmann::json* DesktopRemoteConfig::Find(const std::string& key) const {
    auto it = active_.find(key);
    return it == active_.end() ? nullptr : &*it;
}

bool DesktopRemoteConfig::GetBool(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const nlohmann::json* value = Find(key);
    if (!value) return false;
    if (value->is_boolean()) return value->get<bool>();
    // Any number but zero is true, while text must be one of the listed words: the number 2 gives
    // true, the text "2" false, and "Yes" true.
    if (value->is_number()) return value->get<double>() != 0;
    if (value->is_string()) {
        const std::string text = Lowered(value->get<std::string>());
        return text == "true" || text == "1" || text == "yes" || text == "on";
    }
    return false;
}

double DesktopRemoteConfig::GetNumber(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const nlohmann::json* value = Find(key);
    if (!value) return 0;
    if (value->is_number()) return value->get<double>();
    if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
    if (value->is_string()) {
        const std::string text = value->get<std::string>();
        double number = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be one finite number: "1.5" gives 1.5, but "12px", " 12" and "inf"
        // give 0, the same as a missing key.
        if (ec == std::errc() && end == text.data() + text.size() && std::isfinite(number))
            return number;
    }
    return 0;
}

std::string DesktopRemoteConfig::GetString(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const nlohmann::json* value = Find(key);
    if (!value) return "";
    if (value->is_string()) return value->get<std::string>();
    if (value->is_boolean()) return value->get<bool>() ? "true" : "false";
    // Integers skip the double conversion, which would round 9007199254740993 to 9007199254740992.
    if (value->is_number_integer()) return value->dump();
    if (value->is_number()) return NumberText(value->get<double>());
    // Null, arrays and objects read as empty text, like a missing key.
    return "";
}

}  // namespace tv
