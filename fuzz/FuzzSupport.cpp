/*
 * Shared helpers for the fuzz targets: a scratch folder made on first use, and a JSON parse that
 * prints no errors.
 */
#include <unistd.h>

#include <filesystem>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzTarget.h"

namespace tromble::fuzz {

std::string ScratchFolder() {
    static const std::string folder = [] {
        // Memory-backed where there is one: the store syncs every commit.
        const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm"
                                                                               : std::filesystem::temp_directory_path();
        // The process id keeps targets running side by side out of each other's files.
        const std::filesystem::path path = base / ("tromble-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return folder;
}

nlohmann::json ParseJsonQuietly(const std::uint8_t* data, std::size_t size) {
    // Stays off after the call, for the whole process.
    engine::Log::SetPrintToStderr(false);
    return engine::SceneLoader::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
}

}  // namespace tromble::fuzz
