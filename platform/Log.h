#pragma once
// Plain log lines (info, warning, error) to stderr and, once a file is set, to a log file.
// Tests capture lines with a LogCapture. Safe to call from any thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Appends every later line to this file (the data directory's log). Empty path stops it.
    static void SetFile(const std::string& path);
    // Lines still go to stderr unless silenced (tests keep their output readable).
    static void SetStderr(bool on);

    using Sink = std::function<void(LogLevel, std::string_view)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Records every line written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view fragment) const;
    int Count(LogLevel level) const;

private:
    struct Entry {
        LogLevel level;
        std::string text;
    };
    int sink_ = 0;
    mutable std::vector<Entry> entries_;
};

}  // namespace tv
