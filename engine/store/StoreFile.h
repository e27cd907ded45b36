#pragma once
/// The SQLite file behind the key-value store: opening and checking it, reading every row, writing
/// a batch of changes as one transaction, and salvaging the rows of a damaged file.
///
/// A file is ours when it carries our application id, or (files written before the id existed)
/// when its only table is `prefs` with our three columns, or when it is empty. Any other SQLite
/// file is foreign and is never written: not even the id or the journal mode is changed.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/store/StoreRow.h"

struct sqlite3;

namespace engine {

/// The changes not yet in the file: a cleared table first, then each key's row (none: deleted).
struct StoreChanges {
    bool clearAll = false;
    std::map<std::string, std::optional<StoreRow>> rows;

    bool Empty() const { return !clearAll && rows.empty(); }
    /// Adds changes made after these: a later clear replaces them all, a later row its key's.
    void Merge(StoreChanges&& later) {
        if (later.clearAll) {
            *this = std::move(later);
            return;
        }
        for (auto& [key, row] : later.rows) rows[key] = std::move(row);
    }
};

class StoreFile {
public:
    /// Our SQLite application id ("TRMB"), written into every file the store creates.
    static constexpr int kApplicationId = 0x54524D42;

    enum class Outcome {
        Writable,  // ours, sound, open for writing
        ReadOnly,  // ours and sound, but the file or its disk cannot be written
        Damaged,   // not SQLite at all, or ours and failing the integrity check
        Foreign,   // another program's SQLite file
        Unusable,  // cannot be opened at all (a folder in its place, no permission to read)
    };

    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    /// Opens and checks `path` (created when missing). `file` is set for Writable and ReadOnly;
    /// `reason` says what is wrong otherwise.
    static Outcome Open(const std::filesystem::path& path, std::unique_ptr<StoreFile>& file, std::string& reason);
    /// Every row that can be read from a damaged file (the rows before and after a bad page);
    /// the file is only read.
    static StoreRows Salvage(const std::filesystem::path& path);

    /// Reads every row. False (and `error` set) when the table cannot be read to its end.
    bool ReadAll(StoreRows& rows, std::string& error) const;
    /// Writes `changes` as one committed transaction; on failure nothing is written.
    bool Commit(const StoreChanges& changes, std::string& error);
    /// True when the connection was opened read-only.
    bool IsReadOnly() const { return m_readOnly; }
    /// Tries to reopen a read-only file for writing (the disk may have become writable).
    bool ReopenWritable();
    const std::filesystem::path& Path() const { return m_path; }

private:
    StoreFile(sqlite3* db, std::filesystem::path path, bool readOnly);

    struct CommitStatements;

    sqlite3* m_db;
    std::filesystem::path m_path;
    bool m_readOnly;
    std::unique_ptr<CommitStatements> m_statements;  // prepared at the first commit
};

}  // namespace engine
