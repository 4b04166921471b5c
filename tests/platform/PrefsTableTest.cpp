// The preference store's compact table: what its index, arena and side list of strings can get
// wrong. Behaviour seen through the store and its file is in PreferenceStoreTest.
#include "platform/PrefsTable.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/PrefKeyBatch.h"
#include "platform/PrefsArena.h"

namespace tv {
namespace {

std::string Describe(const std::string& key) {
    std::string out = std::to_string(key.size()) + " bytes: ";
    for (const char c : key.substr(0, 40)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            out += c;
        } else {
            out += "\\x";
            out += "0123456789abcdef"[byte >> 4];
            out += "0123456789abcdef"[byte & 15];
        }
    }
    return out;
}

// A value that owns its text, for what the table should hold.
struct ModelValue {
    PrefType type;
    uint32_t bits;
    std::string text;
    PrefValue View() const { return {type, bits, text}; }
};

ModelValue ValueNumber(int i) {
    if (i % 10 == 0) return {PrefType::String, 0, std::to_string(i) + "s"};
    if (i % 10 == 1) return {PrefType::Float, PrefValue::Float(static_cast<float>(i) / 4).bits, {}};
    return {PrefType::Int, PrefValue::Int(i).bits, {}};
}

TEST(PrefsTableTest, GrowthKeepsEveryKeyAndValue) {
    PrefsTable table;
    constexpr int kKeys = 100000;
    for (int i = 0; i < kKeys; ++i) table.Set("Level3_" + std::to_string(i), ValueNumber(i).View());

    ASSERT_EQ(table.Size(), static_cast<size_t>(kKeys));
    ASSERT_EQ(table.Pending().size(), static_cast<size_t>(kKeys));
    for (int i = 0; i < kKeys; ++i) {
        const std::string key = "Level3_" + std::to_string(i);
        const auto value = table.Get(key);
        ASSERT_TRUE(value.has_value()) << key;
        ASSERT_EQ(*value, ValueNumber(i).View()) << key;
        ASSERT_FALSE(table.Get(key + "_").has_value()) << key;
    }
    // Every entry is reached once, under its own key.
    std::set<std::string> seen;
    table.ForEach([&](PrefsTable::Ref ref) {
        EXPECT_TRUE(seen.emplace(table.Key(ref)).second);
        EXPECT_EQ(table.Find(table.Key(ref)), ref);
    });
    EXPECT_EQ(seen.size(), static_cast<size_t>(kKeys));
}

// Keys that share prefixes, differ only in length or in a single byte anywhere, hold zero or
// non-ASCII bytes, or are long enough for a chunk of the arena to themselves.
std::vector<std::string> AwkwardKeys() {
    std::vector<std::string> keys = {
        "",
        std::string(1, '\0'),
        std::string(2, '\0'),
        std::string("ab\0", 3),
        std::string("a\0b", 3),
        "a",
        "ab",
        "abc",
        "Image_big512_1_2",
        "Image_big512_1_23",
        "Image_big512_12_3",
        "Image_big512_1_234",
        "\xff\xfe\x80",
        "\xff\xfe\x81",
        "Ünïcødé ключ 鍵 🎨",
        std::string(127, 'k'),  // the last length with a one-byte length field
        std::string(128, 'k'),
        std::string(PrefsArena::kChunkBytes / 4, 'k'),
        std::string(PrefsArena::kChunkBytes / 4 + 1, 'k'),
        std::string(PrefsArena::kChunkBytes + 10, 'k'),
        std::string(PrefsArena::kChunkBytes + 11, 'k'),
    };
    std::string longer = std::string(PrefsArena::kChunkBytes + 10, 'k');
    longer.back() = 'K';
    keys.push_back(longer);
    // Keys one byte apart, at every place in turn.
    for (const size_t length : {7, 20, 33}) {
        std::string base(length, 'q');
        base[0] = 'Q';
        keys.push_back(base);
        for (size_t at = 0; at < length; ++at) {
            std::string changed = base;
            changed[at] = '\0';
            keys.push_back(changed);
        }
    }
    return keys;
}

TEST(PrefsTableTest, AwkwardKeysAreKeptApart) {
    const std::vector<std::string> keys = AwkwardKeys();
    PrefsTable table;
    for (size_t i = 0; i < keys.size(); ++i)
        ASSERT_TRUE(table.Set(keys[i], PrefValue::Int(static_cast<int32_t>(i))));
    // Plenty of small keys after the big ones: the chunk being filled carries on, and the index
    // grows past all of them.
    for (int i = 0; i < 5000; ++i) table.Set("after_" + std::to_string(i), PrefValue::Int(-i));

    ASSERT_EQ(table.Size(), keys.size() + 5000);
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(Describe(keys[i]));
        const PrefsTable::Ref ref = table.Find(keys[i]);
        ASSERT_NE(ref, PrefsTable::kNone);
        EXPECT_EQ(table.Value(ref), PrefValue::Int(static_cast<int32_t>(i)));
        EXPECT_EQ(table.Key(ref), keys[i]);
    }
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ(table.Get("after_" + std::to_string(i)), PrefValue::Int(-i));
    for (const char* absent : {"b", "abcd", "Image_big512_1", "\xff\xfe"})
        EXPECT_EQ(table.Find(absent), PrefsTable::kNone) << absent;
}

struct Overwrite {
    const char* name;
    PrefValue first;
    PrefValue second;
    bool changes;
};

