#include "engine/content/FolderListing.h"

#include <dirent.h>
#include <sys/stat.h>

namespace engine {
namespace {

/// A listed entry's type comes with the listing on most file systems; links and file systems
/// that leave it unknown are asked with a stat that follows the link.
bool IsRegularFile(const std::string& folder, const dirent& entry) {
    if (entry.d_type == DT_REG) return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
    struct stat info {};
    return stat((folder + "/" + entry.d_name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

bool FolderListing::Holds(const std::string& folder, const std::string& fileName) {
    return Listing(folder).contains(fileName);
}

const std::unordered_set<std::string>& FolderListing::Listing(const std::string& folder) {
    auto [entry, added] = m_folders.try_emplace(folder);
    if (!added) return entry->second;
    DIR* directory = opendir(folder.c_str());
    if (!directory) return entry->second;
    while (const dirent* file = readdir(directory))
        if (IsRegularFile(folder, *file)) entry->second.emplace(file->d_name);
    closedir(directory);
    return entry->second;
}

}  // namespace engine
