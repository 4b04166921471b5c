#include "platform/PreferenceStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PrefsDatabase.h"
#include "platform/PrefsKeyOrder.h"

namespace tv {
namespace {

const char* TypeName(PreferenceStore::Type type) {
    switch (type) {
        case PreferenceStore::Type::Int:
            return "int";
        case PreferenceStore::Type::Float:
            return "float";
        case PreferenceStore::Type::String:
            return "string";
    }
    return "int";
}

constexpr auto kFirstRetry = std::chrono::seconds(1);
constexpr auto kLastRetry = std::chrono::seconds(60);

// Which of the store's three files exist before an open, so that a failed open can take away
// exactly what it made: SQLite creates an empty file before it finds it cannot write it, and an
// empty prefs.sqlite left behind would look like a store that holds nothing.
struct StoreFiles {
    bool main = false, mainIsFile = false, wal = false, shm = false;

    static bool Exists(const std::string& path, bool* isFile = nullptr) {
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0) return false;
        if (isFile) *isFile = S_ISREG(st.st_mode);
        return true;
    }
    static StoreFiles At(const std::string& path) {
        StoreFiles files;
        files.main = Exists(path, &files.mainIsFile);
        files.wal = Exists(path + "-wal");
        files.shm = Exists(path + "-shm");
        return files;
    }
    void RemoveWhatAFailedOpenMade(const std::string& path) const {
        if (main) return;  // the file was there before: it and its journal are SQLite's
        struct stat st {};
        if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0)
            unlink(path.c_str());
        if (!wal) unlink((path + "-wal").c_str());
        if (!shm) unlink((path + "-shm").c_str());
    }
};

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::~PreferenceStore() {
    CommitNow();
}

bool PreferenceStore::IsPersistent() const {
    return db_ != nullptr && failures_ == 0;
}

Status PreferenceStore::Open(const std::string& path) {
    CommitNow();
    db_.reset();
    path_ = path;
    failures_ = 0;
    loaded_ = true;
    const StoreFiles before = StoreFiles::At(path);
    auto db = std::make_unique<PrefsDatabase>(path);
    // Rows land in a side table first, so rows read before damage is found never mix with a
    // fresh start.
    PrefsTable loaded;
    auto onRow = [&loaded](const PrefsDatabase::Row& row) { loaded.Add(row.key, row.value); };
    // A folder or a device where the file should be is not anyone's progress.
    const bool inTheWay = before.main && !before.mainIsFile;
    Status status = inTheWay ? Status::Fail("something other than a file is in its place")
                             : db->OpenAndLoad(onRow);
    bool salvaged = false;
    std::string unreadReason;
    if (inTheWay || (!status && db->LastProblem() == PrefsDatabase::Problem::Damaged)) {
        Log::Error("Preferences: cannot use " + path + " (" + status.error() + ")");
        salvaged = !inTheWay && db->Salvageable();
        if (!salvaged) loaded = PrefsTable();
        Result<std::string> aside = db->MoveAside();
        if (aside) {
            Log::Error("Preferences: moved the damaged store to " + *aside +
                       (salvaged ? "; saving the " + std::to_string(loaded.Size()) +
                                       " key(s) it held into a fresh one"
                                 : "; starting empty"));
            status = db->OpenAndLoad({});
        } else {
            status = Status::Fail(aside.error());
        }
    } else if (!status) {
        // The file is fine as far as anyone knows; the disk or the folder is not. Leave it
        // exactly as it was and read what can be read without writing anything.
        before.RemoveWhatAFailedOpenMade(path);
        loaded = PrefsTable();
        PrefsDatabase reader(path);
        if (Status read = reader.OpenAndLoad(onRow, PrefsDatabase::Mode::ReadOnly); !read) {
            loaded = PrefsTable();
            // No file, nothing to read; a file that is there holds progress not in memory.
            loaded_ = !before.main;
            if (!loaded_) unreadReason = read.error();
        }
    }
    const size_t loadedCount = loaded.Size();
    MergeLoaded(loaded);
    // What was read from a damaged file goes into the fresh one at the next commit.
    if (salvaged) table_.ForEach([this](PrefsTable::Ref ref) { table_.MarkPending(ref); });
    if (!status) {
        Log::Error("Preferences: progress cannot be saved: " + status.error() +
                   "; playing on in memory with " + std::to_string(loadedCount) +
                   " key(s) read from " + path +
                   (loaded_ ? std::string()
                            : "; the file cannot be read yet (" + unreadReason +
                                  "), so no drawing is saved until it can be"));
        failures_ = 1;
        retryAt_ = now_() + std::chrono::seconds(1);
        return status;
    }
    db_ = std::move(db);
    Log::Info("Preferences: loaded " + std::to_string(loadedCount) + " key(s) from " + path);
    return Status::Ok();
}

