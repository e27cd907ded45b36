#include "engine/store/StoreFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>
#include <vector>

namespace engine {
namespace {

const char* const kCreateTable = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)";
const char* const kSelectAll = "SELECT key, type, value FROM prefs";

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

/// `flags`: sqlite3_prepare_v3's, e.g. SQLITE_PREPARE_PERSISTENT for a statement kept and reused.
Statement Prepare(sqlite3* db, const char* sql, unsigned flags = 0) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(db, sql, -1, flags, &statement, nullptr);
    return Statement(statement);
}

/// A column's bytes (empty for NULL), embedded NULs kept.
std::string ColumnBytes(sqlite3_stmt* row, int column) {
    const void* bytes = sqlite3_column_type(row, column) == SQLITE_BLOB ? sqlite3_column_blob(row, column)
                                                                        : sqlite3_column_text(row, column);
    if (bytes == nullptr) return {};
    return std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

bool IsDamageCode(int rc) { return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT; }

/// Runs one statement; the first column of its first row, if any. `rc` is SQLITE_OK when the
/// statement ran, else its error code.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, int& rc) {
    Statement statement = Prepare(db, sql);
    const int step = statement ? sqlite3_step(statement.get()) : sqlite3_errcode(db);
    rc = (step == SQLITE_ROW || step == SQLITE_DONE) ? SQLITE_OK : step;
    if (step != SQLITE_ROW) return std::nullopt;
    return ColumnBytes(statement.get(), 0);
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

/// `path` as an SQLite URI that opens the file as immutable: read without locks or journal,
/// the only way to read a WAL database on a disk where its -shm file cannot be made.
std::string ImmutableUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (const unsigned char c : path.string()) {
        const bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?immutable=1";
}

void CloseQuietly(sqlite3* db) {
    // Until a file is known to be sound and ours, closing must not checkpoint (write) its WAL.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
}

/// Opens an existing file for reading only: normally, else as immutable. Null when neither works.
sqlite3* OpenForReading(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        int rc = SQLITE_OK;
        QueryText(db, "PRAGMA application_id", rc);
        if (rc == SQLITE_OK || IsDamageCode(rc)) return db;
    }
    CloseQuietly(db);
    db = nullptr;
    if (sqlite3_open_v2(ImmutableUri(path).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK)
        return db;
    CloseQuietly(db);
    return nullptr;
}

/// Column `column` as a row's value, with its storage class.
void ReadValue(sqlite3_stmt* statement, int column, StoreRow& row) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            row.kind = StoreRow::Kind::Integer;
            row.integer = sqlite3_column_int64(statement, column);
            break;
        case SQLITE_FLOAT:
            row.kind = StoreRow::Kind::Real;
            row.real = sqlite3_column_double(statement, column);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB:
            row.kind = sqlite3_column_type(statement, column) == SQLITE_TEXT ? StoreRow::Kind::Text
                                                                             : StoreRow::Kind::Blob;
            row.bytes = ColumnBytes(statement, column);
            break;
        default:
            break;
    }
}

StoreRow ReadRow(sqlite3_stmt* statement) {
    StoreRow row;
    row.type = ColumnBytes(statement, 1);
    ReadValue(statement, 2, row);
    return row;
}

/// Adds the rows `sql` yields to `rows` (keys already there are kept) until the statement ends
/// or fails. Returns SQLITE_DONE when it ran to its end, else the error code.
int ReadRows(sqlite3* db, const char* sql, StoreRows& rows) {
    Statement statement = Prepare(db, sql);
    if (!statement) return sqlite3_errcode(db);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(statement.get(), 0) != SQLITE_TEXT) continue;  // a key only damage can make
        rows.emplace(ColumnBytes(statement.get(), 0), ReadRow(statement.get()));
    }
    return rc;
}

