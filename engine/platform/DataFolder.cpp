/*
 * Resolves a file name against the persistent data folder by its text alone, without looking at
 * the file system, and answers nullopt with a warning for a name it refuses.
 */
#include "engine/platform/DataFolder.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

std::optional<std::filesystem::path> DataFolder::FilePath(const std::string& relativeName) {
    const std::string& folder = Application::PersistentDataPath();
    if (folder.empty()) {
        Log::Warning("No data folder is set: the file '" + relativeName + "' is not written");
        return std::nullopt;
    }
    const std::filesystem::path name(relativeName);
    bool climbs = false;
    // Normalising first lets "a/../b" pass as "b", while "a/../../b" keeps a leading ".." and is
    // refused.
    for (const auto& part : name.lexically_normal()) climbs = climbs || part == "..";
    if (relativeName.empty() || name.has_root_path() || climbs || name.filename().empty()) {
        Log::Warning("Refused the file name '" + relativeName + "': files are written only inside the data folder");
        return std::nullopt;
    }
    return (std::filesystem::path(folder) / name).lexically_normal();
}

}  // namespace engine
