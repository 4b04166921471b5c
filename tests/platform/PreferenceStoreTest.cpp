// Reading rules, persistence and frame commits of the preference store, against real SQLite
// files in a scratch directory.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/ScratchDir.h"

namespace tv {
namespace {

using test::ScratchDir;

// Runs PreferenceStore on a SQLite file in a scratch folder and judges it from three sides: its
// own memory, a second store opened on the same path, and a plain SQLite connection. A changed
// value goes to memory and a queue; EndFrame writes the queue to the file, and closing the store
// saves what is left. That is why many tests write in an inner block and reopen after it. The path
// stays the same within a test, so each OpenStore continues from what earlier stores saved.
class PreferenceStoreTest : public ::testing::Test {
protected:
    std::string StorePath() const { return dir_.File("prefs.sqlite"); }

    std::unique_ptr<PreferenceStore> OpenStore() {
        auto store = std::make_unique<PreferenceStore>();
        // An ASSERT cannot be used in a function that returns a value, so a failed open is
        // recorded here and the test goes on with the store it got.
        EXPECT_TRUE(store->Open(StorePath()).ok());
        return store;
    }

    // What a second connection sees in the file, bypassing the store's memory.
    std::optional<std::string> OnDisk(const std::string& key) {
        // The result is nullopt when no row has the key, while a row whose value is NULL gives an
        // empty string. The connection is read-only, so looking cannot change what is being
        // checked.
        sqlite3* db = nullptr;
        sqlite3_open_v2(StorePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
        // The length is passed explicitly so that a key with a NUL byte inside is matched whole.
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        std::optional<std::string> value;
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            // SQLite converts the column to text, so an integer 5 is returned as "5". The pointer
            // is valid only until the statement is finalized, hence the copy into value first.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            value = text ? text : "";
        }
        // The statement has to go before the connection: sqlite3_close refuses to close while one
        // is still open.
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return value;
    }

