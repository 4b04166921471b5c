/*
 * Keeps entries as byte records in an arena and finds them through a hash index of record
 * references. Set and SetAll meet in SetHashed, which has Emplace find or make the record, drops a
 * write that changes nothing, and otherwise queues the entry; Add uses Emplace alone, so nothing
 * is queued. The queue is held twice, as a bit in the record and as a reference in pending_, and
 * MarkPending and ClearPending keep the two in step.
 */
#include "platform/PrefsTable.h"

#include <cstring>
#include <functional>
#include <utility>

namespace tv {
namespace {

// A record: flags, payload, key length, key.
constexpr size_t kPayloadAt = 1;
constexpr size_t kLengthAt = 5;
// The type has the low two bits and the queued mark the bit above, so a PrefType value must stay
// below 4 or it would run into the mark.
constexpr uint8_t kTypeMask = 0x03;
constexpr uint8_t kQueued = 0x04;

constexpr size_t kFirstSlots = 16;

// Lengths are LEB128 varints: one byte for any key under 128 bytes, yet no limit on length.
size_t LengthBytes(size_t length) {
    size_t bytes = 1;
    for (; length >= 0x80; length >>= 7) ++bytes;
    return bytes;
}

char* PutLength(char* out, size_t length) {
    // Low seven bits go first, with the top bit set while more bytes follow: 300 becomes 0xAC
    // 0x02, which GetLength reads back as 44 + (2 << 7).
    for (; length >= 0x80; length >>= 7) *out++ = static_cast<char>((length & 0x7F) | 0x80);
    *out++ = static_cast<char>(length);
    return out;
}

const char* GetLength(const char* in, size_t* length) {
    size_t value = 0;
    for (unsigned shift = 0;; shift += 7) {
        const auto byte = static_cast<uint8_t>(*in++);
        value |= static_cast<size_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) break;
    }
    *length = value;
    return in;
}

uint32_t Payload(const char* record) {
    uint32_t payload;
    // Copied bytewise because the payload starts one byte into the record and may not be aligned
    // for a uint32_t.
    std::memcpy(&payload, record + kPayloadAt, sizeof payload);
    return payload;
}

PrefType TypeOf(const char* record) {
    return static_cast<PrefType>(static_cast<uint8_t>(record[0]) & kTypeMask);
}

}  // namespace

PrefsTable& PrefsTable::operator=(PrefsTable&& other) noexcept {
    // The old contents end up in the temporary and are freed with it, and moving a table onto
    // itself leaves it as it was.
    PrefsTable(std::move(other)).Swap(*this);
    return *this;
}

void PrefsTable::Swap(PrefsTable& other) noexcept {
    using std::swap;
    swap(arena_, other.arena_);
    swap(slots_, other.slots_);
    swap(count_, other.count_);
    swap(strings_, other.strings_);
    swap(freeStrings_, other.freeStrings_);
    swap(pending_, other.pending_);
    swap(pendingNew_, other.pendingNew_);
}

uint32_t PrefsTable::Hash(std::string_view key) {
    // Both halves of the 64-bit hash feed the 32 bits kept, which pick the home slot with their
    // low bits and tell keys apart with all of them.
    const uint64_t hash = std::hash<std::string_view>{}(key);
    return static_cast<uint32_t>(hash ^ (hash >> 32));
}

size_t PrefsTable::Probe(std::string_view key, uint32_t hash) const {
    // The mask stands in for a modulo, which needs a power-of-two size. The loop has no other end
    // than a match or an empty slot, so the index must never fill up; Emplace sees to that.
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.entry == 0 || (slot.hash == hash && Key(slot.entry - 1) == key)) return i;
    }
}

PrefsTable::Ref PrefsTable::Find(std::string_view key) const {
    // Without slots the mask in Probe would wrap round to the largest size_t and index past the
    // vector.
    if (slots_.empty()) return kNone;
    const Slot& slot = slots_[Probe(key, Hash(key))];
    return slot.entry == 0 ? kNone : slot.entry - 1;
}

std::optional<PrefValue> PrefsTable::Get(std::string_view key) const {
    const Ref ref = Find(key);
    if (ref == kNone) return std::nullopt;
    return Value(ref);
}

std::string_view PrefsTable::Key(Ref ref) const {
    size_t length = 0;
    const char* key = GetLength(arena_.At(ref) + kLengthAt, &length);
    return {key, length};
}

PrefValue PrefsTable::Value(Ref ref) const {
    const char* record = arena_.At(ref);
    const PrefType type = TypeOf(record);
    if (type == PrefType::String) return PrefValue::String(strings_[Payload(record)]);
    return {type, Payload(record), {}};
}

bool PrefsTable::Set(std::string_view key, const PrefValue& value) {
    return SetHashed(key, Hash(key), value);
}

void PrefsTable::SetAll(const PrefKeyBatch& keys, const PrefValue& value) {
    // Each key is hashed once, as it comes kSlotLead keys ahead; the hashes still needed wait in
    // a ring, so a batch of a few dozen keys allocates nothing here.
    constexpr size_t kRing = 32;
    static_assert(kRing > kSlotLead && kSlotLead > kRecordLead);
    uint32_t hashes[kRing];
    const size_t n = keys.Size();
    for (size_t i = 0; i < n && i < kSlotLead; ++i) hashes[i] = Hash(keys[i]);
    for (size_t i = 0; i < n; ++i) {
        if (const size_t ahead = i + kSlotLead; ahead < n) {
            // At step i the ring holds the hashes of keys i to i + 16, 17 of its 32 places, so
            // none is overwritten before its use: step 20 puts key 36 in place 4, which key 4 left
            // at step 4.
            hashes[ahead % kRing] = Hash(keys[ahead]);
            PrefetchSlot(hashes[ahead % kRing]);
        }
        if (const size_t ahead = i + kRecordLead; ahead < n)
            PrefetchRecord(hashes[ahead % kRing], keys[ahead].size());
        SetHashed(keys[i], hashes[i % kRing], value);
    }
}

