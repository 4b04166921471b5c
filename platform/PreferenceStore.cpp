#include "platform/PreferenceStore.h"

#include <algorithm>
#include <cstring>

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/desktop/PrefsDatabase.h"

namespace tv {
namespace {

// Bitwise for floats, so rewriting a NaN is also recognised as no change.
bool SameValue(const PreferenceStore::Value& a, const PreferenceStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (const auto* fa = std::get_if<float>(&a)) {
        const float fb = std::get<float>(b);
        return std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return a == b;
}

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

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::~PreferenceStore() {
    CommitNow();
}

bool PreferenceStore::IsPersistent() const {
    return db_ != nullptr;
}

Status PreferenceStore::Open(const std::string& path) {
    CommitNow();
    db_.reset();
    auto db = std::make_unique<PrefsDatabase>(path);
    // Rows land in a side map first, so rows read before damage is found never mix with a
    // fresh start.
    Map loaded;
    auto onRow = [&loaded](std::string_view key, Value&& value) {
        loaded.try_emplace(std::string(key), Entry{std::move(value), false});
    };
    Status status = db->OpenAndLoad(onRow);
    if (!status && !db->Busy()) {
        Log::Error("Preferences: cannot read " + path + " (" + status.error() + ")");
        loaded.clear();
        Result<std::string> aside = db->MoveAside();
        if (aside) {
            Log::Error("Preferences: moved the unreadable store to " + *aside + "; starting empty");
            status = db->OpenAndLoad(onRow);
        } else {
            status = Status::Fail(aside.error());
        }
    }
    if (!status) {
        Log::Error("Preferences: no store file (" + status.error() + "); keeping values in memory");
        return status;
    }
    // Values written before the file was opened are newer than the file's: they stay and are
    // queued unless the file already holds them.
    const size_t loadedCount = loaded.size();
    pending_.clear();
    for (auto& item : entries_) {
        auto found = loaded.find(item.first);
        item.second.pending =
            found == loaded.end() || !SameValue(found->second.value, item.second.value);
        if (item.second.pending) pending_.push_back(&item);
    }
    if (entries_.empty()) {
        entries_.swap(loaded);
    } else {
        for (auto& [key, entry] : loaded) entries_.try_emplace(key, std::move(entry));
    }
    db_ = std::move(db);
    Log::Info("Preferences: loaded " + std::to_string(loadedCount) + " key(s) from " + path);
    return Status::Ok();
}

void PreferenceStore::Set(std::string_view key, Value value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        it = entries_.try_emplace(std::string(key), Entry{std::move(value), false}).first;
    } else if (SameValue(it->second.value, value)) {
        return;
    } else {
        it->second.value = std::move(value);
    }
    if (!it->second.pending) {
        it->second.pending = true;
        pending_.push_back(&*it);
    }
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second.value;
}

int32_t PreferenceStore::GetInt(std::string_view key) const {
    return GetInt(key, 0);
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t fallback) const {
    const Value* v = Find(key);
    const int32_t* i = v ? std::get_if<int32_t>(v) : nullptr;
    return i ? *i : fallback;
}

float PreferenceStore::GetFloat(std::string_view key) const {
    const Value* v = Find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : 0.0f;
}

std::string PreferenceStore::GetString(std::string_view key) const {
    const Value* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string();
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::optional<PreferenceStore::Type> PreferenceStore::TypeOf(std::string_view key) const {
    const Value* v = Find(key);
    if (!v) return std::nullopt;
    return static_cast<Type>(v->index());
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& item : entries_) keys.push_back(item.first);
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::string PreferenceStore::DumpJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const std::string& key : Keys()) {
        const Value& value = entries_.find(key)->second.value;
        nlohmann::ordered_json item = {{"key", key},
                                       {"type", TypeName(static_cast<Type>(value.index()))}};
        std::visit([&item](const auto& v) { item["value"] = v; }, value);
        out.push_back(std::move(item));
    }
    return Json::Dump(out);
}

bool PreferenceStore::Commit() {
    if (pending_.empty()) return true;
    if (!db_) {
        // Memory only: nothing to write to, so the queue would only grow.
        for (auto* item : pending_) item->second.pending = false;
        pending_.clear();
        return false;
    }
    rows_.clear();
    for (auto* item : pending_) rows_.push_back({item->first, &item->second.value});
    Status status = db_->WriteAll(rows_);
    if (!status) {
        // Keep the writes queued: the values are still right in memory and the next frame tries
        // again. Log once per run of failures rather than every frame.
        if (!commitFailing_) Log::Error("Preferences: commit failed (" + status.error() + ")");
        commitFailing_ = true;
        return false;
    }
    if (commitFailing_) Log::Info("Preferences: commits work again");
    commitFailing_ = false;
    for (auto* item : pending_) item->second.pending = false;
    pending_.clear();
    return true;
}

void PreferenceStore::EndFrame() {
    Commit();
}

void PreferenceStore::CommitNow() {
    if (!Commit() || !db_) return;
    if (Status synced = db_->Sync(); !synced)
        Log::Error("Preferences: sync failed (" + synced.error() + ")");
}

}  // namespace tv