void PreferenceStore::MergeLoaded(PrefsTable& loaded) {
    // Values written before the file was opened are newer than the file's: they stay and are
    // queued unless the file already holds them.
    if (table_.Size() == 0) {
        table_.Swap(loaded);
        return;
    }
    table_.ClearPending();
    table_.ForEach([this, &loaded](PrefsTable::Ref ref) {
        const std::optional<PrefValue> there = loaded.Get(table_.Key(ref));
        if (!there || *there != table_.Value(ref)) table_.MarkPending(ref);
    });
    loaded.ForEach(
        [this, &loaded](PrefsTable::Ref ref) { table_.Add(loaded.Key(ref), loaded.Value(ref)); });
}

void PreferenceStore::MergeReread(PrefsTable& reread) {
    // The file is as new as memory or newer for every key not queued: another program may have
    // written it meanwhile. Queued keys are this run's changes and stay queued; keys only
    // memory holds stay as they are.
    for (const PrefsTable::Ref ref : table_.Pending())
        reread.Set(table_.Key(ref), table_.Value(ref));
    table_.ForEach(
        [this, &reread](PrefsTable::Ref ref) { reread.Add(table_.Key(ref), table_.Value(ref)); });
    table_.Swap(reread);
}

void PreferenceStore::TakeInOtherWrites() {
    if (!db_->ChangedElsewhere()) return;
    PrefsTable reread;
    auto onRow = [&reread](const PrefsDatabase::Row& row) { reread.Add(row.key, row.value); };
    // Unreadable now: this run's changes are written all the same, the rest waits.
    if (db_->LoadAll(onRow)) MergeReread(reread);
}

bool PreferenceStore::Reconnect() {
    const StoreFiles before = StoreFiles::At(path_);
    auto db = std::make_unique<PrefsDatabase>(path_);
    PrefsTable reread;
    auto onRow = [&reread](const PrefsDatabase::Row& row) { reread.Add(row.key, row.value); };
    // Short waits: this runs between frames.
    if (Status status =
            db->OpenAndLoad(onRow, PrefsDatabase::Mode::ReadWrite, PrefsDatabase::kRetryWait);
        !status) {
        before.RemoveWhatAFailedOpenMade(path_);
        lastError_ = status.error();
        // Reading may work where writing still does not (a read-only folder, say).
        reread = PrefsTable();
        PrefsDatabase reader(path_);
        if (!loaded_ &&
            reader.OpenAndLoad(onRow, PrefsDatabase::Mode::ReadOnly, PrefsDatabase::kRetryWait)) {
            MergeReread(reread);
            loaded_ = true;
            Log::Info("Preferences: read " + std::to_string(table_.Size()) + " key(s) from " +
                      path_ + " now that it can be read");
        }
        return false;
    }
    MergeReread(reread);
    if (!loaded_)
        Log::Info("Preferences: read " + std::to_string(table_.Size()) + " key(s) from " + path_ +
                  " now that it can be read");
    loaded_ = true;
    db_ = std::move(db);
    return true;
}

void PreferenceStore::BackOff(const std::string& reason) {
    if (failures_ == 0)
        Log::Error("Preferences: progress cannot be saved: " + reason + "; keeping " +
                   std::to_string(table_.Pending().size()) +
                   " change(s) in memory and trying again");
    ++failures_;
    const int doublings = std::min(failures_ - 1, 6);
    retryAt_ = now_() + std::min(kFirstRetry * (1 << doublings), kLastRetry);
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) {
    table_.Set(key, PrefValue::Int(value));
}
void PreferenceStore::SetInts(const PrefKeyBatch& keys, int32_t value) {
    table_.SetAll(keys, PrefValue::Int(value));
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
    table_.Set(key, PrefValue::Float(value));
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    table_.Set(key, PrefValue::String(value));
}

int32_t PreferenceStore::GetInt(std::string_view key) const {
    return GetInt(key, 0);
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t fallback) const {
    const std::optional<PrefValue> v = table_.Get(key);
    return v && v->type == Type::Int ? v->AsInt() : fallback;
}

float PreferenceStore::GetFloat(std::string_view key) const {
    const std::optional<PrefValue> v = table_.Get(key);
    return v && v->type == Type::Float ? v->AsFloat() : 0.0f;
}

std::string PreferenceStore::GetString(std::string_view key) const {
    const std::optional<PrefValue> v = table_.Get(key);
    return v && v->type == Type::String ? std::string(v->text) : std::string();
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return table_.Find(key) != PrefsTable::kNone;
}

std::optional<PreferenceStore::Type> PreferenceStore::TypeOf(std::string_view key) const {
    const std::optional<PrefValue> v = table_.Get(key);
    if (!v) return std::nullopt;
    return v->type;
}

