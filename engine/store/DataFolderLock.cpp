/*
 * Takes a non-blocking flock on the folder and shares it within the process through a map of weak
 * pointers, which find a held lock without keeping it alive.
 */
#include "engine/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <map>

namespace engine {
namespace {

std::map<std::filesystem::path, std::weak_ptr<DataFolderLock>>& HeldLocks() {
    static std::map<std::filesystem::path, std::weak_ptr<DataFolderLock>> locks;
    return locks;
}

}  // namespace

DataFolderLock::DataFolderLock(int descriptor, std::filesystem::path folder)
    : m_descriptor(descriptor), m_folder(std::move(folder)) {}

DataFolderLock::~DataFolderLock() {
    HeldLocks().erase(m_folder);
    close(m_descriptor);  // closing the descriptor releases the flock
}

std::shared_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder) {
    std::error_code error;
    // Two spellings of one folder should give one key: a second open and flock in this process
    // would conflict with the first, as if another game held it.
    const std::filesystem::path key = std::filesystem::weakly_canonical(folder, error);
    if (std::shared_ptr<DataFolderLock> held = HeldLocks()[key].lock()) return held;
    const int descriptor = open(key.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor);
        return nullptr;
    }
    // The constructor is private, so std::make_shared cannot be used.
    std::shared_ptr<DataFolderLock> lock(new DataFolderLock(descriptor, key));
    HeldLocks()[key] = lock;
    return lock;
}

}  // namespace engine
