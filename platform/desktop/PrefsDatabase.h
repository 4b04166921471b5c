#pragma once
// The SQLite file behind PreferenceStore: one table of (key, value), WAL journal. Every
// statement is prepared once when the file is opened and only ever bound with parameters.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/PreferenceStore.h"
#include "platform/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tv {

class PrefsDatabase {
public:
    using RowFn = std::function<void(std::string_view key, PreferenceStore::Value&& value)>;

    explicit PrefsDatabase(std::string path);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Opens or creates the file and hands every stored row to onRow. On failure the database is
    // closed; Busy() then tells a file locked by another process from a file that is unusable.
    Status OpenAndLoad(const RowFn& onRow);
    bool Busy() const { return busy_; }
    const std::string& Path() const { return path_; }

    // Moves the (closed) file and its journal aside as <path>.corrupt-<YYYYMMDD-HHMMSS>, so a
    // fresh store can be made and the old bytes are kept for inspection. Returns the new name.
    Result<std::string> MoveAside();

    // A key and its value.
    using Row = std::pair<std::string_view, const PreferenceStore::Value*>;
    // Writes the rows (distinct keys) in one transaction: all of them or, on failure, none.
    Status WriteAll(const std::vector<Row>& rows);
    // Flushes the journal into the database file and syncs both.
    Status Sync();

private:
    Status Exec(const char* sql);
    Status Prepare(const char* sql, sqlite3_stmt** stmt);
    Status StepDone(sqlite3_stmt* stmt);
    Status Fail(int rc, std::string_view what);
    Status Load(const RowFn& onRow);
    void Close();

    std::string path_;
    sqlite3* db_ = nullptr;
    Status WriteRows(const std::vector<Row>& rows);
    void Rollback();

    sqlite3_stmt* upsert_ = nullptr;       // one row
    sqlite3_stmt* upsertBatch_ = nullptr;  // kBatchRows rows
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    bool busy_ = false;
};

}  // namespace tv
