#include "platform/PrefsDatabase.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>

#include "platform/Log.h"

namespace tv {
namespace {

// A WITHOUT ROWID table keeps rows in the key's own b-tree: one lookup per upsert, and a full
// scan at load reads every page that holds data, so damage shows up at open. The value column
// has no declared type, so SQLite keeps each value's own storage class, and that class is the
// value's type: INTEGER int, REAL float, TEXT string (NULL: a float NaN, which SQLite cannot
// store as REAL). No type column to read or write keeps big frames cheaper.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, value FROM prefs";
constexpr const char* kUpsertTail = " ON CONFLICT (key) DO UPDATE SET value = excluded.value";

// Rows per multi-row upsert: one statement step for many rows halves the cost of a big frame
// compared with stepping a one-row statement per key.
constexpr size_t kBatchRows = 100;

std::string UpsertSql(size_t rows) {
    std::string sql = "INSERT INTO prefs (key, value) VALUES ";
    for (size_t i = 0; i < rows; ++i) sql += i == 0 ? "(?, ?)" : ", (?, ?)";
    return sql + kUpsertTail;
}

// Binds one row at parameters first and first + 1. An empty view may have no data pointer, and
// SQLite binds a null pointer as NULL, which would read back as a NaN float: hence the "".
void BindRow(sqlite3_stmt* stmt, int first, const PrefsDatabase::Row& row) {
    const std::string_view key = row.key;
    sqlite3_bind_text(stmt, first, key.data() ? key.data() : "", static_cast<int>(key.size()),
                      SQLITE_STATIC);
    switch (row.value.type) {
        case PrefType::Int:
            sqlite3_bind_int(stmt, first + 1, row.value.AsInt());
            break;
        case PrefType::Float:
            sqlite3_bind_double(stmt, first + 1, row.value.AsFloat());
            break;
        case PrefType::String: {
            const std::string_view text = row.value.text;
            sqlite3_bind_text(stmt, first + 1, text.data() ? text.data() : "",
                              static_cast<int>(text.size()), SQLITE_STATIC);
            break;
        }
    }
}

// file:<path>?immutable=1, with the characters a URI gives meaning to escaped.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c < 0x21 || c > 0x7e) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?immutable=1";
}

std::string AsideName(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name = path + ".corrupt-" + stamp;
    for (int n = 2; access(name.c_str(), F_OK) == 0; ++n)
        name = path + ".corrupt-" + stamp + "-" + std::to_string(n);
    return name;
}

}  // namespace

PrefsDatabase::PrefsDatabase(std::string path) : path_(std::move(path)) {}

PrefsDatabase::~PrefsDatabase() {
    Close();
}

void PrefsDatabase::Close() {
    for (sqlite3_stmt** stmt :
         {&upsert_, &upsertBatch_, &begin_, &commit_, &rollback_, &dataVersion_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// What went wrong, in words a player or a maintainer reads in the log. SQLite's own message
// follows in brackets; the statement's text never does (a batch upsert is a kilobyte of SQL).
std::string PrefsDatabase::Describe(int rc, int systemErrno) {
    std::string sentence;
    switch (rc & 0xff) {
        case SQLITE_FULL:
            sentence = "the disk is full";
            break;
        case SQLITE_READONLY:
            sentence = "the store file or its folder is read-only";
            break;
        case SQLITE_PERM:
        case SQLITE_AUTH:
            sentence = "permission to use the store file was denied";
            break;
        case SQLITE_CANTOPEN:
            sentence = "the store file cannot be opened";
            break;
        case SQLITE_IOERR:
            sentence = "the disk reported an error";
            break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            sentence = "another program is using the store file";
            break;
        case SQLITE_CORRUPT:
            sentence = "the store file is damaged";
            break;
        case SQLITE_NOTADB:
            sentence = "the file is not a preference store";
            break;
        case SQLITE_NOMEM:
            sentence = "there is not enough memory";
            break;
        default:
            sentence = "the store reported a problem";
            break;
    }
    if (systemErrno != 0) sentence += std::string(": ") + std::strerror(systemErrno);
    return sentence;
}

Status PrefsDatabase::Fail(int rc, std::string_view doing) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            problem_ = Problem::Busy;
            break;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            problem_ = Problem::Damaged;
            break;
        default:
            problem_ = Problem::Unavailable;
            break;
    }
    const int systemErrno = db_ ? sqlite3_system_errno(db_) : 0;
    return Status::Fail(Describe(rc, systemErrno) + " (" + std::string(doing) + ": " +
                        sqlite3_errstr(rc) + ")");
}

Status PrefsDatabase::Exec(const char* sql, std::string_view doing) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? Status::Ok() : Fail(rc, doing);
}

