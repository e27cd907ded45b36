#pragma once
/// An exclusive lock on a data folder for as long as the game runs, so that a second game on the
/// same folder is refused instead of the two overwriting each other's progress. It is an advisory
/// lock on the folder itself (flock), so the kernel drops it when the process ends, even by
/// SIGKILL: a crash never leaves a stale lock. Stores of one process on one folder share the lock.
#include <filesystem>
#include <memory>

namespace engine {

class DataFolderLock {
public:
    /// The lock on `folder` (shared with this process's other holders), or null when another
    /// process holds it or the folder cannot be opened.
    static std::shared_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    DataFolderLock(int descriptor, std::filesystem::path folder);

    int m_descriptor;
    std::filesystem::path m_folder;
};

}  // namespace engine
