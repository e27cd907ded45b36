/*
 * Keeps saved values in memory and passes changes on to a file. Getters read m_rows; a change
 * updates m_rows at once and waits in m_pending until CommitChanges or Flush hands the batch to
 * the StoreWriter, and only Flush waits for it to be written. Open takes the folder lock, reads
 * the file and starts the writer; without a writer the store still works in memory. The functions
 * at the end hold the process's current store.
 */
#include "engine/store/KeyValueStore.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/DataFolderLock.h"
#include "engine/store/StoreWriter.h"

namespace engine {
namespace {

const char* const kFileName = "prefs.db";
const char* const kInMemory = "; keeping settings in memory for this run";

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
    // The stamp counts whole seconds, so a second damaged file within the same second gets -2, the
    // next -3.
    for (int n = 2; fs::exists(target); ++n) target = base + "-" + std::to_string(n);
    std::error_code error;
    fs::rename(file, target, error);
    if (error) {
        Log::Error("Saved data file '" + file.string() + "' is damaged and cannot be moved aside (" + error.message() +
                   ")" + kInMemory);
        return {};
    }
    // SQLite finds these files by the database's name, so they take the new name too: the moved
    // database keeps its logged changes, and a fresh one at the old path does not meet a foreign
    // log.
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path companion = file.string() + suffix;
        if (fs::exists(companion)) fs::rename(companion, target.string() + suffix, error);
    }
    return target;
}

std::string Article(const std::string& type) { return (type == "int" ? "an " : "a ") + type; }

}  // namespace

KeyValueStore::KeyValueStore() = default;

KeyValueStore::~KeyValueStore() { Flush(); }

bool KeyValueStore::Open(const std::filesystem::path& dataDir) {
    Flush();  // the writes meant for the file in use so far
    // The writer was built on *m_file, so it must go before the file does.
    m_writer.reset();
    m_file.reset();
    m_rows.clear();
    m_pending = {};
    m_failing = false;
    m_writable = false;
    m_reportedFailure = false;
    m_writerTries = 0;
    m_wantsFile = true;
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    // An error does not matter when the folder is there anyway.
    if (error && !std::filesystem::is_directory(dataDir)) {
        Log::Error("Saved data folder '" + dataDir.string() + "' cannot be created (" + error.message() + ")" +
                   kInMemory);
        return false;
    }
    // Taken before the file is touched, because OpenFile may rename a damaged database that
    // another game could be using.
    m_lock = DataFolderLock::Acquire(dataDir);
    if (!m_lock) {
        m_lockedElsewhere = true;
        Log::Error("Saved data folder '" + dataDir.string() +
                   "' is in use by another running game; close it first (only one game at a time may use a "
                   "data folder)");
        return false;
    }
    const bool writable = OpenFile(dataDir / kFileName);
    // Depends on m_file, not on the result: a read-only file gets a writer as well, and a later
    // outcome from it can turn m_writable on.
    if (m_file) StartWriter();
    return writable;
}

void KeyValueStore::StartWriter() {
    m_writable = !m_file->IsReadOnly();
    m_writer = std::make_unique<StoreWriter>(*m_file);
    Flush();  // the rows salvaged from a damaged file
}

bool KeyValueStore::OpenFile(const std::filesystem::path& path) {
    std::string reason;
    StoreFile::Outcome outcome = StoreFile::Open(path, m_file, reason);
    if (outcome == StoreFile::Outcome::Damaged) {
        const std::filesystem::path moved = MoveAside(path);
        if (moved.empty()) return false;
        // Tried once more on the now free path. Any outcome but Writable goes on to the switch
        // below and is reported there.
        outcome = StoreFile::Open(path, m_file, reason);
        if (outcome == StoreFile::Outcome::Writable) {
            AdoptDamagedRows(moved);
            Log::Error("Saved data file '" + path.string() + "' is damaged (" + reason + "); moved it to '" +
                       moved.string() + "' and started a fresh store with the " + std::to_string(m_salvagedRows) +
                       " saved values that could still be read");
            return true;
        }
    }
    switch (outcome) {
        case StoreFile::Outcome::Writable:
        case StoreFile::Outcome::ReadOnly: {
            std::string readError;
            // A failed read is not fatal: the rows read before the error stay in m_rows and are
            // used.
            if (!m_file->ReadAll(m_rows, readError)) {
                Log::Error("Saved data file '" + path.string() + "' could not be read to its end (" + readError +
                           "); keeping the " + std::to_string(m_rows.size()) + " values read");
            }
            if (outcome == StoreFile::Outcome::Writable) return true;
            Log::Error("Saved data file '" + path.string() + "' cannot be written (" + reason +
                       "); its progress is read and play goes on, but new progress is kept in memory until the "
                       "file can be written");
            return false;
        }
        case StoreFile::Outcome::Foreign:
            Log::Error("Saved data file '" + path.string() + "' is left untouched: " + reason + kInMemory);
            return false;
        default:
            Log::Error("Saved data file '" + path.string() + "' cannot be opened (" + reason + ")" + kInMemory);
            return false;
    }
}

