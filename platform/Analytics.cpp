/*
 * Writes events as JSON lines to an optional file and hands them to the living captures. Both
 * Event overloads end in Send, which does the writing and the recording under one mutex. That
 * mutex guards the file, its path, the list of captures and the events inside each capture, so the
 * capture's public methods take it too.
 */
#include "platform/Analytics.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "platform/AppendFile.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace tv {
namespace {

struct AnalyticsState {
    std::mutex mutex;
    FILE* file = nullptr;
    std::string path;
    std::vector<AnalyticsCapture*> captures;
};

// A function-local static is built on first use, and thread-safely, so events sent during static
// initialisation already find it.
AnalyticsState& State() {
    static AnalyticsState state;
    return state;
}

}  // namespace

void Analytics::Send(AnalyticsEvent event) {
    nlohmann::ordered_json line = {{"name", event.name}};
    if (event.type) line["type"] = *event.type;
    // The line is built before the lock is taken, so other threads wait only for the write and the
    // recording.
    const std::string text = Json::Dump(line) + "\n";

    AnalyticsState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) {
        // One write per line keeps lines whole even if the process dies between events.
        if (std::fwrite(text.data(), 1, text.size(), s.file) != text.size() ||
            std::fflush(s.file) != 0) {
            Log::Warning("Analytics: cannot write to " + s.path);
        }
    }
    // Captures get the event even when no file is set or the write failed.
    for (AnalyticsCapture* capture : s.captures) capture->Record(event);
}

void Analytics::Event(std::string_view name) {
    Send({std::string(name), std::nullopt});
}

void Analytics::Event(std::string_view name, std::string_view parameter, std::string_view value) {
    // The check comes before Send, so a dropped event reaches neither the file nor the captures.
    if (parameter != "type") {
        Log::Error("Analytics: event " + std::string(name) + " has parameter \"" +
                   std::string(parameter) + "\" instead of \"type\"; dropped");
        return;
    }
    Send({std::string(name), std::string(value)});
}

void Analytics::SetFile(const std::string& path) {
    AnalyticsState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // Cleared before the new file is opened, so if opening fails Send finds null rather than a
    // closed handle.
    s.file = nullptr;
    s.path = path;
    if (path.empty()) return;
    Result<FILE*> opened = AppendFile::Open(path);
    if (opened)
        s.file = *opened;
    else
        Log::Error("Analytics: cannot open " + path + ": " + opened.error());
}

// The capture registers its own address, which is why the class can be neither copied nor
// assigned.
AnalyticsCapture::AnalyticsCapture() {
    std::lock_guard lock(State().mutex);
    State().captures.push_back(this);
}

AnalyticsCapture::~AnalyticsCapture() {
    std::lock_guard lock(State().mutex);
    auto& captures = State().captures;
    // Removed under the lock, so Send can never call Record on a capture that is gone. `events_`
    // is destroyed only after this body has run.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

// Called with the state's mutex held.
void AnalyticsCapture::Record(const AnalyticsEvent& event) {
    // Must not lock by itself: Send already holds the mutex, and std::mutex cannot be taken twice
    // by one thread.
    events_.push_back(event);
}

std::vector<AnalyticsEvent> AnalyticsCapture::Events() const {
    // The returned copy is made while the lock is held, so the caller can walk it while other
    // threads go on sending.
    std::lock_guard lock(State().mutex);
    return events_;
}

int AnalyticsCapture::Count(std::string_view name) const {
    std::lock_guard lock(State().mutex);
    return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                          [&](const AnalyticsEvent& e) { return e.name == name; }));
}

bool AnalyticsCapture::Contains(std::string_view name, std::string_view type) const {
    std::lock_guard lock(State().mutex);
    return std::any_of(events_.begin(), events_.end(), [&](const AnalyticsEvent& e) {
        // A bare event has no type and so never matches, not even when an empty type is asked for.
        return e.name == name && e.type && *e.type == type;
    });
}

void AnalyticsCapture::Clear() {
    // Only the recorded events go; the capture stays registered and records what comes next.
    std::lock_guard lock(State().mutex);
    events_.clear();
}

}  // namespace tv
