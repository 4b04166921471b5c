#pragma once
// The persistent key-value store: int32, float and string values under exactly compared keys.
//
// Reads and writes go to an in-memory table (PrefsTable). Writes are also queued; EndFrame(), which
// the engine calls at the end of every frame, commits the frame's writes to the SQLite file in ONE
// transaction, so a crash loses at most the last frame and never half of one. CommitNow() also
// syncs the file; the engine calls it on pause, focus loss, screen reload and quit.
//
// Reading rules:
// - A key never written reads as 0, 0.0f or "" (GetInt(key, fallback) gives the fallback).
// - A key is read with the type it was last written with. Reading it as another type reads as if
//   it had never been written (0, 0.0f, "", or the fallback), with no conversion: "5" is not 5.
//   HasKey() still reports it. Writing a key with another type replaces its type.
//
// A store file that cannot be read (corrupt, truncated, not a database) is logged, moved aside
// as <file>.corrupt-<time> and replaced by an empty one; SQLite failures at run time are logged
// and the writes stay queued for the next commit. Nothing here throws or reports to the caller
// beyond Open(), and the in-memory store keeps working whatever the file does.
//
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PrefValue.h"
#include "platform/PrefsTable.h"
#include "platform/Result.h"

namespace tv {

class PrefsDatabase;

class PreferenceStore {
public:
    using Type = PrefType;  // Int = 0, Float = 1, String = 2

    // File name of the store inside the data directory.
    static constexpr std::string_view kFileName = "prefs.sqlite";

    // Starts empty and in memory only; Open() attaches a file.
    PreferenceStore();
    // Commits and syncs what is still queued.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Opens (or creates) the store file and loads every key. Values already written in memory
    // win over the file's and are queued for the next commit. Fails only when no file could be
    // used at all; the store then stays in memory only.
    Status Open(const std::string& path);
    bool IsPersistent() const;

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    int32_t GetInt(std::string_view key) const;
    int32_t GetInt(std::string_view key, int32_t fallback) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;

    // True once the key was ever written, whatever its value or type.
    bool HasKey(std::string_view key) const;
    std::optional<Type> TypeOf(std::string_view key) const;
    // Every key, sorted bytewise.
    std::vector<std::string> Keys() const;
    size_t Size() const { return table_.Size(); }
    // [{"key":..., "type":"int"|"float"|"string", "value":...}, ...] sorted by key.
    std::string DumpJson() const;

    // Commits the writes queued since the last commit in one transaction.
    void EndFrame();
    // Commits and makes everything committed so far durable on disk.
    void CommitNow();
    size_t PendingCount() const { return table_.Pending().size(); }

private:
    // Every entry, sorted bytewise by key.
    std::vector<PrefsTable::Ref> SortedRefs() const;
    bool Commit();

    // Its queue holds the entries written since the last commit.
    PrefsTable table_;
    std::unique_ptr<PrefsDatabase> db_;
    bool commitFailing_ = false;
};

}  // namespace tv
