#pragma once
// The preference store's keys and values in memory, small enough for boards that write one key
// per cell: a 512 x 512 board is 262,144 keys.
//
// Every entry is one record in a PrefsArena: a flags byte (type, queued), the 4-byte payload, the
// key's length as a varint and the key's bytes; 26 bytes for a cell key like
// "Image_big512_123_456". Records never move, so a record's reference names its entry for good
// and the queue of written entries is a list of references. An open-addressing index (linear
// probing, power-of-two size, at most 70 % full) finds the records. Each slot keeps a 32-bit hash
// of its key, so a probe reads a key only when the hashes match, and growing the index reads no
// keys at all. A string value lives in a side list and the payload holds its number there:
// strings are rare (settings, names) while ints fill boards.
//
// Keys are never removed; a write changes an entry's value and type in place.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/PrefKeyBatch.h"
#include "platform/PrefValue.h"
#include "platform/PrefsArena.h"

namespace tv {

class PrefsTable {
public:
    using Ref = PrefsArena::Ref;
    static constexpr Ref kNone = UINT32_MAX;  // never an arena reference

    PrefsTable() = default;
    PrefsTable(PrefsTable&& other) noexcept { Swap(other); }
    PrefsTable& operator=(PrefsTable&& other) noexcept;
    PrefsTable(const PrefsTable&) = delete;
    PrefsTable& operator=(const PrefsTable&) = delete;
    void Swap(PrefsTable& other) noexcept;

    size_t Size() const { return count_; }
    Ref Find(std::string_view key) const;
    // The key's value, or nullopt for a key never written.
    std::optional<PrefValue> Get(std::string_view key) const;
    std::string_view Key(Ref ref) const;
    // A string value's text is valid until the table is next written.
    PrefValue Value(Ref ref) const;

    // Writes the value and queues the entry, unless the key already holds exactly this value.
    // Returns whether anything changed.
    bool Set(std::string_view key, const PrefValue& value);
    // Set(key, value) for every key, in order, with the waits for memory overlapped: a board's
    // keys fill an index and records far bigger than the caches, and one key at a time waits
    // for its index slot and then for its record.
    void SetAll(const PrefKeyBatch& keys, const PrefValue& value);
    // Below some 65,536 keys the index and the records stay in the caches and the hints below
    // would cost more than they save.
    bool WorthPrefetching() const { return count_ >= kPrefetchFrom; }
    // Hints that Get(key) comes soon, in the two steps SetAll takes: the key's index slot a
    // dozen lookups ahead, then its record a few lookups ahead (found through the slot, which must
    // be in the cache by then). A board's cells read their keys one by one from memory far bigger
    // than the caches; these let the waits overlap. They change nothing.
    void PrefetchSlotOf(std::string_view key) const { PrefetchSlot(Hash(key)); }
    void PrefetchRecordOf(std::string_view key) const { PrefetchRecord(Hash(key), key.size()); }
    // Adds a key that is not in the table yet, without queueing it: a value read from the file.
    // A key already there keeps its value.
    void Add(std::string_view key, const PrefValue& value);

    // Entries queued since the last ClearPending(), each once.
    const std::vector<Ref>& Pending() const { return pending_; }
    // How many of them were new keys when they were written.
    size_t PendingNew() const { return pendingNew_; }
    void MarkPending(Ref ref);
    void ClearPending();

    // Calls fn(ref) for every entry, in no particular order.
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const Slot& slot : slots_)
            if (slot.entry != 0) fn(slot.entry - 1);
    }

private:
    struct Slot {
        uint32_t hash = 0;
        uint32_t entry = 0;  // the record's reference + 1; 0 marks an empty slot
    };

    // How far ahead SetAll asks for a key's index slot, and for its record once that slot is in.
    static constexpr size_t kSlotLead = 16;
    static constexpr size_t kRecordLead = 8;
    static constexpr size_t kPrefetchFrom = size_t{1} << 16;

    static uint32_t Hash(std::string_view key);
    // The slot holding the key, or the empty slot where it would go. The index must not be empty.
    size_t Probe(std::string_view key, uint32_t hash) const;
    // The entry for the key, made with the value when the key is new; true when it was made.
    std::pair<Ref, bool> Emplace(std::string_view key, uint32_t hash, const PrefValue& value);
    bool SetHashed(std::string_view key, uint32_t hash, const PrefValue& value);
    // Hints for SetAll; they change nothing.
    void PrefetchSlot(uint32_t hash) const;
    void PrefetchRecord(uint32_t hash, size_t keyLength) const;
    Ref NewRecord(std::string_view key);
    void Grow();
    // Puts the value into an existing record, keeping its queued flag.
    void Store(Ref ref, const PrefValue& value);
    uint32_t NewString(std::string_view text);

    PrefsArena arena_;
    std::vector<Slot> slots_;  // empty until the first key
    size_t count_ = 0;
    std::vector<std::string> strings_;
    std::vector<uint32_t> freeStrings_;  // places in strings_ no entry uses
    std::vector<Ref> pending_;
    size_t pendingNew_ = 0;
};

}  // namespace tv
