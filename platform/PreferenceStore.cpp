#include "platform/PreferenceStore.h"

#include <algorithm>
#include <utility>

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/desktop/PrefsDatabase.h"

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
    // Rows land in a side table first, so rows read before damage is found never mix with a
    // fresh start.
    PrefsTable loaded;
    auto onRow = [&loaded](const PrefsDatabase::Row& row) { loaded.Add(row.key, row.value); };
    Status status = db->OpenAndLoad(onRow);
    if (!status && !db->Busy()) {
        Log::Error("Preferences: cannot read " + path + " (" + status.error() + ")");
        loaded = PrefsTable();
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
    const size_t loadedCount = loaded.Size();
    if (table_.Size() == 0) {
        table_.Swap(loaded);
    } else {
        table_.ClearPending();
        table_.ForEach([this, &loaded](PrefsTable::Ref ref) {
            const std::optional<PrefValue> there = loaded.Get(table_.Key(ref));
            if (!there || *there != table_.Value(ref)) table_.MarkPending(ref);
        });
        loaded.ForEach([this, &loaded](PrefsTable::Ref ref) {
            table_.Add(loaded.Key(ref), loaded.Value(ref));
        });
    }
    db_ = std::move(db);
    Log::Info("Preferences: loaded " + std::to_string(loadedCount) + " key(s) from " + path);
    return Status::Ok();
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) {
    table_.Set(key, PrefValue::Int(value));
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
    std::vector<std::pair<std::string_view, PrefsTable::Ref>> byKey;
    byKey.reserve(table_.Size());
    table_.ForEach(
        [this, &byKey](PrefsTable::Ref ref) { byKey.emplace_back(table_.Key(ref), ref); });
    // string_view compares bytes as unsigned char, the same order std::string sorts in.
    std::sort(byKey.begin(), byKey.end());
    std::vector<PrefsTable::Ref> refs;
    refs.reserve(byKey.size());
    for (const auto& item : byKey) refs.push_back(item.second);
    return refs;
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

bool PreferenceStore::Commit() {
    const std::vector<PrefsTable::Ref>& pending = table_.Pending();
    if (pending.empty()) return true;
    if (!db_) {
        // Memory only: nothing to write to, so the queue would only grow.
        table_.ClearPending();
        return false;
    }
    Status status = db_->WriteAll(pending.size(), [this, &pending](size_t i) {
        return PrefsDatabase::Row{table_.Key(pending[i]), table_.Value(pending[i])};
    });
    if (!status) {
        // Keep the writes queued: the values are still right in memory and the next frame tries
        // again. Log once per run of failures rather than every frame.
        if (!commitFailing_) Log::Error("Preferences: commit failed (" + status.error() + ")");
        commitFailing_ = true;
        return false;
    }
    if (commitFailing_) Log::Info("Preferences: commits work again");
    commitFailing_ = false;
    table_.ClearPending();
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
