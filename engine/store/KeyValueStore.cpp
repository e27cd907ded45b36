#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

const char* const kFileName = "prefs.db";
const char* const kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)";

const char* TypeName(int type) {
    static const char* const names[] = {"int", "float", "string"};
    return names[type];
}

std::optional<int> ParseTypeName(const std::string& text) {
    for (int type = 0; type < 3; ++type) {
        if (text == TypeName(type)) return type;
    }
    return std::nullopt;
}

/// A column's bytes as text (empty for NULL), embedded NULs kept.
std::string ColumnText(sqlite3_stmt* row, int column) {
    const unsigned char* text = sqlite3_column_text(row, column);
    if (text == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement PrepareStatement(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return Statement(statement);
}

/// Resets a shared statement when the operation using it ends, so that no read transaction
/// stays open between calls (it would keep the WAL from being checkpointed).
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : m_statement(statement) {}
    StatementUse(sqlite3_stmt* statement, const std::string& key) : m_statement(statement) {
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    }
    ~StatementUse() {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    sqlite3_stmt* Get() const { return m_statement; }

private:
    sqlite3_stmt* m_statement;
};

/// Runs one statement to completion; the first text column of its first row, if any.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, int* errorCode = nullptr) {
    Statement statement = PrepareStatement(db, sql);
    int rc = statement ? sqlite3_step(statement.get()) : sqlite3_errcode(db);
    if (errorCode != nullptr) *errorCode = (rc == SQLITE_ROW || rc == SQLITE_DONE) ? SQLITE_OK : rc;
    if (rc != SQLITE_ROW) return std::nullopt;
    return ColumnText(statement.get(), 0);
}

/// True when a `prefs` table exists with other columns than the ones this store writes.
bool HasForeignPrefsTable(sqlite3* db) {
    struct Column { const char* name; const char* type; bool primaryKey; };
    static const Column expected[] = {{"key", "TEXT", true}, {"type", "TEXT", false}, {"value", "", false}};
    Statement info = PrepareStatement(db, "PRAGMA table_info(prefs)");
    if (!info) return true;
    int index = 0;
    while (sqlite3_step(info.get()) == SQLITE_ROW) {
        if (index >= 3) return true;
        const Column& column = expected[index++];
        if (ColumnText(info.get(), 1) != column.name || ColumnText(info.get(), 2) != column.type ||
            (sqlite3_column_int(info.get(), 5) != 0) != column.primaryKey) {
            return true;
        }
    }
    return index != 0 && index != 3;
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

/// Renames a damaged database and its WAL files to `<file>.damaged-<UTC time>[-N]`.
/// Returns the new name of the database file, or an empty path when it could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    const std::string base = file.string() + ".damaged-" + UtcStamp();
    fs::path target = base;
    for (int n = 2; fs::exists(target); ++n) target = base + "-" + std::to_string(n);
    std::error_code error;
    fs::rename(file, target, error);
    if (error) {
        Log::Error("Saved data file '" + file.string() + "' is damaged and cannot be moved aside (" +
                   error.message() + "); keeping settings in memory for this run");
        return {};
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path companion = file.string() + suffix;
        if (fs::exists(companion)) fs::rename(companion, target.string() + suffix, error);
    }
    return target;
}

}  // namespace

struct KeyValueStore::Statements {
    Statement select, upsert, has, remove, removeAll;
};

KeyValueStore::KeyValueStore() { OpenInMemory(); }

KeyValueStore::~KeyValueStore() { Close(); }

void KeyValueStore::Close() {
    m_statements.reset();
    if (m_db != nullptr) sqlite3_close(m_db);
    m_db = nullptr;
    m_filePath.clear();
}