/// Reads rows in rowid order with `after` (rows with rowid > ?1). Where a page is damaged, seeks
/// further and further past the last good row until a readable page answers, so the rows after
/// each bad page are read too. Bounded: every seek moves forward, and the gap doubles.
void SalvageInRowidOrder(sqlite3_stmt* after, StoreRows& rows) {
    constexpr sqlite3_int64 kLargestGap = sqlite3_int64(1) << 40;
    constexpr long kMaxSteps = 1 << 22;  // far more rows than a save holds
    long steps = 0;
    sqlite3_int64 last = 0;  // the store's rowids start at 1
    for (sqlite3_int64 gap = 0; gap <= kLargestGap;) {
        sqlite3_reset(after);
        sqlite3_bind_int64(after, 1, last > std::numeric_limits<sqlite3_int64>::max() - gap ? last : last + gap);
        int rc = SQLITE_ROW;
        bool advanced = false;
        while ((rc = sqlite3_step(after)) == SQLITE_ROW) {
            // A damaged tree can loop or go back: that ends the scan like a bad page, and a
            // budget of steps ends it for good.
            const sqlite3_int64 rowid = sqlite3_column_int64(after, 0);
            if (rowid <= last || ++steps > kMaxSteps) {
                rc = SQLITE_CORRUPT;
                break;
            }
            last = rowid;
            advanced = true;
            if (sqlite3_column_type(after, 1) != SQLITE_TEXT) continue;  // a key only damage can make
            StoreRow row;
            row.type = ColumnBytes(after, 2);
            ReadValue(after, 3, row);
            rows.emplace(ColumnBytes(after, 1), std::move(row));
        }
        if (rc == SQLITE_DONE || steps > kMaxSteps) return;
        gap = advanced ? 1 : std::max<sqlite3_int64>(1, gap * 2);
    }
}

enum class PrefsShape { Absent, Ours, Other };

PrefsShape ShapeOfPrefs(sqlite3* db) {
    struct Column {
        const char* name;
        const char* type;
        bool primaryKey;
    };
    static const Column expected[] = {{"key", "TEXT", true}, {"type", "TEXT", false}, {"value", "", false}};
    Statement info = Prepare(db, "PRAGMA table_info(prefs)");
    if (!info) return PrefsShape::Other;
    int index = 0;
    while (sqlite3_step(info.get()) == SQLITE_ROW) {
        if (index >= 3) return PrefsShape::Other;
        const Column& column = expected[index++];
        if (ColumnBytes(info.get(), 1) != column.name || ColumnBytes(info.get(), 2) != column.type ||
            (sqlite3_column_int(info.get(), 5) != 0) != column.primaryKey) {
            return PrefsShape::Other;
        }
    }
    if (index == 0) return PrefsShape::Absent;
    return index == 3 ? PrefsShape::Ours : PrefsShape::Other;
}

/// The names of the file's tables; nullopt (with `rc`) when the schema cannot be read.
std::optional<std::vector<std::string>> TableNames(sqlite3* db, int& rc) {
    Statement statement = Prepare(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
    if (!statement) {
        rc = sqlite3_errcode(db);
        return std::nullopt;
    }
    std::vector<std::string> names;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) names.push_back(ColumnBytes(statement.get(), 0));
    if (rc != SQLITE_DONE) return std::nullopt;
    rc = SQLITE_OK;
    return names;
}

/// Journal mode, sync level, table and application id for writing; false when the disk refuses.
bool PrepareForWriting(sqlite3* db) {
    int rc = SQLITE_OK;
    if (QueryText(db, "PRAGMA journal_mode=WAL", rc) != "wal" || !Exec(db, "PRAGMA synchronous=FULL") ||
        !Exec(db, kCreateTable)) {
        return false;
    }
    const std::optional<std::string> id = QueryText(db, "PRAGMA application_id", rc);
    if (id == std::to_string(StoreFile::kApplicationId)) return true;
    const std::string stamp = "PRAGMA application_id=" + std::to_string(StoreFile::kApplicationId);
    return Exec(db, stamp.c_str());
}

/// A failed query's outcome: the file is damaged, or cannot be used now (locked, no memory).
StoreFile::Outcome FailureOf(sqlite3* db, int rc, std::string& reason) {
    reason = sqlite3_errmsg(db);
    return IsDamageCode(rc) ? StoreFile::Outcome::Damaged : StoreFile::Outcome::Unusable;
}

