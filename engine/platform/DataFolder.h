#pragma once
/// Files the game writes on its own (screenshots) go only inside the app's data folder
/// (Application::PersistentDataPath). A name from content or a setting is resolved here: an
/// absolute path, a ".." step or anything else that would leave the folder is refused.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class DataFolder {
public:
    /// The path of `relativeName` inside the data folder, or none (with a warning line) when
    /// the name is empty, absolute, climbs out with "..", or no data folder is set.
    static std::optional<std::filesystem::path> FilePath(const std::string& relativeName);
};

}  // namespace engine
