#pragma once
/// Persistent key-value store: 32-bit integers, 32-bit floats and UTF-8 strings under string keys,
/// kept in a SQLite file `prefs.db` with one table
/// `prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)`, `type` being "int", "float" or
/// "string" and `value` holding the natural SQLite type (INTEGER, REAL, TEXT). Tools read the file
/// with the `sqlite3` command, so the layout is an external interface.
///
/// Rules:
/// - Every write is its own committed transaction (WAL journal, synchronous=FULL): a crash right
///   after a Set loses nothing. There is no Save/Flush.
/// - A float is stored as the REAL (double) of its exact value, so the same 32-bit value reads
///   back, negative zero and infinities included; a NaN is stored as NULL and reads back as NaN.
/// - Reading a key stored under another type, or a row a tool wrote with a value that does not fit
///   its type, logs a warning and returns the default.
/// - A damaged file (not SQLite, failing the integrity check, or a `prefs` table of another shape)
///   is renamed `prefs.db.damaged-<UTC time>` (with its -wal and -shm files) and a fresh store is
///   started; an error line says so.
/// - When the folder or the file cannot be used, an error is logged and the store keeps working in
///   memory for the rest of the run. No operation ever throws or crashes.
#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;

namespace engine {

class KeyValueStore {
public:
    /// An empty store in memory (nothing persists) until Open() is called.
    KeyValueStore();
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// Opens `dataDir`/prefs.db, creating the folder (recursively) and the file when missing.
    /// Returns true when the file is in use; false when the store fell back to memory (logged).
    /// A damaged file is moved aside and replaced by a fresh one (still returns true).
    bool Open(const std::filesystem::path& dataDir);
    /// True while values are written to a file (false for an in-memory store).
    bool IsPersistent() const { return !m_filePath.empty(); }
    /// The database file in use; empty for an in-memory store.
    const std::filesystem::path& FilePath() const { return m_filePath; }

    /// The integer under `key`, or `defaultValue` when the key is missing or holds another type.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    /// The float under `key`, or `defaultValue` when the key is missing or holds another type.
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    /// The string under `key`, or `defaultValue` when the key is missing or holds another type.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    /// Store `value` under `key` (replacing any value of any type), committed at once.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    /// True when `key` holds a value of any type.
    bool HasKey(const std::string& key) const;
    /// Removes `key`; nothing happens when it is missing.
    void DeleteKey(const std::string& key);
    /// Removes every key.
    void DeleteAll();

private:
    struct Statements;
    enum class ValueType { Int, Float, String };
    enum class OpenResult { Ready, Damaged, Unusable };

    OpenResult TryOpen(const std::filesystem::path& file, std::string& reason);
    bool OpenFile(const std::filesystem::path& file);
    void OpenInMemory();
    bool Prepare();
    void Close();
    template <typename Bind>
    void Write(const std::string& key, ValueType type, Bind bindValue);
    template <typename T, typename ReadValue>
    T Read(const std::string& key, ValueType type, T defaultValue, ReadValue readValue) const;

    sqlite3* m_db = nullptr;
    std::unique_ptr<Statements> m_statements;
    std::filesystem::path m_filePath;
};

/// The store the game reads and writes. Until OpenStore() or SetStore() is called it is an
/// in-memory store, so code and tests that never open a file still work.
KeyValueStore& Store();
/// Replaces the process-wide store (null gives a fresh in-memory one).
void SetStore(std::unique_ptr<KeyValueStore> store);
/// Opens `dataDir`/prefs.db as the process-wide store; same result as KeyValueStore::Open().
bool OpenStore(const std::filesystem::path& dataDir);
/// The user's data folder: `$XDG_DATA_HOME/tromble`, else `~/.local/share/tromble`.
std::filesystem::path DefaultDataDir();

}  // namespace engine