// Salvaged rows go through Change, so they can be read at once and are also pending. No writer
// exists yet; the Flush in StartWriter puts them into the fresh file.
void KeyValueStore::AdoptDamagedRows(const std::filesystem::path& moved) {
    StoreRows salvaged = StoreFile::Salvage(moved);
    m_salvagedRows = salvaged.size();
    for (auto& [key, row] : salvaged) Change(key, std::move(row));
}

// An empty `row` means deletion, and it is queued like a value so that the file loses the key too.
// m_pending keeps one entry per key: setting a key three times before a commit leaves only the
// last value to write.
void KeyValueStore::Change(const std::string& key, std::optional<StoreRow> row) {
    if (row) {
        // Copied here because the row is moved into m_pending below.
        m_rows[key] = *row;
    } else {
        m_rows.erase(key);
    }
    m_pending.rows[key] = std::move(row);
}

// Does not wait, so the outcome reported here may belong to an earlier batch. Without a writer the
// changes simply stay in m_pending.
void KeyValueStore::CommitChanges() {
    if (!m_writer) return;
    if (!m_pending.Empty()) m_writer->Submit(std::move(m_pending));
    // A moved-from batch has no guaranteed content, so it is reset before new changes are added.
    m_pending = {};
    ReportWriterOutcome();
}

void KeyValueStore::Flush() {
    if (!m_writer) return;
    if (!m_pending.Empty()) m_writer->Submit(std::move(m_pending));
    m_pending = {};
    // Waits even when nothing was pending, since an earlier CommitChanges may still be in
    // progress.
    m_writer->Wait();
    ReportWriterOutcome();
}

void KeyValueStore::ReportWriterOutcome() {
    const StoreWriter::Outcome outcome = m_writer->LastOutcome();
    // An unchanged count of tries means nothing new has happened since the last report. Two failed
    // tries and then a good one give one error and one "written again" message.
    if (outcome.tries == m_writerTries) return;
    m_writerTries = outcome.tries;
    m_failing = outcome.failing;
    m_writable = outcome.writable;
    if (!outcome.failing) {
        if (m_reportedFailure) Log::Info("Saved data file '" + m_file->Path().string() + "' is written again");
        m_reportedFailure = false;
        return;
    }
    // Logged once per failing spell, not at every write; the changes are tried again next time.
    if (!m_reportedFailure) {
        Log::Error("Progress could not be saved to '" + m_file->Path().string() + "' (" + outcome.error +
                   "); it is kept in memory and saving is tried again at the next change");
    }
    m_reportedFailure = true;
}

// Finds a row only if its stored type is exactly `wanted`: an int is not read as a float. An
// absent key gives null quietly, while another type also logs a warning. The pointer leads into
// m_rows, so use it before the store changes.
const StoreRow* KeyValueStore::Row(const std::string& key, const char* wanted) const {
    auto it = m_rows.find(key);
    if (it == m_rows.end()) return nullptr;
    const std::string& stored = it->second.type;
    if (stored != wanted) {
        const bool known = stored == "int" || stored == "float" || stored == "string";
        Log::Warning("Saved key '" + key + "' holds " + (known ? Article(stored) : std::string("an unknown type")) +
                     ", not " + Article(wanted) + "; using the default");
        return nullptr;
    }
    return &it->second;
}