Status PrefsDatabase::Prepare(const char* sql, sqlite3_stmt** stmt, std::string_view doing) {
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    return rc == SQLITE_OK ? Status::Ok() : Fail(rc, doing);
}

Status PrefsDatabase::StepDone(sqlite3_stmt* stmt, std::string_view doing) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE ? Status::Ok() : Fail(rc, doing);
}

Status PrefsDatabase::OpenFile(Mode mode, std::chrono::milliseconds lockWait) {
    const bool readOnly = mode == Mode::ReadOnly;
    const int access = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(path_.c_str(), &db_, access | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, static_cast<int>(lockWait.count()));
        if (readOnly) {
            // A write-ahead journal needs its shared-memory file next to the store; in a folder
            // where that cannot be made, reading the file as immutable is the one way in.
            rc = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
            if ((rc & 0xff) == SQLITE_CANTOPEN || (rc & 0xff) == SQLITE_READONLY ||
                (rc & 0xff) == SQLITE_IOERR) {
                Close();
                rc = sqlite3_open_v2(ImmutableUri(path_).c_str(), &db_,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                     nullptr);
            }
            return rc == SQLITE_OK ? Status::Ok() : Fail(rc, "opening the store to read");
        }
        // NORMAL in WAL mode: a commit is safe against a crash of the process; only a power
        // loss can undo the last commits, and Sync() closes that window at pause and quit.
        for (const char* sql :
             {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL", kCreateTable}) {
            if (Status status = Exec(sql, "setting up the store"); !status) return status;
        }
        return Status::Ok();
    }
    return Fail(rc, "opening the store");
}

Status PrefsDatabase::PrepareWrites() {
    constexpr std::string_view doing = "preparing the store's statements";
    Status status = Prepare(UpsertSql(1).c_str(), &upsert_, doing);
    if (status) status = Prepare(UpsertSql(kBatchRows).c_str(), &upsertBatch_, doing);
    if (status) status = Prepare("BEGIN IMMEDIATE", &begin_, doing);
    if (status) status = Prepare("COMMIT", &commit_, doing);
    if (status) status = Prepare("ROLLBACK", &rollback_, doing);
    if (status) status = Prepare("PRAGMA data_version", &dataVersion_, doing);
    if (status && !ReadDataVersion(lastDataVersion_)) status = Fail(sqlite3_errcode(db_), doing);
    return status;
}

bool PrefsDatabase::ReadDataVersion(std::int64_t& version) {
    const int rc = sqlite3_step(dataVersion_);
    if (rc == SQLITE_ROW) version = sqlite3_column_int64(dataVersion_, 0);
    sqlite3_reset(dataVersion_);
    return rc == SQLITE_ROW;
}

bool PrefsDatabase::ChangedElsewhere() {
    std::int64_t version = 0;
    if (!dataVersion_ || !ReadDataVersion(version) || version == lastDataVersion_) return false;
    lastDataVersion_ = version;
    return true;
}

Status PrefsDatabase::OpenAndLoad(const RowFn& onRow, Mode mode,
                                  std::chrono::milliseconds lockWait) {
    Close();
    problem_ = Problem::None;
    salvageable_ = false;
    Status status = OpenFile(mode, lockWait);
    if (status) status = CheckTable();
    if (status && onRow) status = Load(onRow);
    // Writing into a file whose pages are already inconsistent can lose what it holds (a row
    // lands twice, a page is overwritten), so a file about to be written is checked whole
    // first. Rows read so far are sound enough to be saved into a fresh store.
    if (status && mode == Mode::ReadWrite) {
        status = CheckIntegrity();
        salvageable_ = !status && onRow;
    }
    if (status && mode == Mode::ReadWrite) {
        if (sqlite3_db_readonly(db_, "main") == 1) {
            problem_ = Problem::Unavailable;
            status = Status::Fail("the store file or its folder is read-only");
        } else {
            status = PrepareWrites();
        }
    }
    if (!status) Close();
    // Once open, a save waits for a lock as long as it always has, whatever the open waited.
    if (status) sqlite3_busy_timeout(db_, static_cast<int>(kStartWait.count()));
    return status;
}

Status PrefsDatabase::CheckTable() {
    // "prefs" must be the table this store made: a view of the same name (an endless recursive
    // query, say) would make loading never end.
    sqlite3_stmt* stmt = nullptr;
    if (Status status = Prepare("SELECT type FROM sqlite_schema WHERE name = 'prefs'", &stmt,
                                "reading the store's layout");
        !status)
        return status;
    int rc = sqlite3_step(stmt);
    std::string type;
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        type = text ? text : "";
        rc = SQLITE_DONE;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return Fail(rc, "reading the store's layout");
    if (!type.empty() && type != "table") {
        problem_ = Problem::Damaged;
        return Status::Fail("the file is not a preference store (its prefs is a " + type + ")");
    }
    return Status::Ok();
}

