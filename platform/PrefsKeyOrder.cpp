#include "platform/PrefsKeyOrder.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tv {
namespace {

// The sort compares numbers, not strings: the 12 bytes that follow the prefix every key shares
// (a level's name and "_" for a board), read big-endian and padded with zeros, decide almost
// every comparison without touching the records, which for a big board lie far outside the
// caches. Only keys that agree on all 12 bytes are compared whole. Padding keeps the order
// bytewise: where a padded key first differs from another, either both have a byte there or
// the shorter one ended and the other goes on with zeros and then a larger byte.
struct Item {
    uint64_t head;
    uint32_t tail;
    PrefsTable::Ref ref;
};
static_assert(sizeof(Item) == 16);

// Bytes [from, from + sizeof(Word)) of the key as a big-endian number, zeros past its end.
template <class Word>
Word BigEndianAt(std::string_view key, size_t from) {
    static_assert(std::endian::native == std::endian::little);
    unsigned char bytes[sizeof(Word)] = {};
    if (from < key.size())
        std::memcpy(bytes, key.data() + from, std::min(sizeof(Word), key.size() - from));
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (sizeof(Word) == 8)
        return __builtin_bswap64(word);
    else
        return __builtin_bswap32(word);
}

size_t SharedPrefix(const PrefsTable& table, const std::vector<PrefsTable::Ref>& refs) {
    const std::string_view first = table.Key(refs.front());
    size_t shared = first.size();
    for (const PrefsTable::Ref ref : refs) {
        const std::string_view key = table.Key(ref);
        const size_t most = std::min(shared, key.size());
        shared = static_cast<size_t>(
            std::mismatch(first.begin(), first.begin() + most, key.begin()).first - first.begin());
        if (shared == 0) break;
    }
    return shared;
}

}  // namespace

std::vector<PrefsTable::Ref> PrefsKeyOrder::Sort(const PrefsTable& table,
                                                 std::vector<PrefsTable::Ref> refs) {
    if (refs.size() < 2) return refs;
    const size_t shared = SharedPrefix(table, refs);
    std::vector<Item> items;
    items.reserve(refs.size());
    for (const PrefsTable::Ref ref : refs) {
        const std::string_view rest = table.Key(ref).substr(shared);
        items.push_back({BigEndianAt<uint64_t>(rest, 0), BigEndianAt<uint32_t>(rest, 8), ref});
    }
    std::sort(items.begin(), items.end(), [&table](const Item& a, const Item& b) {
        if (a.head != b.head) return a.head < b.head;
        if (a.tail != b.tail) return a.tail < b.tail;
        // char_traits<char> compares as unsigned char, the file's own order.
        return table.Key(a.ref) < table.Key(b.ref);
    });
    for (size_t i = 0; i < items.size(); ++i) refs[i] = items[i].ref;
    return refs;
}

}  // namespace tv