bool KeyValueStore::Prepare() {
    if (sqlite3_exec(m_db, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    auto statements = std::make_unique<Statements>();
    statements->select = PrepareStatement(m_db, "SELECT type, value FROM prefs WHERE key = ?1");
    statements->upsert = PrepareStatement(m_db,
        "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    statements->has = PrepareStatement(m_db, "SELECT 1 FROM prefs WHERE key = ?1");
    statements->remove = PrepareStatement(m_db, "DELETE FROM prefs WHERE key = ?1");
    statements->removeAll = PrepareStatement(m_db, "DELETE FROM prefs");
    if (!statements->select || !statements->upsert || !statements->has || !statements->remove ||
        !statements->removeAll) {
        return false;
    }
    m_statements = std::move(statements);
    return true;
}

void KeyValueStore::OpenInMemory() {
    Close();
    if (sqlite3_open(":memory:", &m_db) != SQLITE_OK || !Prepare()) {
        Log::Error(std::string("The in-memory settings store cannot be created: ") +
                   sqlite3_errmsg(m_db) + "; settings will not be kept");
        Close();
    }
}

KeyValueStore::OpenResult KeyValueStore::TryOpen(const std::filesystem::path& file, std::string& reason) {
    Close();
    auto fail = [&](OpenResult result) {
        reason = m_db != nullptr ? sqlite3_errmsg(m_db) : "out of memory";
        Close();
        return result;
    };
    if (sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        return fail(OpenResult::Unusable);
    }
    if (sqlite3_db_readonly(m_db, "main") == 1) {
        Close();
        reason = "the file is read-only";
        return OpenResult::Unusable;
    }
    sqlite3_busy_timeout(m_db, 2000);
    // Until the file is known to be sound, closing must not checkpoint and delete its WAL: a damaged
    // database is moved aside with its WAL as found.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    int rc = SQLITE_OK;
    const std::optional<std::string> integrity = QueryText(m_db, "PRAGMA integrity_check", &rc);
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) return fail(OpenResult::Damaged);
    if (rc != SQLITE_OK) return fail(OpenResult::Unusable);
    if (integrity != "ok") {
        Close();
        reason = "integrity check: " + integrity.value_or("no answer");
        return OpenResult::Damaged;
    }
    if (HasForeignPrefsTable(m_db)) {
        Close();
        reason = "its prefs table has other columns";
        return OpenResult::Damaged;
    }
    if (QueryText(m_db, "PRAGMA journal_mode=WAL") != "wal" ||
        sqlite3_exec(m_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        !Prepare()) {
        return fail(OpenResult::Unusable);
    }
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    m_filePath = file;
    return OpenResult::Ready;
}

bool KeyValueStore::OpenFile(const std::filesystem::path& file) {
    std::string reason;
    OpenResult result = TryOpen(file, reason);
    if (result == OpenResult::Damaged) {
        const std::filesystem::path moved = MoveAside(file);
        if (moved.empty()) return false;
        Log::Error("Saved data file '" + file.string() + "' is damaged (" + reason + "); moved it to '" +
                   moved.string() + "' and started a fresh store");
        result = TryOpen(file, reason);
    }
    if (result == OpenResult::Ready) return true;
    Log::Error("Saved data file '" + file.string() + "' cannot be opened (" + reason +
               "); keeping settings in memory for this run");
    return false;
}

bool KeyValueStore::Open(const std::filesystem::path& dataDir) {
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        Log::Error("Saved data folder '" + dataDir.string() + "' cannot be created (" + error.message() +
                   "); keeping settings in memory for this run");
    } else if (OpenFile(dataDir / kFileName)) {
        return true;
    }
    OpenInMemory();
    return false;
}

template <typename Bind>
void KeyValueStore::Write(const std::string& key, ValueType type, Bind bindValue) {
    if (!m_statements) return;
    StatementUse use(m_statements->upsert.get(), key);
    sqlite3_bind_text(use.Get(), 2, TypeName(static_cast<int>(type)), -1, SQLITE_STATIC);
    bindValue(use.Get(), 3);
    if (sqlite3_step(use.Get()) != SQLITE_DONE) {
        Log::Error("Saved key '" + key + "' could not be written: " + sqlite3_errmsg(m_db));
    }
}

template <typename T, typename ReadValue>
T KeyValueStore::Read(const std::string& key, ValueType type, T defaultValue, ReadValue readValue) const {
    if (!m_statements) return defaultValue;
    StatementUse use(m_statements->select.get(), key);
    if (sqlite3_step(use.Get()) != SQLITE_ROW) return defaultValue;
    const std::optional<int> stored = ParseTypeName(ColumnText(use.Get(), 0));
    const char* wanted = TypeName(static_cast<int>(type));
    if (stored != static_cast<int>(type)) {
        Log::Warning("Saved key '" + key + "' holds " +
                     (stored ? std::string("a ") + TypeName(*stored) : std::string("an unknown type")) +
                     ", not " + (type == ValueType::Int ? "an " : "a ") + wanted + "; using the default");
        return defaultValue;
    }
    std::optional<T> value = readValue(use.Get(), 1);
    if (!value) {
        Log::Warning("Saved key '" + key + "' has a value that is not a valid " + wanted +
                     "; using the default");
        return defaultValue;
    }
    return *value;
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    return Read(key, ValueType::Int, defaultValue, [](sqlite3_stmt* row, int column) -> std::optional<int> {
        if (sqlite3_column_type(row, column) != SQLITE_INTEGER) return std::nullopt;
        const sqlite3_int64 value = sqlite3_column_int64(row, column);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(value);
    });
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
    return Read(key, ValueType::Float, defaultValue, [](sqlite3_stmt* row, int column) -> std::optional<float> {
        switch (sqlite3_column_type(row, column)) {
            case SQLITE_NULL:  // SQLite stores a NaN as NULL
                return std::numeric_limits<float>::quiet_NaN();
            case SQLITE_INTEGER:
            case SQLITE_FLOAT: {
                const double value = sqlite3_column_double(row, column);
                if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
                return static_cast<float>(value);
            }
            default:
                return std::nullopt;
        }
    });
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Read(key, ValueType::String, defaultValue,
                [](sqlite3_stmt* row, int column) -> std::optional<std::string> {
        if (sqlite3_column_type(row, column) != SQLITE_TEXT) return std::nullopt;
        return ColumnText(row, column);
    });
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    Write(key, ValueType::Int, [value](sqlite3_stmt* row, int column) { sqlite3_bind_int(row, column, value); });
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
    // float -> double is exact, and so is the way back: the 32-bit value survives the REAL column.
    Write(key, ValueType::Float, [value](sqlite3_stmt* row, int column) {
        sqlite3_bind_double(row, column, static_cast<double>(value));
    });
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    Write(key, ValueType::String, [&value](sqlite3_stmt* row, int column) {
        sqlite3_bind_text(row, column, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

bool KeyValueStore::HasKey(const std::string& key) const {
    if (!m_statements) return false;
    StatementUse use(m_statements->has.get(), key);
    return sqlite3_step(use.Get()) == SQLITE_ROW;
}

void KeyValueStore::DeleteKey(const std::string& key) {
    if (!m_statements) return;
    StatementUse use(m_statements->remove.get(), key);
    if (sqlite3_step(use.Get()) != SQLITE_DONE) {
        Log::Error("Saved key '" + key + "' could not be deleted: " + sqlite3_errmsg(m_db));
    }
}

void KeyValueStore::DeleteAll() {
    if (!m_statements) return;
    StatementUse use(m_statements->removeAll.get());
    if (sqlite3_step(use.Get()) != SQLITE_DONE) {
        Log::Error(std::string("Saved data could not be deleted: ") + sqlite3_errmsg(m_db));
    }
}

namespace {

std::unique_ptr<KeyValueStore>& CurrentStore() {
    static std::unique_ptr<KeyValueStore> store = std::make_unique<KeyValueStore>();
    return store;
}

}  // namespace

KeyValueStore& Store() { return *CurrentStore(); }

void SetStore(std::unique_ptr<KeyValueStore> store) {
    CurrentStore() = store ? std::move(store) : std::make_unique<KeyValueStore>();
}

bool OpenStore(const std::filesystem::path& dataDir) {
    auto store = std::make_unique<KeyValueStore>();
    const bool persistent = store->Open(dataDir);
    SetStore(std::move(store));
    return persistent;
}

std::filesystem::path DefaultDataDir() {
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "tromble";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "tromble";
}

}  // namespace engine