Status PrefsDatabase::CheckIntegrity() {
    sqlite3_stmt* stmt = nullptr;
    if (Status status = Prepare("PRAGMA integrity_check(1)", &stmt, "checking the store"); !status)
        return status;
    const int rc = sqlite3_step(stmt);
    std::string verdict;
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        verdict = text ? text : "";
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) return Fail(rc, "checking the store");
    if (verdict != "ok") {
        problem_ = Problem::Damaged;
        return Status::Fail("the store file is damaged (" + verdict.substr(0, 120) + ")");
    }
    return Status::Ok();
}

Status PrefsDatabase::Load(const RowFn& onRow) {
    sqlite3_stmt* select = nullptr;
    if (Status status = Prepare(kSelectAll, &select, "reading the store"); !status) {
        // A file made by a read-write open that failed before the table was created has no
        // table; reading it read-only finds nothing, which is what it holds.
        if (sqlite3_errcode(db_) == SQLITE_ERROR) return Status::Ok();
        return status;
    }
    int skipped = 0;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        const std::string_view key(keyText ? keyText : "",
                                   static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        switch (sqlite3_column_type(select, 1)) {
            case SQLITE_INTEGER: {
                const int64_t v = sqlite3_column_int64(select, 1);
                if (v < std::numeric_limits<int32_t>::min() ||
                    v > std::numeric_limits<int32_t>::max())
                    ++skipped;
                else
                    onRow({key, PrefValue::Int(static_cast<int32_t>(v))});
                break;
            }
            case SQLITE_FLOAT: {
                // This store only ever writes floats; a double beyond them was not written here.
                const double v = sqlite3_column_double(select, 1);
                if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max())
                    ++skipped;
                else
                    onRow({key, PrefValue::Float(static_cast<float>(v))});
                break;
            }
            case SQLITE_NULL:
                onRow({key, PrefValue::Float(std::nanf(""))});
                break;
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
                const size_t bytes = static_cast<size_t>(sqlite3_column_bytes(select, 1));
                onRow({key, PrefValue::String(std::string_view(text ? text : "", bytes))});
                break;
            }
            default:
                ++skipped;
                break;  // a BLOB was never written by this store
        }
    }
    Status status = rc == SQLITE_DONE ? Status::Ok() : Fail(rc, "reading the store");
    sqlite3_finalize(select);
    if (skipped > 0)
        Log::Warning("Preferences: skipped " + std::to_string(skipped) + " unreadable row(s)");
    return status;
}

Result<std::string> PrefsDatabase::MoveAside() {
    Close();
    if (access(path_.c_str(), F_OK) != 0)
        return Result<std::string>::Fail("no file at " + path_ + " to move aside");
    const std::string aside = AsideName(path_);
    if (std::rename(path_.c_str(), aside.c_str()) != 0)
        return Result<std::string>::Fail("cannot rename " + path_ + " aside");
    // The journal belongs to the bad file; the shared-memory index is rebuilt from it anyway.
    std::rename((path_ + "-wal").c_str(), (aside + "-wal").c_str());
    std::remove((path_ + "-shm").c_str());
    return aside;
}

Status PrefsDatabase::WriteAll(size_t count, const RowAt& rowAt) {
    Status status = Begin();
    if (status) status = WriteRows(count, rowAt);
    if (status) status = Finish();
    if (!status) Rollback();
    return status;
}

Status PrefsDatabase::Begin() {
    if (!db_) return Status::Fail("store file not open");
    return StepDone(begin_, "starting a save");
}

Status PrefsDatabase::Finish() {
    if (!db_) return Status::Fail("store file not open");
    return StepDone(commit_, "saving");
}

Status PrefsDatabase::WriteRows(size_t count, const RowAt& rowAt) {
    if (!db_) return Status::Fail("store file not open");
    size_t next = 0;
    for (; next + kBatchRows <= count; next += kBatchRows) {
        for (size_t i = 0; i < kBatchRows; ++i)
            BindRow(upsertBatch_, static_cast<int>(2 * i + 1), rowAt(next + i));
        if (Status status = StepDone(upsertBatch_, "saving"); !status) return status;
    }
    for (; next < count; ++next) {
        BindRow(upsert_, 1, rowAt(next));
        if (Status status = StepDone(upsert_, "saving"); !status) return status;
    }
    return Status::Ok();
}

void PrefsDatabase::Rollback() {
    // SQLite may already have rolled back on its own after some errors.
    if (db_ && !sqlite3_get_autocommit(db_)) (void)StepDone(rollback_, "undoing a save");
}

Status PrefsDatabase::Sync() {
    if (!db_) return Status::Fail("store file not open");
    const int rc =
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    return rc == SQLITE_OK ? Status::Ok() : Fail(rc, "syncing the store");
}

}  // namespace tv
