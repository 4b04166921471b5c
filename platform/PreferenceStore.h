#pragma once
// The persistent key-value store: int32, float and string values under exactly compared keys.
//
// Reads and writes go to an in-memory table (PrefsTable). Writes are also queued; EndFrame(), which
// the engine calls at the end of every frame, commits the frame's writes to the SQLite file in ONE
// transaction, so a crash loses at most the last frame and never half of one. CommitNow() also
// syncs the file; the engine calls it on pause, focus loss, screen reload and quit.
//
// A frame of more than kSliceFrom writes (a big board filled at once) is too big to commit inside
// one frame: its transaction is written a slice of about kSliceBudget at a time at the end of the
// frames that follow, and commits at the end of the last of them. Frames written meanwhile wait
// and are committed after it, in order. A crash before that commit loses the big frame and the
// frames after it, still whole and never out of order: the file then holds every frame before
// the big one. CommitNow() writes whatever is left at once.
//
// Reading rules:
// - A key never written reads as 0, 0.0f or "" (GetInt(key, fallback) gives the fallback).
// - A key is read with the type it was last written with. Reading it as another type reads as if
//   it had never been written (0, 0.0f, "", or the fallback), with no conversion: "5" is not 5.
//   HasKey() still reports it. Writing a key with another type replaces its type.
//
// Another program may hold the file. Opening waits a moment for its lock; a file that still
// cannot be read at all starts the game with nothing of it in memory, and IsLoaded() says so
// until the file could be read: a counter then reads 0 although the file holds more, so nothing
// named after one may be written meanwhile (the game refuses to save a drawing). The file is
// tried again after the same back-off as a failed commit, with or without writes waiting.
// Whenever the file is read again (once it opens again after a failure, or after another
// program committed to it), what it holds is taken in for every key this run has not changed
// since its last commit, and only this run's changes are written: what the other program wrote
// is neither lost nor overwritten with values read before it wrote them.
//
// Only a damaged file (SQLite finds it malformed or not a database, or something other than a
// file is in its place) is moved aside as <file>.corrupt-<time> and replaced by an empty one.
// A file that cannot be opened for any other reason (a full disk, no permission, a read-only
// folder, another program holding it) is the player's progress and stays where it is: what can
// be read is loaded, read-only if need be, the game plays on in memory, and one log line says
// that progress cannot be saved. Writes that cannot be committed stay queued in memory and are
// tried again after a back-off (1 s, doubling up to a minute), not every frame; the first
// commit that works again saves them all. Nothing here throws, and the in-memory store keeps
// working whatever the file does.
//
// Main thread only.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PrefKeyBatch.h"
#include "platform/PrefValue.h"
#include "platform/PrefsSlicedFrame.h"
#include "platform/PrefsTable.h"
#include "platform/Result.h"

namespace tv {

class PrefsDatabase;

class PreferenceStore {
public:
    using Type = PrefType;  // Int = 0, Float = 1, String = 2

    // File name of the store inside the data directory.
    static constexpr std::string_view kFileName = "prefs.sqlite";
    // Frames with more writes than this are written a slice per frame (about 12 ms of commit on
    // a desktop, so smaller boards' frames still land in their own frame).
    static constexpr size_t kSliceFrom = size_t{1} << 16;
    // The time a frame's end spends on a slice.
    static constexpr std::chrono::milliseconds kSliceBudget{5};

    // Starts empty and in memory only; Open() attaches a file.
    PreferenceStore();
    // Commits and syncs what is still queued.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    using SteadyClock = std::chrono::steady_clock;