void PrefsTable::PrefetchSlot(uint32_t hash) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
}

void PrefsTable::PrefetchRecord(uint32_t hash, size_t keyLength) const {
    // Only the key's home slot is looked at: most keys sit there, and a miss costs nothing.
    if (slots_.empty()) return;
    const Slot& slot = slots_[hash & (slots_.size() - 1)];
    if (slot.entry == 0 || slot.hash != hash) return;
    const char* record = arena_.At(slot.entry - 1);
    __builtin_prefetch(record);
    // With a one-byte length this is the key's last byte.
    __builtin_prefetch(record + kLengthAt + keyLength);  // a record may straddle two lines
}

bool PrefsTable::SetHashed(std::string_view key, uint32_t hash, const PrefValue& value) {
    const auto [ref, made] = Emplace(key, hash, value);
    if (!made) {
        if (Value(ref) == value) return false;
        Store(ref, value);
    }
    // Counts only keys made by this write; one that Add brought in earlier is not new here.
    pendingNew_ += made;
    MarkPending(ref);
    return true;
}

void PrefsTable::Add(std::string_view key, const PrefValue& value) {
    Emplace(key, Hash(key), value);
}

std::pair<PrefsTable::Ref, bool> PrefsTable::Emplace(std::string_view key, uint32_t hash,
                                                     const PrefValue& value) {
    size_t at = 0;
    if (!slots_.empty()) {
        at = Probe(key, hash);
        if (slots_[at].entry != 0) return {slots_[at].entry - 1, false};
    }
    // The load limit in whole numbers: with 16 slots the 11th key fits (110 against 112) and the
    // 12th doubles the index. With no slots the first key already passes the limit. Growing moves
    // entries, so the place found before is stale and is probed again.
    if ((count_ + 1) * 10 > slots_.size() * 7) {
        Grow();
        at = Probe(key, hash);
    }
    const Ref ref = NewRecord(key);
    Store(ref, value);
    // Filled last, so an allocation that throws above leaves no slot pointing at a half-made
    // record.
    slots_[at] = {hash, ref + 1};
    ++count_;
    return {ref, true};
}

PrefsTable::Ref PrefsTable::NewRecord(std::string_view key) {
    // Must agree with what PutLength writes: a 200-byte key needs 5 + 2 + 200 = 207 bytes.
    const Ref ref = arena_.Allocate(kLengthAt + LengthBytes(key.size()) + key.size());
    char* record = arena_.At(ref);
    record[0] = static_cast<char>(PrefType::Int);  // not a string, so Store() frees nothing
    char* bytes = PutLength(record + kLengthAt, key.size());
    if (!key.empty()) std::memcpy(bytes, key.data(), key.size());
    return ref;
}

void PrefsTable::Grow() {
    std::vector<Slot> old(slots_.empty() ? kFirstSlots : slots_.size() * 2);
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.entry == 0) continue;
        // The stored hash gives the new home, for example 21 moves from slot 5 of 16 to slot 21 of
        // 32. Keys in the index are distinct, so the first empty slot will do without comparing
        // any.
        size_t i = slot.hash & mask;
        while (slots_[i].entry != 0) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

void PrefsTable::Store(Ref ref, const PrefValue& value) {
    char* record = arena_.At(ref);
    const bool wasString = TypeOf(record) == PrefType::String;
    uint32_t payload = value.bits;
    if (value.type == PrefType::String) {
        if (wasString) {
            // A string replacing a string keeps its place in the side list, so the payload stays
            // the same.
            payload = Payload(record);
            strings_[payload].assign(value.text);
        } else {
            payload = NewString(value.text);
        }
    } else if (wasString) {
        // Give the text's memory back now: a long value replaced by a number should not keep
        // its bytes until the store closes.
        const uint32_t place = Payload(record);
        std::string().swap(strings_[place]);
        freeStrings_.push_back(place);
    }
    // Only the queued bit survives from the old flags; losing it would let MarkPending list the
    // entry twice.
    record[0] = static_cast<char>((static_cast<uint8_t>(record[0]) & kQueued) |
                                  static_cast<uint8_t>(value.type));
    std::memcpy(record + kPayloadAt, &payload, sizeof payload);
}

uint32_t PrefsTable::NewString(std::string_view text) {
    // Copied before strings_ can grow, in case the text is one of its own.
    std::string owned(text);
    if (!freeStrings_.empty()) {
        const uint32_t place = freeStrings_.back();
        freeStrings_.pop_back();
        strings_[place] = std::move(owned);
        return place;
    }
    strings_.push_back(std::move(owned));
    return static_cast<uint32_t>(strings_.size() - 1);
}

void PrefsTable::MarkPending(Ref ref) {
    char* record = arena_.At(ref);
    if (static_cast<uint8_t>(record[0]) & kQueued) return;
    record[0] = static_cast<char>(static_cast<uint8_t>(record[0]) | kQueued);
    pending_.push_back(ref);
}

void PrefsTable::ClearPending() {
    // The bits are cleared while the list still names their records. A bit left set would make
    // MarkPending ignore later writes to that entry.
    for (const Ref ref : pending_) {
        char* record = arena_.At(ref);
        record[0] = static_cast<char>(static_cast<uint8_t>(record[0]) & ~kQueued);
    }
    pending_.clear();
    pendingNew_ = 0;
}

}  // namespace tv