    void ExecOnFile(const char* sql) {
        // A separate connection changes the file behind the store's back, so an open store meets
        // the change only at its next commit. A failed ASSERT here leaves this helper, not the
        // calling test.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(StorePath().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    ScratchDir dir_;
};

TEST_F(PreferenceStoreTest, NeverWrittenKeysReadAsZeroAndEmpty) {
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("Level2_x"), 0);
    EXPECT_EQ(store->GetFloat("Level2_fillPercentage"), 0.0f);
    EXPECT_EQ(store->GetString("Level2_Completed"), "");
    EXPECT_EQ(store->GetInt("FTGP", 7), 7);
    EXPECT_FALSE(store->HasKey("Level2_Completed"));
    // Game code relies on an absent state never matching a set value.
    for (const char* conventional : {"Yes", "No", "ON", "OFF", "True"})
        EXPECT_NE(store->GetString("Music"), conventional);
}

TEST_F(PreferenceStoreTest, WritingZeroOrEmptyStillCountsAsWritten) {
    auto store = OpenStore();
    store->SetInt("CustomID", 0);
    store->SetString("Username", "");
    store->SetFloat("Color_0_R", 0.0f);
    EXPECT_TRUE(store->HasKey("CustomID"));
    EXPECT_TRUE(store->HasKey("Username"));
    EXPECT_TRUE(store->HasKey("Color_0_R"));
    // The explicit default is only for keys never written.
    EXPECT_EQ(store->GetInt("CustomID", 9), 0);
}

TEST_F(PreferenceStoreTest, KeysAreComparedExactly) {
    auto store = OpenStore();
    store->SetString("Level2_Completed", "Yes");
    EXPECT_EQ(store->GetString("level2_completed"), "");
    EXPECT_EQ(store->GetString("Level2_Completed "), "");
    EXPECT_EQ(store->GetString("Level2Completed"), "");
    // The lower-case spelling must become a second entry and leave the first one alone, which a
    // lookup that ignores case would not do.
    store->SetString("level2_completed", "No");
    EXPECT_EQ(store->GetString("Level2_Completed"), "Yes");
    EXPECT_EQ(store->GetString("level2_completed"), "No");
}

// A key is read with the type it was written with; any other type reads as never written.
TEST_F(PreferenceStoreTest, ReadingWithAnotherTypeReadsAsNeverWritten) {
    auto store = OpenStore();
    store->SetInt("asInt", 5);
    store->SetFloat("asFloat", 5.0f);
    store->SetString("asString", "5");

    EXPECT_EQ(store->GetFloat("asInt"), 0.0f);
    EXPECT_EQ(store->GetString("asInt"), "");
    EXPECT_EQ(store->GetInt("asFloat"), 0);
    EXPECT_EQ(store->GetInt("asFloat", 3), 3);
    EXPECT_EQ(store->GetString("asFloat"), "");
    EXPECT_EQ(store->GetInt("asString"), 0);
    EXPECT_EQ(store->GetInt("asString", 3), 3);
    EXPECT_EQ(store->GetFloat("asString"), 0.0f);
    for (const char* key : {"asInt", "asFloat", "asString"}) EXPECT_TRUE(store->HasKey(key));

    // Writing with a new type replaces the old one, in memory and on disk.
    store->SetString("asInt", "five");
    store->CommitNow();
    // Without the reset, the new store would be opened while the old one is still alive, because
    // the assignment destroys the old one last.
    store.reset();
    store = OpenStore();
    EXPECT_EQ(store->GetInt("asInt"), 0);
    EXPECT_EQ(store->GetString("asInt"), "five");
    EXPECT_EQ(store->TypeOf("asFloat"), PreferenceStore::Type::Float);
}

TEST_F(PreferenceStoreTest, AwkwardKeysAndValuesSurviveReopen) {
    // The key with a NUL inside is built with its length of 10, since a plain literal would end
    // after "nul". The empty string is a legal key as well.
    const std::vector<std::string> keys = {
        "it's",
        "say \"hi\"",
        "100%_done",
        "%s%d%n",
        "Levels/../Server3\\x",
        "Ünïcødé ключ 鍵 🎨",
        "'); DROP TABLE prefs; --",
        "line\nbreak\ttab",
        std::string("nul\0inside", 10),
        "",
        "_0_0",
    };
    {
        auto store = OpenStore();
        for (size_t i = 0; i < keys.size(); ++i) {
            // The key is repeated in the value, so the awkward bytes are tried in both columns.
            // The index tells the values apart: the empty key, at position 9, holds "=9".
            store->SetString(keys[i], keys[i] + "=" + std::to_string(i));
            store->SetInt(keys[i] + "#", static_cast<int32_t>(i));
        }
        store->EndFrame();
    }
    auto store = OpenStore();
    // Each of the 11 keys was written twice, once as it is and once with "#" added, so 22 entries
    // show that no two ran together.
    EXPECT_EQ(store->Size(), keys.size() * 2);
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(store->GetString(keys[i]), keys[i] + "=" + std::to_string(i));
        EXPECT_EQ(store->GetInt(keys[i] + "#"), static_cast<int32_t>(i));
    }
}

TEST_F(PreferenceStoreTest, ValuesKeepTypeAndBitsAcrossReopen) {
    // The smallest positive float, about 1.4e-45, would turn into zero if it were saved with too
    // few decimal places.
    const float denormal = std::numeric_limits<float>::denorm_min();
    {
        auto store = OpenStore();
        store->SetInt("min", std::numeric_limits<int32_t>::min());
        store->SetInt("max", std::numeric_limits<int32_t>::max());
        store->SetFloat("whole", 2.0f);  // must stay a float, not come back as an integer
        store->SetFloat("third", 1.0f / 3.0f);
        store->SetFloat("negzero", -0.0f);
        store->SetFloat("inf", std::numeric_limits<float>::infinity());
        // SQLite stores a NaN bound as a double as NULL, so a plain REAL column value would lose
        // it. It also differs from itself, hence isnan in the check below.
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store->SetFloat("denormal", denormal);
        store->SetString("long", std::string(100000, 'x'));
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store->TypeOf("whole"), PreferenceStore::Type::Float);
    EXPECT_EQ(store->GetFloat("whole"), 2.0f);
    EXPECT_EQ(store->GetFloat("third"), 1.0f / 3.0f);
    // Negative zero equals zero, so only the sign bit shows whether it survived.
    EXPECT_TRUE(std::signbit(store->GetFloat("negzero")));
    EXPECT_EQ(store->GetFloat("inf"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
    EXPECT_EQ(store->GetFloat("denormal"), denormal);
    EXPECT_EQ(store->GetString("long").size(), 100000u);
}

TEST_F(PreferenceStoreTest, WritesReachTheFileOnlyAtEndOfFrame) {
    auto store = OpenStore();
    store->SetString("Level2_InProgress", "Yes");
    store->SetInt("Level2_3_4", 5);
    EXPECT_EQ(store->PendingCount(), 2u);
    EXPECT_EQ(OnDisk("Level2_InProgress"), std::nullopt);
    store->EndFrame();
    EXPECT_EQ(store->PendingCount(), 0u);
    EXPECT_EQ(OnDisk("Level2_InProgress"), "Yes");
    // The number was written as an int; OnDisk returns every value as text.
    EXPECT_EQ(OnDisk("Level2_3_4"), "5");
    // Rewriting a value that is already stored queues nothing.
    store->SetString("Level2_InProgress", "Yes");
    EXPECT_EQ(store->PendingCount(), 0u);
}

// A frame whose commit fails halfway leaves none of its writes in the file and keeps them in
// memory. Later frames do not rewrite the whole queue every time: attempts back off (1 s, then
// 2 s, ...), and the first attempt that works lands everything.
TEST_F(PreferenceStoreTest, FailedCommitsKeepTheWritesAndBackOff) {
    auto store = OpenStore();
    // Time moves only when the test adds to now, so the waits are exact and nothing sleeps.
    auto now = PreferenceStore::SteadyClock::time_point{};
    store->SetClock([&now] { return now; });
    store->SetInt("before", 1);
    store->EndFrame();
    // Only the row with the key poison is refused. RAISE(ABORT) undoes the failing statement but
    // leaves the transaction open, so rows inserted earlier in the same frame disappear only if
    // the store rolls back.
    ExecOnFile(
        "CREATE TRIGGER poison BEFORE INSERT ON prefs WHEN NEW.key = 'poison' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");

    LogCapture log;
    for (int i = 0; i < 250; ++i) store->SetInt("cell" + std::to_string(i), i);  // a batch
    store->SetInt("a", 1);
    store->SetInt("poison", 2);
    store->EndFrame();
    EXPECT_EQ(OnDisk("a"), std::nullopt);
    EXPECT_EQ(OnDisk("cell0"), std::nullopt);
    EXPECT_EQ(OnDisk("before"), "1");
    EXPECT_EQ(store->GetInt("a"), 1);
    // The 250 cells, a and poison are all still queued, including the rows that went in before the
    // refusal.
    EXPECT_EQ(store->PendingCount(), 252u);
    EXPECT_FALSE(store->IsPersistent());
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("progress cannot be saved"));
    EXPECT_FALSE(log.Contains("INSERT")) << "the reason is a sentence, not the statement";

    // With the trigger gone an attempt would succeed, so a still missing from the file proves that
    // no attempt was made, not that one failed. The same trick is used again for the second wait.
    ExecOnFile("DROP TRIGGER poison");
    // The clock reads 0 at the first failure, then 900 ms (too early), 1100 ms (due, fails), 2600
    // ms (too early, as the next attempt is due at 3100 ms) and 3200 ms (due, succeeds).
    now += std::chrono::milliseconds(900);
    store->EndFrame();  // not yet due
    EXPECT_EQ(OnDisk("a"), std::nullopt);
    ExecOnFile(
        "CREATE TRIGGER poison BEFORE INSERT ON prefs WHEN NEW.key = 'poison' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    now += std::chrono::milliseconds(200);
    store->EndFrame();  // due after 1 s, fails again: the next wait is 2 s
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "one line for a run of failures";

    ExecOnFile("DROP TRIGGER poison");
    now += std::chrono::milliseconds(1500);
    store->EndFrame();
    EXPECT_EQ(OnDisk("a"), std::nullopt) << "2 s have not passed";
    now += std::chrono::milliseconds(600);
    store->EndFrame();
    EXPECT_EQ(store->PendingCount(), 0u);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(OnDisk("a"), "1");
    EXPECT_EQ(OnDisk("poison"), "2");
    EXPECT_EQ(OnDisk("cell249"), "249");
    EXPECT_TRUE(log.Contains("progress is saved again"));
}

TEST_F(PreferenceStoreTest, CommitNowSyncsIntoTheDatabaseFileItself) {
    auto store = OpenStore();
    store->SetString("Username", "Ada");
    store->CommitNow();
    // A copy of the main file alone, without its write-ahead log, already holds the value.
    const std::string copy = dir_.File("copy.sqlite");
    // The store is still open at this point, so the value must have been moved into the main file
    // by CommitNow and not by closing.
    std::filesystem::copy_file(StorePath(), copy);
    PreferenceStore reopened;
    ASSERT_TRUE(reopened.Open(copy).ok());
    EXPECT_EQ(reopened.GetString("Username"), "Ada");
}

TEST_F(PreferenceStoreTest, WritesBeforeOpenWinOverTheFileAndArePersisted) {
    {
        auto store = OpenStore();
        store->SetInt("MusicNumber", 1);
        store->SetInt("CustomID", 4);
    }
    PreferenceStore store;
    // There is no file yet, so this write waits in memory until Open compares it with the stored
    // row.
    store.SetInt("MusicNumber", 2);
    ASSERT_TRUE(store.Open(StorePath()).ok());
    EXPECT_EQ(store.GetInt("MusicNumber"), 2);
    EXPECT_EQ(store.GetInt("CustomID"), 4);
    // Only MusicNumber is queued, because its 2 differs from the 1 in the file. CustomID was
    // loaded from the file and needs no write.
    EXPECT_EQ(store.PendingCount(), 1u);
    store.EndFrame();
    EXPECT_EQ(OnDisk("MusicNumber"), "2");
}

// Many keys on both sides: the file's rows and the earlier writes are merged key by key.
TEST_F(PreferenceStoreTest, OpenMergesManyEarlierWritesWithALargeFile) {
    const auto key = [](int i) { return "Level9_" + std::to_string(i); };
    {
        auto store = OpenStore();
        for (int i = 0; i < 20000; ++i) store->SetInt(key(i), i);
        store->SetString("Username", "from the file");
        store->SetString("Music", "OFF");
    }
    PreferenceStore store;
    // 10000-14999 as in the file, 15000-19999 different, 20000-29999 new.
    for (int i = 10000; i < 30000; ++i) store.SetInt(key(i), i >= 15000 && i < 20000 ? -i : i);
    store.SetString("Username", "written first");
    store.SetString("Music", "OFF");
    ASSERT_TRUE(store.Open(StorePath()).ok());
    // Keys 0 to 29999 make 30000 entries, plus Username and Music.
    EXPECT_EQ(store.Size(), 30002u);
    // The 5000 changed numbers, the 10000 new ones and Username are queued. Keys 10000 to 14999
    // and Music match the file and are left out.
    EXPECT_EQ(store.PendingCount(), 5000u + 10000u + 1u);
    store.EndFrame();

    auto reopened = OpenStore();
    // The same checks run on the merged memory and on a store that loaded the file afresh, so a
    // value right in only one of them is caught.
    for (PreferenceStore* s : {&store, reopened.get()}) {
        // The default of 1 keeps a missing key 0 from passing as its stored value 0.
        for (int i = 0; i < 30000; ++i)
            ASSERT_EQ(s->GetInt(key(i), 1), i >= 15000 && i < 20000 ? -i : i) << key(i);
        EXPECT_EQ(s->GetString("Username"), "written first");
        EXPECT_EQ(s->GetString("Music"), "OFF");
        EXPECT_EQ(s->Size(), 30002u);
    }
}

// A board filled in one frame, then repainted: each key whose value changed is queued once
// however often it was written, and every value reaches the file.
TEST_F(PreferenceStoreTest, BigFramesQueueEachChangedKeyOnceAndAllReachTheFile) {
    constexpr int kSide = 200;
    // The first number is i / 200 and the second i % 200, so i = 201 gives Image_big200_1_1.
    const auto cell = [](int i) {
        return "Image_big200_" + std::to_string(i / kSide) + "_" + std::to_string(i % kSide);
    };
    // Cells 200 to 399 end on 8 whatever the other rule says: 203 is a multiple of 7 and still
    // gives 8. Elsewhere 14 gives 3 and 15 gives 5.
    const auto finalColour = [](int i) { return i / kSide == 1 ? 8 : i % 7 == 0 ? 3 : 5; };
    {
        auto store = OpenStore();
        for (int i = 0; i < kSide * kSide; ++i) store->SetInt(cell(i), 5);
        store->SetString("Image_big200_InProgress", "Yes");
        EXPECT_EQ(store->PendingCount(), kSide * kSide + 1u);
        store->EndFrame();
        EXPECT_EQ(store->PendingCount(), 0u);

        size_t changed = 0;
        for (int i = 0; i < kSide * kSide; ++i) {
            // Writing 5 over a stored 5 queues nothing, so only cells that become 3 count at this
            // step.
            store->SetInt(cell(i), i % 7 == 0 ? 3 : 5);
            if (i / kSide == 1) {  // column 1 twice more, ending on a new colour
                // These cells are written three times in the frame, yet each may take up only one
                // place in the queue, with the last value.
                store->SetInt(cell(i), 9);
                store->SetInt(cell(i), 8);
            }
            // Of the 5715 multiples of 7 below 40000, 29 lie in cells 200 to 399, so changed ends
            // at 5715 - 29 + 200 = 5886.
            if (finalColour(i) != 5) ++changed;
        }
        // Setting an empty string changes the value and does not remove the key, so it is queued
        // and still counted in Size after the reopen.
        store->SetString("Image_big200_InProgress", "");
        store->SetFloat("Image_big200_fillPercentage", 100.0f);
        EXPECT_EQ(store->PendingCount(), changed + 2);
        store->EndFrame();
        EXPECT_EQ(store->PendingCount(), 0u);
    }
    auto store = OpenStore();
    EXPECT_EQ(store->Size(), kSide * kSide + 2u);
    for (int i = 0; i < kSide * kSide; ++i) ASSERT_EQ(store->GetInt(cell(i)), finalColour(i));
    EXPECT_EQ(store->TypeOf("Image_big200_InProgress"), PreferenceStore::Type::String);
    EXPECT_EQ(store->GetString("Image_big200_InProgress"), "");
    EXPECT_EQ(store->GetFloat("Image_big200_fillPercentage"), 100.0f);
}

TEST_F(PreferenceStoreTest, KeysSortBytewiseAfterReopen) {
    // Bytes compare as unsigned: 0x7f, 0x80 and 0xff sort after every letter, and a key sorts
    // right before the keys it is a prefix of.
    const std::vector<std::string> sorted = {
        "",
        std::string(1, '\0'),
        "A",
        "a",
        std::string("a\0", 2),
        "ab",
        "a\xff",
        "b",
        "\x7f",
        "\x80",
        "\xff",
    };
    {
        auto store = OpenStore();
        // The keys are written in reverse, so the expected order cannot come from the order of
        // insertion.
        for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) store->SetInt(*it, 1);
    }
    auto store = OpenStore();
    EXPECT_EQ(store->Keys(), sorted);
    const auto dump = nlohmann::json::parse(store->DumpJson());
    ASSERT_EQ(dump.size(), sorted.size());
    // The dump is checked at keys that are valid UTF-8, which JSON can give back unchanged.
    EXPECT_EQ(dump[1]["key"], std::string(1, '\0'));
    EXPECT_EQ(dump[5]["key"], "ab");
}

TEST_F(PreferenceStoreTest, MissingDirectoryKeepsWorkingInMemory) {
    LogCapture log;
    PreferenceStore store;
    // Open fails because the parent folders do not exist, but the store must stay usable
    // afterwards.
    EXPECT_FALSE(store.Open(dir_.File("no/such/dir/prefs.sqlite")).ok());
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_GE(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(log.Contains("moved")) << "there was no file to move aside";
    store.SetInt("k", 3);
    // With no file behind the store, both calls must leave the value in memory alone.
    store.EndFrame();
    store.CommitNow();
    EXPECT_EQ(store.GetInt("k"), 3);
}

TEST_F(PreferenceStoreTest, DumpIsSortedAndTyped) {
    auto store = OpenStore();
    store->SetString("b", "Yes");
    store->SetInt("a", 5);
    // 0.5 is exact in binary, so the float equals the double 0.5 in the parsed dump; 0.1f would
    // not equal 0.1.
    store->SetFloat("c", 0.5f);
    store->SetString("bad\xff", "x");  // invalid UTF-8 must not break the dump
    const auto dump = nlohmann::json::parse(store->DumpJson());
    // Entry 2 is the key with the bad byte. Its text may differ in the dump, so it is checked
    // through Keys, which returns the raw bytes.
    ASSERT_EQ(dump.size(), 4u);
    EXPECT_EQ(dump[0], (nlohmann::json{{"key", "a"}, {"type", "int"}, {"value", 5}}));
    EXPECT_EQ(dump[1], (nlohmann::json{{"key", "b"}, {"type", "string"}, {"value", "Yes"}}));
    EXPECT_EQ(dump[3], (nlohmann::json{{"key", "c"}, {"type", "float"}, {"value", 0.5}}));
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"a", "b", "bad\xff", "c"}));
}

}  // namespace
}  // namespace tv
