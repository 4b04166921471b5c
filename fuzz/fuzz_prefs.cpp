// libFuzzer target: arbitrary bytes as the preference store's file. The bytes become
// prefs.sqlite in a fresh folder, and PreferenceStore opens it the way the game does at start.
// Whatever the file holds, the store must open without crashing and read back consistently:
// every key once, sorted, of one type, its getters agreeing with that type, and the JSON dump
// listing the same entries. A write committed while the store says it is saving must be there
// when the file is opened again, next to every value the first open read.
//
// Only PreferenceStore's public interface is used, so the store's inner layers can change freely.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace {

using tv::PreferenceStore;

constexpr const char* kWrittenKey = "fuzz.written";
constexpr std::int32_t kWrittenValue = 7;

// One key's type and value as the store reports them. Floats compare by their bits, so a NaN
// read back is the same NaN.
struct Entry {
    std::string key;
    std::optional<PreferenceStore::Type> type;
    std::int32_t intValue = 0;
    std::uint32_t floatBits = 0;
    std::string stringValue;

    bool operator==(const Entry&) const = default;
};

std::vector<Entry> ReadBack(const PreferenceStore& store) {
    const std::vector<std::string> keys = store.Keys();
    FUZZ_REQUIRE(keys.size() == store.Size());
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string& key = keys[i];
        if (i > 0) FUZZ_REQUIRE(keys[i - 1] < key);  // sorted bytewise, each key once
        FUZZ_REQUIRE(store.HasKey(key));
        Entry e{key, store.TypeOf(key)};
        FUZZ_REQUIRE(e.type.has_value());
        // A key read as another type than its own reads as never written.
        e.intValue = store.GetInt(key, -12345);
        const float f = store.GetFloat(key);
        std::memcpy(&e.floatBits, &f, sizeof f);
        e.stringValue = store.GetString(key);
        if (*e.type != PreferenceStore::Type::Int) FUZZ_REQUIRE(e.intValue == -12345);
        if (*e.type != PreferenceStore::Type::Float) FUZZ_REQUIRE(e.floatBits == 0);
        if (*e.type != PreferenceStore::Type::String) FUZZ_REQUIRE(e.stringValue.empty());
        entries.push_back(std::move(e));
    }

    // The dump lists the same entries with the same types. Keys are not compared: the dump
    // replaces invalid UTF-8, which any byte string from a file may hold.
    tv::Result<nlohmann::json> dump = tv::Json::Parse(store.DumpJson());
    FUZZ_REQUIRE(dump.ok() && dump->is_array() && dump->size() == entries.size());
    static const char* const kTypeNames[] = {"int", "float", "string"};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const nlohmann::json& item = (*dump)[i];
        FUZZ_REQUIRE(item.is_object() && item.contains("key") && item.contains("value"));
        FUZZ_REQUIRE(item.value("type", "") == kTypeNames[static_cast<int>(*entries[i].type)]);
    }
    return entries;
}

// Where the run's folders are made: $TMPDIR when set (a RAM disk there saves the store's
// syncs), else /tmp.
const std::string& TempRoot() {
    static const std::string root = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir && *dir ? dir : "/tmp");
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A damaged file is logged at every open; thousands of runs a second would drown the
    // fuzzer's own output.
    tv::Log::SetStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string folder = TempRoot() + "/tilvane-fuzz-prefs-XXXXXX";
    FUZZ_REQUIRE(mkdtemp(folder.data()) != nullptr);
    const std::string path = folder + "/" + std::string(PreferenceStore::kFileName);
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        FUZZ_REQUIRE(size == 0 || std::fwrite(data, 1, size, f) == size);
        FUZZ_REQUIRE(std::fclose(f) == 0);
    } else {
        FUZZ_REQUIRE(!"the store file can be written");
    }

    std::vector<Entry> first;
    bool saved = false;
    {
        PreferenceStore store;
        (void)store.Open(path);
        first = ReadBack(store);
        store.SetInt(kWrittenKey, kWrittenValue);
        store.CommitNow();
        saved = store.IsPersistent();
    }
    {
        PreferenceStore store;
        (void)store.Open(path);
        std::vector<Entry> second = ReadBack(store);
        if (saved) {
            FUZZ_REQUIRE(store.GetInt(kWrittenKey) == kWrittenValue);
            // Everything the first open read is still there, untouched by the write.
            std::vector<Entry> expected;
            for (Entry& e : first)
                if (e.key != kWrittenKey) expected.push_back(std::move(e));
            std::vector<Entry> kept;
            for (Entry& e : second)
                if (e.key != kWrittenKey) kept.push_back(std::move(e));
            FUZZ_REQUIRE(kept == expected);
        }
    }

    // The folder goes with whatever the store left in it: the journal, the shared-memory
    // index and any damaged file moved aside as prefs.sqlite.corrupt-*.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
