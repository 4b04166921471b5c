#pragma once
// The preference store as game code sees it: static calls forwarding to the store the app bound
// at start-up. Before a store is bound (or after Bind(nullptr)) calls go to a process-wide
// in-memory store, so game code never has to check; the first such call logs a warning because
// those values will not survive the run. Main thread only, like the store.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/PreferenceStore.h"

namespace tv {

class Prefs {
public:
    // The store stays owned by the caller and must outlive the binding.
    static void Bind(PreferenceStore* store);
    // The bound store, or the in-memory fallback.
    static PreferenceStore& Store();

    static void SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
    static void SetInts(const PrefKeyBatch& keys, int32_t value) { Store().SetInts(keys, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) {
        Store().SetString(key, value);
    }
    static int32_t GetInt(std::string_view key) { return Store().GetInt(key); }
    static int32_t GetInt(std::string_view key, int32_t fallback) {
        return Store().GetInt(key, fallback);
    }
    static float GetFloat(std::string_view key) { return Store().GetFloat(key); }
    static std::string GetString(std::string_view key) { return Store().GetString(key); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void Prefetch(std::string_view key, bool record) { Store().Prefetch(key, record); }
    // False while the store's file is there but could not be read: counters then read 0
    // although the file holds more (see PreferenceStore::IsLoaded).
    static bool IsLoaded() { return Store().IsLoaded(); }
};

}  // namespace tv
