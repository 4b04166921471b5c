/*
 * Sends each line to stderr, an optional file and the registered sinks, with one mutex guarding
 * the process-wide state behind them. Write holds that mutex for the whole line, so lines from
 * different threads do not mix. LogCapture is itself a sink and guards its entries with the same
 * mutex, so it can be read while other threads log.
 */
#include "platform/Log.h"

#include "platform/AppendFile.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace tv {
namespace {

struct LogState {
    std::mutex mutex;
    FILE* file = nullptr;
    bool toStderr = true;
    int nextSink = 1;
    std::map<int, Log::Sink> sinks;
};

LogState& State() {
    // Built on first use, so logging works even from another file's static initialiser.
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

}  // namespace

void Log::Info(std::string_view line) {
    Write(LogLevel::Info, line);
}
void Log::Warning(std::string_view line) {
    Write(LogLevel::Warning, line);
}
void Log::Error(std::string_view line) {
    Write(LogLevel::Error, line);
}

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The length goes to %.*s, which takes an int; a string_view need not end in a NUL.
    const int len = static_cast<int>(line.size());
    if (s.toStderr) std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), len, line.data());
    if (s.file) {
        std::fprintf(s.file, "[%s] %.*s\n", Prefix(level), len, line.data());
        std::fflush(s.file);
    }
    // Sinks run with the mutex held, so a sink must not call Log: the mutex is not recursive.
    for (auto& [id, sink] : s.sinks) sink(level, line);
}

void Log::SetFile(const std::string& path) {
    LogState& s = State();
    Result<FILE*> opened = Result<FILE*>::Fail("");
    // Opened before locking, so other threads can keep logging to the old file meanwhile.
    if (!path.empty()) opened = AppendFile::Open(path);
    {
        std::lock_guard lock(s.mutex);
        if (s.file) std::fclose(s.file);
        s.file = opened ? *opened : nullptr;
    }
    // Said after the swap, so the line reaches stderr and the sinks, not the refused file.
    if (!path.empty() && !opened) Warning("Log: not writing to " + path + ": " + opened.error());
}

void Log::SetStderr(bool on) {
    std::lock_guard lock(State().mutex);
    State().toStderr = on;
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextSink++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
}

LogCapture::LogCapture() {
    // The callback holds this object's address, so a LogCapture cannot be copied. It takes no lock
    // because Write already holds it.
    sink_ = Log::AddSink([this](LogLevel level, std::string_view text) {
        entries_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    // Waits for any Write in progress, so no callback can touch entries_ once it is destroyed.
    Log::RemoveSink(sink_);
}

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(State().mutex);
    std::vector<std::string> out;
    for (auto& e : entries_) out.push_back(e.text);
    return out;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(State().mutex);
    for (auto& e : entries_)
        if (e.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(State().mutex);
    int n = 0;
    for (auto& e : entries_) n += e.level == level;
    return n;
}

}  // namespace tv
