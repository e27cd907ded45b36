/*
 * Keeps the run's settings in one function-local static, built on first use, which the getters and
 * setters read and write. Quit only raises a flag, which stays up until ClearQuitRequest lowers
 * it. The data folder is settled late: a path set beforehand is used as given, otherwise the first
 * read makes the default folder and remembers its path.
 */
#include "engine/core/Application.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace engine {
namespace {
struct ApplicationState {
    int targetFrameRate = 60;
    bool quitRequested = false;
    bool development = false;
    bool headless = true;
    /// None until set or first asked for; then the default is made.
    std::optional<std::string> persistentDataPath;
};

/// An absolute path from the environment variable `name`, or none (XDG ignores relative ones).
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An empty value fails this test too, since its first character is the terminator, so the
    // caller moves on to its next choice.
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return std::filesystem::path(value);
}
ApplicationState& State() {
    static ApplicationState state;
    return state;
}
}  // namespace

int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
void Application::Quit() { State().quitRequested = true; }
bool Application::QuitRequested() { return State().quitRequested; }
void Application::ClearQuitRequest() { State().quitRequested = false; }
const std::string& Application::PersistentDataPath() {
    std::optional<std::string>& path = State().persistentDataPath;
    // An empty string that was set still counts as set. The reference returned is to the stored
    // string, so a later SetPersistentDataPath changes what its holder reads.
    if (!path) path = DefaultPersistentDataPath();
    return *path;
}

std::string Application::DefaultPersistentDataPath() {
    namespace fs = std::filesystem;
    fs::path folder;
    // XDG_CACHE_HOME=/data/c gives /data/c/tromble. The user id in the last choice keeps users of
    // a shared temporary folder apart.
    if (const auto cache = AbsoluteFromEnvironment("XDG_CACHE_HOME")) folder = *cache / "tromble";
    else if (const auto home = AbsoluteFromEnvironment("HOME")) folder = *home / ".cache" / "tromble";
    else folder = fs::temp_directory_path() / ("tromble-" + std::to_string(::getuid()));
    std::error_code ignored;  // a folder that cannot be made fails the writes, which say so
    fs::create_directories(folder, ignored);
    return folder.string();
}

void Application::SetPersistentDataPath(std::string path) { State().persistentDataPath = std::move(path); }
bool Application::IsDevelopmentBuild() { return State().development; }
void Application::SetDevelopmentBuild(bool development) { State().development = development; }
bool Application::IsHeadless() { return State().headless; }
void Application::SetHeadless(bool headless) { State().headless = headless; }

}  // namespace engine