/// Whether the open file is ours; Damaged when its header or schema cannot be read.
StoreFile::Outcome CheckOwnership(sqlite3* db, std::string& reason) {
    int rc = SQLITE_OK;
    const std::optional<std::string> id = QueryText(db, "PRAGMA application_id", rc);
    if (rc != SQLITE_OK) return FailureOf(db, rc, reason);
    const std::string ours = std::to_string(StoreFile::kApplicationId);
    if (id == ours) return StoreFile::Outcome::Writable;
    if (id.value_or("0") != "0") {
        reason = "it is not a Tromble save file (SQLite application id " + id.value_or("?") + ")";
        return StoreFile::Outcome::Foreign;
    }
    const std::optional<std::vector<std::string>> tables = TableNames(db, rc);
    if (!tables) return FailureOf(db, rc, reason);
    const bool legacy = tables->size() == 1 && tables->front() == "prefs" && ShapeOfPrefs(db) == PrefsShape::Ours;
    if (tables->empty() || legacy) return StoreFile::Outcome::Writable;
    reason = "it is not a Tromble save file (it has no Tromble id and holds other tables)";
    return StoreFile::Outcome::Foreign;
}

StoreFile::Outcome CheckIntegrity(sqlite3* db, std::string& reason) {
    int rc = SQLITE_OK;
    const std::optional<std::string> integrity = QueryText(db, "PRAGMA integrity_check", rc);
    if (rc != SQLITE_OK) return FailureOf(db, rc, reason);
    if (integrity != "ok") {
        reason = "integrity check: " + integrity.value_or("no answer");
        return StoreFile::Outcome::Damaged;
    }
    if (ShapeOfPrefs(db) == PrefsShape::Other) {
        reason = "its prefs table has other columns";
        return StoreFile::Outcome::Damaged;
    }
    return StoreFile::Outcome::Writable;
}

void BindRow(sqlite3_stmt* statement, const StoreRow& row) {
    sqlite3_bind_text(statement, 2, row.type.data(), static_cast<int>(row.type.size()), SQLITE_TRANSIENT);
    switch (row.kind) {
        case StoreRow::Kind::Null:
            sqlite3_bind_null(statement, 3);
            break;
        case StoreRow::Kind::Integer:
            sqlite3_bind_int64(statement, 3, row.integer);
            break;
        case StoreRow::Kind::Real:
            sqlite3_bind_double(statement, 3, row.real);
            break;  // NaN becomes NULL
        case StoreRow::Kind::Text:
            sqlite3_bind_text(statement, 3, row.bytes.data(), static_cast<int>(row.bytes.size()), SQLITE_TRANSIENT);
            break;
        case StoreRow::Kind::Blob:
            sqlite3_bind_blob(statement, 3, row.bytes.data(), static_cast<int>(row.bytes.size()), SQLITE_TRANSIENT);
            break;
    }
}

}  // namespace

StoreFile::StoreFile(sqlite3* db, std::filesystem::path path, bool readOnly)
    : m_db(db), m_path(std::move(path)), m_readOnly(readOnly) {}

StoreFile::~StoreFile() {
    m_statements.reset();  // before the connection closes
    if (m_readOnly) {
        CloseQuietly(m_db);
    } else {
        sqlite3_close(m_db);
    }
}

StoreFile::Outcome StoreFile::Open(const std::filesystem::path& path, std::unique_ptr<StoreFile>& file,
                                   std::string& reason) {
    file.reset();
    sqlite3* db = nullptr;
    bool readOnly = false;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        sqlite3_db_readonly(db, "main") == 1) {
        const std::string writeError = db ? sqlite3_errmsg(db) : "out of memory";
        CloseQuietly(db);
        db = OpenForReading(path);
        if (!db) {
            reason = writeError;
            return Outcome::Unusable;
        }
        readOnly = true;
    }
    sqlite3_busy_timeout(db, 2000);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Outcome outcome = CheckOwnership(db, reason);
    if (outcome == Outcome::Writable) outcome = CheckIntegrity(db, reason);
    if (outcome != Outcome::Writable) {
        CloseQuietly(db);
        return outcome;
    }
    if (!readOnly && !PrepareForWriting(db)) {
        reason = sqlite3_errmsg(db);
        readOnly = true;  // a full disk: readable, and writing is tried again later
    }
    if (!readOnly) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    file.reset(new StoreFile(db, path, readOnly));
    if (readOnly && reason.empty()) reason = "the file cannot be written";
    return readOnly ? Outcome::ReadOnly : Outcome::Writable;
}

