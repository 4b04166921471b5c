#pragma once
// Fire-and-forget analytics events: a bare name, or a name with exactly one string parameter
// named "type". Each event is appended as one JSON line ({"name":...} or {"name":...,"type":...})
// to a file in the data directory once one is set; tests record events with AnalyticsCapture.
// Safe to call from any thread.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

struct AnalyticsEvent {
    std::string name;
    std::optional<std::string> type;  // empty for a bare event

    bool operator==(const AnalyticsEvent&) const = default;
};

class Analytics {
public:
    // File name of the event log inside the data directory.
    static constexpr std::string_view kFileName = "analytics.jsonl";

    static void Event(std::string_view name);
    // The one parameter every event carries is "type"; any other parameter name is a programming
    // error: it is logged and the event is dropped rather than written under a name no report
    // reads.
    static void Event(std::string_view name, std::string_view parameter, std::string_view value);

    // Appends every later event to this file (normally kFileName in the data directory).
    // An empty path stops writing. A file that cannot be opened is logged; events are then only
    // seen by captures.
    static void SetFile(const std::string& path);

private:
    static void Send(AnalyticsEvent event);
};

// Records every event sent while it lives.
class AnalyticsCapture {
public:
    AnalyticsCapture();
    ~AnalyticsCapture();
    AnalyticsCapture(const AnalyticsCapture&) = delete;
    AnalyticsCapture& operator=(const AnalyticsCapture&) = delete;

    std::vector<AnalyticsEvent> Events() const;
    // Events with this name, whatever their type.
    int Count(std::string_view name) const;
    bool Contains(std::string_view name, std::string_view type) const;
    void Clear();

private:
    friend class Analytics;
    void Record(const AnalyticsEvent& event);
    std::vector<AnalyticsEvent> events_;
};

}  // namespace tv