TEST(PrefsTableTest, OverwritesChangeValueAndTypeOnlyWhenTheBitsDiffer) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::string longText(200, 'x');
    const std::vector<Overwrite> cases = {
        {"same int", PrefValue::Int(5), PrefValue::Int(5), false},
        {"other int", PrefValue::Int(5), PrefValue::Int(6), true},
        {"int to float of the same bits", PrefValue::Int(0), PrefValue::Float(0.0f), true},
        {"same NaN", PrefValue::Float(nan), PrefValue::Float(nan), false},
        {"zero to minus zero", PrefValue::Float(0.0f), PrefValue::Float(-0.0f), true},
        {"float to string", PrefValue::Float(1.5f), PrefValue::String("1.5"), true},
        {"same string", PrefValue::String("Yes"), PrefValue::String("Yes"), false},
        {"short to long string", PrefValue::String("Yes"), PrefValue::String(longText), true},
        {"empty string to int zero", PrefValue::String(""), PrefValue::Int(0), true},
        {"int to empty string", PrefValue::Int(0), PrefValue::String(""), true},
    };
    for (const Overwrite& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsTable table;
        ASSERT_TRUE(table.Set("k", c.first));
        EXPECT_EQ(table.Set("k", c.second), c.changes);
        const PrefValue now = *table.Get("k");
        EXPECT_EQ(now.type, c.second.type);
        EXPECT_EQ(now, c.second);
        EXPECT_EQ(table.Size(), 1u);
        EXPECT_EQ(table.Pending().size(), 1u) << "written twice, queued once";
    }
}

// Random writes over a few hundred keys, switching types and string lengths all the time, so
// places in the side list of strings are given back and reused over and over. The model holds
// the last value written under each key and the keys given a new value since the queue was last
// cleared; a string place handed to two entries, or a queued flag lost, shows up against it.
TEST(PrefsTableTest, ManyWritesAgreeWithASimpleMap) {
    PrefsTable table;
    std::map<std::string, ModelValue> model;
    std::set<std::string> queued;
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int op = 1; op <= 40000; ++op) {
        const std::string key = "Key" + std::to_string(next(300));
        ModelValue value{static_cast<PrefType>(next(3)), 0, {}};
        if (value.type == PrefType::String)
            value.text =
                std::string(next(4) == 0 ? 100 : next(12), static_cast<char>('a' + next(3)));
        else
            value.bits = next(4);  // few values, so many writes change nothing

        auto found = model.find(key);
        const bool changes = found == model.end() || found->second.View() != value.View();
        ASSERT_EQ(table.Set(key, value.View()), changes) << "op " << op << " on " << key;
        if (changes) queued.insert(key);
        model[key] = value;

        if (op % 997 == 0) {
            std::set<std::string> pending;
            for (const PrefsTable::Ref ref : table.Pending())
                ASSERT_TRUE(pending.emplace(table.Key(ref)).second) << "queued twice";
            ASSERT_EQ(pending, queued) << "op " << op;
            table.ClearPending();
            queued.clear();
        }
    }
    ASSERT_EQ(table.Size(), model.size());
    for (const auto& [key, value] : model) ASSERT_EQ(table.Get(key), value.View()) << key;
}

// A batch write is one Set per key in order, whatever the keys already hold: new keys (enough
// to grow the index part way through), keys holding the value already (not queued again),
// strings and floats turned into ints, awkward keys, and a key twice in one batch.
TEST(PrefsTableTest, SetAllIsSetForEveryKeyInOrder) {
    std::vector<std::string> keys = AwkwardKeys();
    for (int i = 0; i < 3000; ++i)
        keys.push_back("Level9_" + std::to_string(i % 60) + "_" + std::to_string(i / 60));
    keys.push_back(keys[5]);
    PrefsTable oneByOne, batched;
    for (PrefsTable* table : {&oneByOne, &batched}) {
        for (int i = 0; i < 3000; i += 3)
            table->Add("Level9_" + std::to_string(i % 60) + "_" + std::to_string(i / 60),
                       i % 2 ? ValueNumber(i).View() : PrefValue::Int(7));
        table->Add(keys[0], PrefValue::Int(7));
        table->Add(keys[1], PrefValue::String("text"));
    }
    PrefKeyBatch batch;
    for (const std::string& key : keys) {
        oneByOne.Set(key, PrefValue::Int(7));
        batch.Add(key);
    }
    batched.SetAll(batch, PrefValue::Int(7));
    batched.SetAll(PrefKeyBatch(), PrefValue::Int(8));  // nothing to do

    ASSERT_EQ(batched.Size(), oneByOne.Size());
    std::vector<std::string> queuedOneByOne, queuedBatched;
    for (PrefsTable::Ref ref : oneByOne.Pending()) queuedOneByOne.emplace_back(oneByOne.Key(ref));
    for (PrefsTable::Ref ref : batched.Pending()) queuedBatched.emplace_back(batched.Key(ref));
    EXPECT_EQ(queuedBatched, queuedOneByOne);
    EXPECT_EQ(queuedBatched.size(), keys.size() - 1 - 1 - 500)
        << "the repeated key once, and none of the 501 keys that held 7 already";
    for (const std::string& key : keys) {
        SCOPED_TRACE(Describe(key));
        ASSERT_EQ(batched.Get(key), PrefValue::Int(7));
    }
}

}  // namespace
}  // namespace tv