StoreRows StoreFile::Salvage(const std::filesystem::path& path) {
    StoreRows rows;
    sqlite3* db = OpenForReading(path);
    if (!db) return rows;
    // Tolerate a schema that names pages past the end (a truncated file); the file is only read.
    sqlite3_db_config(db, SQLITE_DBCONFIG_WRITABLE_SCHEMA, 1, nullptr);
    Statement after = Prepare(db, "SELECT rowid, key, type, value FROM prefs WHERE rowid > ?1 ORDER BY rowid");
    if (after) SalvageInRowidOrder(after.get(), rows);
    after.reset();
    CloseQuietly(db);
    return rows;
}

bool StoreFile::ReadAll(StoreRows& rows, std::string& error) const {
    if (ShapeOfPrefs(m_db) == PrefsShape::Absent) return true;
    if (ReadRows(m_db, kSelectAll, rows) == SQLITE_DONE) return true;
    error = sqlite3_errmsg(m_db);
    return false;
}

/// The statements of a commit, prepared once per connection: preparing them again at every commit
/// cost about as much as the writes themselves.
struct StoreFile::CommitStatements {
    Statement begin, clear, upsert, remove, commit;

    static Statement Kept(sqlite3* db, const char* sql) { return Prepare(db, sql, SQLITE_PREPARE_PERSISTENT); }

    explicit CommitStatements(sqlite3* db)
        : begin(Kept(db, "BEGIN IMMEDIATE")),
          clear(Kept(db, "DELETE FROM prefs")),
          upsert(Kept(db,
                      "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                      "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value")),
          remove(Kept(db, "DELETE FROM prefs WHERE key = ?1")),
          commit(Kept(db, "COMMIT")) {}
    bool Ready() const { return begin && clear && upsert && remove && commit; }

    /// Runs a statement without results to its end and leaves it ready for the next run.
    static bool Run(sqlite3_stmt* statement) {
        const bool done = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
        return done;
    }
};

bool StoreFile::Commit(const StoreChanges& changes, std::string& error) {
    if (m_readOnly) {
        error = "the file is open read-only";
        return false;
    }
    if (!m_statements) m_statements = std::make_unique<CommitStatements>(m_db);
    if (!m_statements->Ready()) {
        error = sqlite3_errmsg(m_db);
        m_statements.reset();  // prepared again at the next try
        return false;
    }
    CommitStatements& sql = *m_statements;
    if (!CommitStatements::Run(sql.begin.get())) {
        error = sqlite3_errmsg(m_db);
        return false;
    }
    bool ok = !changes.clearAll || CommitStatements::Run(sql.clear.get());
    for (auto it = changes.rows.begin(); ok && it != changes.rows.end(); ++it) {
        sqlite3_stmt* statement = it->second ? sql.upsert.get() : sql.remove.get();
        sqlite3_clear_bindings(statement);
        sqlite3_bind_text(statement, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_TRANSIENT);
        if (it->second) BindRow(statement, *it->second);
        ok = CommitStatements::Run(statement);
    }
    if (ok && CommitStatements::Run(sql.commit.get())) return true;
    error = sqlite3_errmsg(m_db);
    Exec(m_db, "ROLLBACK");
    return false;
}

bool StoreFile::ReopenWritable() {
    std::unique_ptr<StoreFile> reopened;
    std::string reason;
    if (Open(m_path, reopened, reason) != Outcome::Writable) return false;
    m_statements.reset();  // they belong to the old connection, which `reopened` now closes
    std::swap(m_db, reopened->m_db);
    std::swap(m_readOnly, reopened->m_readOnly);
    return true;
}

}  // namespace engine