namespace {

std::optional<int> IntOf(const StoreRow& row) {
    if (row.kind != StoreRow::Kind::Integer) return std::nullopt;
    // The column holds 64 bits: 3000000000 is refused here instead of being cut to a different
    // int.
    if (row.integer < std::numeric_limits<int>::min() || row.integer > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(row.integer);
}

std::optional<float> FloatOf(const StoreRow& row) {
    switch (row.kind) {
        case StoreRow::Kind::Null:  // SQLite stores a NaN as NULL
            return std::numeric_limits<float>::quiet_NaN();
        case StoreRow::Kind::Integer:
            return static_cast<float>(row.integer);
        case StoreRow::Kind::Real:
            // A finite 1e39 does not fit a float and is refused, while an infinity passes because
            // a float can hold it.
            if (std::isfinite(row.real) && std::fabs(row.real) > FLT_MAX) return std::nullopt;
            return static_cast<float>(row.real);
        default:
            return std::nullopt;
    }
}

template <typename T>
T ValueOr(const std::string& key, const char* wanted, const std::optional<T>& value, T defaultValue) {
    if (value) return *value;
    Log::Warning("Saved key '" + key + "' has a value that is not a valid " + wanted + "; using the default");
    return defaultValue;
}

}  // namespace

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    const StoreRow* row = Row(key, "int");
    return row ? ValueOr(key, "int", IntOf(*row), defaultValue) : defaultValue;
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
    const StoreRow* row = Row(key, "float");
    return row ? ValueOr(key, "float", FloatOf(*row), defaultValue) : defaultValue;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const StoreRow* row = Row(key, "string");
    if (!row) return defaultValue;
    // The type name and the kind of the stored value are separate, so a row marked "string" still
    // has to hold text.
    const std::optional<std::string> text = row->kind == StoreRow::Kind::Text ? std::optional<std::string>(row->bytes)
                                                                              : std::nullopt;
    return ValueOr(key, "string", text, defaultValue);
}

// float -> double is exact, and so is the way back: the 32-bit value survives the REAL column.
void KeyValueStore::SetInt(const std::string& key, int value) { Change(key, StoreRow::Int(value)); }
void KeyValueStore::SetFloat(const std::string& key, float value) { Change(key, StoreRow::Float(value)); }
void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    Change(key, StoreRow::String(value));
}

bool KeyValueStore::HasKey(const std::string& key) const { return m_rows.count(key) != 0; }

void KeyValueStore::DeleteKey(const std::string& key) {
    // Deleting an absent key queues nothing, which spares a write.
    if (m_rows.count(key) != 0) Change(key, std::nullopt);
}

void KeyValueStore::DeleteAll() {
    m_rows.clear();
    // Changes queued earlier are dropped, as the clearing would undo them anyway. Values set
    // afterwards join the same batch beside clearAll.
    m_pending = {};
    m_pending.clearAll = true;
}

namespace {

// Created at first use, so Store() works before OpenStore, with a store that lives in memory only.
std::unique_ptr<KeyValueStore>& CurrentStore() {
    static std::unique_ptr<KeyValueStore> store = std::make_unique<KeyValueStore>();
    return store;
}

}  // namespace

KeyValueStore& Store() { return *CurrentStore(); }

void SetStore(std::unique_ptr<KeyValueStore> store) {
    // Null gives a new memory-only store, so Store() has one to return. The assignment destroys
    // the old store, which flushes it and ends the references Store() gave out earlier.
    CurrentStore() = store ? std::move(store) : std::make_unique<KeyValueStore>();
}

bool OpenStore(const std::filesystem::path& dataDir) {
    auto store = std::make_unique<KeyValueStore>();
    const bool persistent = store->Open(dataDir);
    // Installed even when Open failed, so that play goes on in memory; the result only tells
    // whether progress reaches the file.
    SetStore(std::move(store));
    return persistent;
}

std::filesystem::path DefaultDataDir() {
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "tromble";
    const char* home = std::getenv("HOME");
    // Without HOME the folder lies under the current directory.
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "tromble";
}

}  // namespace engine