std::vector<PrefsTable::Ref> PreferenceStore::SortedRefs() const {
    std::vector<PrefsTable::Ref> refs;
    refs.reserve(table_.Size());
    table_.ForEach([&refs](PrefsTable::Ref ref) { refs.push_back(ref); });
    return PrefsKeyOrder::Sort(table_, std::move(refs));
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(table_.Size());
    for (const PrefsTable::Ref ref : SortedRefs()) keys.emplace_back(table_.Key(ref));
    return keys;
}

std::string PreferenceStore::DumpJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const PrefsTable::Ref ref : SortedRefs()) {
        const PrefValue value = table_.Value(ref);
        nlohmann::ordered_json item = {{"key", std::string(table_.Key(ref))},
                                       {"type", TypeName(value.type)}};
        switch (value.type) {
            case Type::Int:
                item["value"] = value.AsInt();
                break;
            case Type::Float:
                item["value"] = value.AsFloat();
                break;
            case Type::String:
                item["value"] = std::string(value.text);
                break;
        }
        out.push_back(std::move(item));
    }
    return Json::Dump(out);
}

bool PreferenceStore::Commit(bool force) {
    // A big frame on its way goes first: the frames queued behind it are newer.
    if (inFlight_) {
        if (!WriteInFlight(force)) return false;
        // It took this frame's end; what waits behind it goes at the next.
        if (!force) return table_.Pending().empty();
    }
    // A reference to the queue itself, which stays the queue when a reread swaps the table.
    const std::vector<PrefsTable::Ref>& pending = table_.Pending();
    // A file not read yet is tried again even with nothing to write.
    if (pending.empty() && loaded_) return true;
    if (path_.empty()) {
        // Memory only by design: nothing to write to, so the queue would only grow.
        table_.ClearPending();
        return false;
    }
    // After a failure the next attempts wait: rewriting a big board's every key each frame
    // against a full disk costs a frame's time and saves nothing.
    if (failures_ > 0 && !force && now_() < retryAt_) return false;
    if (!db_ && !Reconnect()) {
        BackOff(lastError_);
        return false;
    }
    TakeInOtherWrites();
    if (pending.empty()) {
        failures_ = 0;
        return true;
    }
    // In the file's own key order (see PrefsKeyOrder) when that pays: for rows new to the file,
    // which would split pages all over it, and for frames whose rows are spread over more pages
    // than SQLite's cache holds. Rewriting a few thousand existing rows costs less than sorting.
    const bool sort = pending.size() > kSliceFrom || table_.PendingNew() * 4 >= pending.size();
    std::vector<PrefsTable::Ref> inKeyOrder = sort ? PrefsKeyOrder::Sort(table_, pending) : pending;
    if (!force && inKeyOrder.size() > kSliceFrom) {
        inFlight_ = std::make_unique<PrefsSlicedFrame>(table_, std::move(inKeyOrder));
        table_.ClearPending();
        if (Status status = db_->Begin(); !status) {
            inFlight_->Requeue(table_);
            inFlight_.reset();
            BackOff(status.error());
            return false;
        }
        return WriteInFlight(false);
    }
    Status status = db_->WriteAll(inKeyOrder.size(), [this, &inKeyOrder](size_t i) {
        return PrefsDatabase::Row{table_.Key(inKeyOrder[i]), table_.Value(inKeyOrder[i])};
    });
    if (!status) {
        // Keep the writes queued: the values are still right in memory.
        BackOff(status.error());
        return false;
    }
    if (failures_ > 0)
        Log::Info("Preferences: progress is saved again (" + std::to_string(pending.size()) +
                  " change(s) written)");
    failures_ = 0;
    table_.ClearPending();
    return true;
}

bool PreferenceStore::WriteInFlight(bool force) {
    const auto deadline = force ? PrefsSlicedFrame::Clock::time_point::max()
                                : PrefsSlicedFrame::Clock::now() + sliceBudget_;
    Status status = inFlight_->WriteSlice(*db_, table_, deadline);
    if (status && !inFlight_->Written()) return false;
    if (status) status = db_->Finish();
    if (!status) {
        // None of it reached the file; the values are still right in memory.
        db_->Rollback();
        inFlight_->Requeue(table_);
        inFlight_.reset();
        BackOff(status.error());
        return false;
    }
    if (failures_ > 0)
        Log::Info("Preferences: progress is saved again (" + std::to_string(inFlight_->Size()) +
                  " change(s) written)");
    failures_ = 0;
    inFlight_.reset();
    return true;
}

void PreferenceStore::EndFrame() {
    Commit(false);
}

void PreferenceStore::CommitNow() {
    if (!Commit(true) || !db_) return;
    if (Status synced = db_->Sync(); !synced)
        Log::Error("Preferences: sync failed (" + synced.error() + ")");
}

}  // namespace tv