    // Opens (or creates) the store file and loads every key. Values already written in memory
    // win over the file's and are queued for the next commit. Fails, with the reason, when the
    // file cannot be written; whatever could be read is loaded all the same, and commits keep
    // trying to reach the file after a back-off.
    Status Open(const std::string& path);
    // True while commits reach the file.
    bool IsPersistent() const;
    // False while a store file is there but could not be read (see above).
    bool IsLoaded() const { return loaded_; }
    // The clock the commit back-off is measured on; tests step it by hand.
    void SetClock(std::function<SteadyClock::time_point()> now) { now_ = std::move(now); }
    // How long a frame's end writes a big frame's slice (kSliceBudget); 0 writes the fewest rows
    // a slice can hold, which lets tests count slices.
    void SetSliceBudget(std::chrono::microseconds budget) { sliceBudget_ = budget; }

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // SetInt(key, value) for every key, in order, at a fraction of the cost for thousands of
    // keys (a power-up filling a board's cells).
    void SetInts(const PrefKeyBatch& keys, int32_t value);

    int32_t GetInt(std::string_view key) const;
    int32_t GetInt(std::string_view key, int32_t fallback) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;

    // Whether the store is big enough for Prefetch to pay (PrefsTable::WorthPrefetching).
    bool WorthPrefetching() const { return table_.WorthPrefetching(); }
    // Hints that the key is read soon: its index slot (`record` false, some dozen reads ahead)
    // or its record (`record` true, a few reads ahead). See PrefsTable::PrefetchSlotOf.
    void Prefetch(std::string_view key, bool record) const {
        record ? table_.PrefetchRecordOf(key) : table_.PrefetchSlotOf(key);
    }

    // True once the key was ever written, whatever its value or type.
    bool HasKey(std::string_view key) const;
    std::optional<Type> TypeOf(std::string_view key) const;
    // Every key, sorted bytewise.
    std::vector<std::string> Keys() const;
    size_t Size() const { return table_.Size(); }
    // [{"key":..., "type":"int"|"float"|"string", "value":...}, ...] sorted by key.
    std::string DumpJson() const;

    // Commits the writes queued since the last commit in one transaction, or writes the next
    // slice of a big frame (see above).
    void EndFrame();
    // Commits everything written so far, a big frame's remaining slices too, and makes it
    // durable on disk.
    void CommitNow();
    // Writes not committed yet: those queued and those of a big frame on its way.
    size_t PendingCount() const {
        return table_.Pending().size() + (inFlight_ ? inFlight_->Size() : 0);
    }

private:
    // Every entry, sorted bytewise by key.
    std::vector<PrefsTable::Ref> SortedRefs() const;
    // force: ignore the back-off (pause, focus loss and quit try once more whatever it says) and
    // write a big frame whole. True when everything written so far is committed.
    bool Commit(bool force);
    // Writes the big frame in flight: a slice, or all that is left when forced. True once it
    // is committed; on failure its writes are queued again.
    bool WriteInFlight(bool force);
    // Loads `loaded` under the values already in memory, queueing those the file lacks.
    void MergeLoaded(PrefsTable& loaded);
    // Takes in the file as read again: its values for every key not queued, the queue kept.
    void MergeReread(PrefsTable& reread);
    // Reads the file again when another connection committed to it since this one last looked.
    void TakeInOtherWrites();
    // Opens the file for writing again after a failure; false while it still cannot be.
    bool Reconnect();
    // Records a failed attempt to save and when to try again.
    void BackOff(const std::string& reason);

    // Its queue holds the entries written since the last commit.
    PrefsTable table_;
    std::unique_ptr<PrefsDatabase> db_;
    // A big frame being written a slice at a time; its transaction is open in db_.
    std::unique_ptr<PrefsSlicedFrame> inFlight_;
    std::string lastError_;  // why the last Reconnect() failed
    std::string path_;       // the file Open() was given; "" while in memory only by design
    int failures_ = 0;       // failed attempts in a row
    bool loaded_ = true;     // false while the file is there but could not be read
    SteadyClock::time_point retryAt_{};
    std::chrono::microseconds sliceBudget_ = kSliceBudget;
    std::function<SteadyClock::time_point()> now_ = [] { return SteadyClock::now(); };
};

}  // namespace tv
