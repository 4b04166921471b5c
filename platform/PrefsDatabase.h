#pragma once
// The SQLite file behind PreferenceStore: one table of (key, value), WAL journal. Every
// statement is prepared once when the file is opened and only ever bound with parameters.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/PrefValue.h"
#include "platform/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tv {

class PrefsDatabase {
public:
    // A key and its value, both views of bytes owned by whoever made the row.
    struct Row {
        std::string_view key;
        PrefValue value;
    };
    // Given each stored row, whose bytes are valid only during the call.
    using RowFn = std::function<void(const Row& row)>;
    // The i-th row to write; its bytes must stay valid until WriteAll() returns.
    using RowAt = std::function<Row(size_t i)>;

    // How OpenAndLoad opens the file. ReadOnly never creates or changes anything, not even the
    // journal, so it can read a store in a read-only folder or on a full disk.
    enum class Mode { ReadWrite, ReadOnly };
    // Why the last OpenAndLoad failed. Only Damaged means the bytes are bad: every other
    // problem is the disk's or the folder's, and the file must be left as it is.
    enum class Problem { None, Busy, Damaged, Unavailable };

    // How long an open waits for another program's lock on the file: long at start, where a
    // moment's wait saves reading nothing; short when a later attempt would stop a frame.
    static constexpr std::chrono::milliseconds kStartWait{2000};
    static constexpr std::chrono::milliseconds kRetryWait{100};

    explicit PrefsDatabase(std::string path);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Opens the file (ReadWrite creates it when absent) and hands every stored row to onRow,
    // unless onRow is empty. On failure the database is closed and LastProblem() says why; the
    // reason is a sentence naming the error, never the SQL text.
    Status OpenAndLoad(const RowFn& onRow, Mode mode = Mode::ReadWrite,
                       std::chrono::milliseconds lockWait = kStartWait);
    // Every stored row again, through the open file.
    Status LoadAll(const RowFn& onRow) { return Load(onRow); }
    // True when another connection committed to the file since the open or the last call (a
    // ReadWrite open only); a failed check counts as no change.
    bool ChangedElsewhere();
    Problem LastProblem() const { return problem_; }
    // After a Damaged failure: every row was read and handed out before the damage was found,
    // so those rows can be saved into a fresh store.
    bool Salvageable() const { return salvageable_; }
    const std::string& Path() const { return path_; }

    // Moves the (closed) file and its journal aside as <path>.corrupt-<YYYYMMDD-HHMMSS>, so a
    // fresh store can be made and the old bytes are kept for inspection. Returns the new name.
    Result<std::string> MoveAside();

    // Writes rows 0 to count - 1 (distinct keys) in one transaction: all of them or, on
    // failure, none. Rows are asked for one at a time, so a big frame needs no copy of them.
    Status WriteAll(size_t count, const RowAt& rowAt);
    // The same transaction in steps, for a frame written over several frames: Begin(), any
    // number of WriteRows() of distinct keys, then Finish() to commit, or Rollback() after a
    // failure (or to give up), which leaves the file as it was before Begin().
    Status Begin();
    Status WriteRows(size_t count, const RowAt& rowAt);
    Status Finish();
    void Rollback();
    // Flushes the journal into the database file and syncs both.
    Status Sync();

private:
    static std::string Describe(int rc, int systemErrno);
    Status Exec(const char* sql, std::string_view doing);
    Status Prepare(const char* sql, sqlite3_stmt** stmt, std::string_view doing);
    Status StepDone(sqlite3_stmt* stmt, std::string_view doing);
    Status Fail(int rc, std::string_view doing);
    Status OpenFile(Mode mode, std::chrono::milliseconds lockWait);
    bool ReadDataVersion(std::int64_t& version);
    Status PrepareWrites();
    Status CheckTable();
    Status CheckIntegrity();
    Status Load(const RowFn& onRow);
    void Close();

    std::string path_;
    sqlite3* db_ = nullptr;

    sqlite3_stmt* upsert_ = nullptr;       // one row
    sqlite3_stmt* upsertBatch_ = nullptr;  // kBatchRows rows
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* dataVersion_ = nullptr;
    std::int64_t lastDataVersion_ = 0;
    Problem problem_ = Problem::None;
    bool salvageable_ = false;
};

}  // namespace tv
