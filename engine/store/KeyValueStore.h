#pragma once
/// Persistent key-value store: 32-bit integers, 32-bit floats and UTF-8 strings under string keys,
/// kept in a SQLite file `prefs.db` with one table
/// `prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)`, `type` being "int", "float" or
/// "string" and `value` holding the natural SQLite type (INTEGER, REAL, TEXT). Tools read the file
/// with the `sqlite3` command, so the layout is an external interface.
///
/// Rules:
/// - Every row is read into memory when the file opens; reads are served from memory and see
///   every write at once, committed or not.
/// - Writes are gathered in memory and handed to a writer thread by CommitChanges(), which the
///   game calls at the end of every frame: a frame's writes are one transaction (WAL journal,
///   synchronous=FULL), committed while the next frame runs, and the frame never waits for the
///   disk. Flush() hands over and waits until the commit is done; closing the store flushes. A
///   kill loses at most the writes of the last frame or two, never a committed one, and never
///   part of a frame's writes.
/// - A write that the file refuses (read-only or full disk) stays pending in memory and is tried
///   again, with every other pending change, at the next hand-over; meanwhile Saving() is false,
///   so the game can tell the player that progress is not being saved.
/// - A float is stored as the REAL (double) of its exact value, so the same 32-bit value reads
///   back, negative zero and infinities included; a NaN is stored as NULL and reads back as NaN.
/// - Reading a key stored under another type, or a row a tool wrote with a value that does not fit
///   its type, logs a warning and returns the default; the row itself is kept.
/// - A damaged file (not SQLite, or failing the integrity check) is renamed
///   `prefs.db.damaged-<UTC time>` (with its -wal and -shm files); every row that can still be
///   read from it is copied into a fresh store; an error line says how many.
/// - Another program's SQLite file (see StoreFile) is never written: it is left alone and the
///   store keeps the run's progress in memory.
/// - One process at a time uses a data folder: a second one is refused (LockedElsewhere()).
/// - When the folder or the file cannot be used, an error is logged and the store keeps working in
///   memory for the rest of the run. No operation ever throws or crashes.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/StoreFile.h"

namespace engine {

class KeyValueStore {
public:
    /// An empty store in memory (nothing persists) until Open() is called.
    KeyValueStore();
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// Opens `dataDir`/prefs.db, creating the folder (recursively) and the file when missing, and
    /// reads every row into memory. Returns true when changes are written to the file; false when
    /// the store works in memory only (logged: folder or file unusable, another program's file,
    /// the folder used by another running game) or the file can only be read (read-only disk; its
    /// saved progress is still read, and writing is retried). A damaged file is moved aside and
    /// replaced by a fresh one holding its readable rows (still returns true).
    bool Open(const std::filesystem::path& dataDir);
    /// True while values are written to a file (false for an in-memory store).
    bool IsPersistent() const { return m_file != nullptr && m_writable; }
    /// The database file in use (also when it can only be read); empty for an in-memory store.
    std::filesystem::path FilePath() const { return m_file ? m_file->Path() : std::filesystem::path(); }
    /// False when Open() was asked for a file and the changes of this run are not (all) in it:
    /// the file could not be used, or its last write failed (as known at the last hand-over).
    /// Always true for a store that was never opened on a folder.
    bool Saving() const { return !m_wantsFile || (m_file && !m_failing); }
    /// True when Open() failed because another running game holds the data folder.
    bool LockedElsewhere() const { return m_lockedElsewhere; }
    /// How many rows were copied from a damaged file into the fresh store when it was opened.
    std::size_t SalvagedRows() const { return m_salvagedRows; }

    /// The integer under `key`, or `defaultValue` when the key is missing or holds another type.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    /// The float under `key`, or `defaultValue` when the key is missing or holds another type.
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    /// The string under `key`, or `defaultValue` when the key is missing or holds another type.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    /// Store `value` under `key` (replacing any value of any type), committed at the next
    /// hand-over.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    /// True when `key` holds a value of any type.
    bool HasKey(const std::string& key) const;
    /// True when no key holds a value.
    bool IsEmpty() const { return m_rows.empty(); }
    /// Removes `key`; nothing happens when it is missing.
    void DeleteKey(const std::string& key);
    /// Removes every key.
    void DeleteAll();

    /// Hands the writes made since the last call to the writer thread and returns at once; logs
    /// what the writer met since (a refused write, or writing working again). Called at the end
    /// of every frame. Nothing happens for an in-memory store.
    void CommitChanges();
    /// Like CommitChanges(), then waits until the writer has tried to commit them.
    void Flush();

private:
    bool OpenFile(const std::filesystem::path& path);
    void AdoptDamagedRows(const std::filesystem::path& moved);
    void Change(const std::string& key, std::optional<StoreRow> row);
    void StartWriter();
    void ReportWriterOutcome();
    const StoreRow* Row(const std::string& key, const char* wanted) const;

    StoreRows m_rows;
    StoreChanges m_pending;
    std::unique_ptr<StoreFile> m_file;
    std::unique_ptr<class StoreWriter> m_writer;  // after m_file: it ends first
    std::shared_ptr<class DataFolderLock> m_lock;
    bool m_wantsFile = false;
    bool m_lockedElsewhere = false;
    bool m_reportedFailure = false;
    bool m_failing = false;   // the writer's last try failed
    bool m_writable = false;  // the file is open for writing
    std::uint64_t m_writerTries = 0;
    std::size_t m_salvagedRows = 0;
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
