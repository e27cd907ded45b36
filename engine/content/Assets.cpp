/*
 * Maps extensionless asset paths to files under an ordered list of roots, and turns those files
 * into shared assets through the loader registered for each type. A load goes through LoadErased:
 * find the type's entry, try its cache, resolve the path, run the loader, and keep the result if
 * it is not null. The roots, folder listings and registry are function-local statics built on
 * first use, so they can be reached during static initialisation. A type's loader must be
 * registered before its first load.
 */
#include "engine/content/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/content/FolderListing.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::filesystem::path ExecutableDir() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        Log::Warning("Cannot find the running executable (" + error.message() +
                     "); content is searched only in TROMBLE_CONTENT_DIR");
        return {};
    }
    return executable.parent_path();
}

std::vector<std::string> DefaultRoots() {
    std::vector<std::string> roots;
    // An unset and an empty variable are treated alike, and empty pieces are dropped: "/a::/b"
    // adds "/a" and "/b".
    if (const char* env = std::getenv("TROMBLE_CONTENT_DIR"); env && *env) {
        std::stringstream list(env);
        for (std::string dir; std::getline(list, dir, ':');)
            if (!dir.empty()) roots.push_back(dir);
    }
    // Beside the executable: a build folder holds content/ (a link to the source's) and
    // generated/; an installed game keeps both merged in ../share/tromble.
    const std::filesystem::path dir = ExecutableDir();
    // With an empty dir these would become relative paths, looked up from the working directory.
    // For /opt/game/bin the third root is /opt/game/share/tromble.
    if (!dir.empty()) {
        roots.push_back((dir / "content").string());
        roots.push_back((dir / "generated").string());
        roots.push_back((dir.parent_path() / "share" / "tromble").string());
    }
    return roots;
}

std::vector<std::string>& RootList() {
    static std::vector<std::string> roots = DefaultRoots();
    return roots;
}

FolderListing& Listings() {
    static FolderListing listings;
    return listings;
}

std::optional<std::string> FindOnDisk(const std::string& assetPath, const std::vector<std::string>& extensions) {
    for (const std::string& root : RootList()) {
        for (const std::string& extension : extensions) {
            std::filesystem::path file = std::filesystem::path(root) / (assetPath + extension);
            std::error_code error;
            if (std::filesystem::is_regular_file(file, error)) return file.string();
        }
    }
    return std::nullopt;
}

}  // namespace

// Judges the text alone, without touching the disk. Whole path parts are compared, so "a..b/c"
// passes while "a/../c" is refused.
bool Assets::IsContentPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}

// Drops the folder listings, but assets already loaded stay cached until ClearCache.
void Assets::SetRoots(std::vector<std::string> roots) {
    RootList() = std::move(roots);
    Listings().Clear();
}
const std::vector<std::string>& Assets::Roots() { return RootList(); }

std::optional<std::string> Assets::Resolve(const std::string& assetPath, const std::vector<std::string>& extensions) {
    if (!IsContentPath(assetPath)) {
        Log::Error("Asset path '" + assetPath + "' is not a relative content path");
        return std::nullopt;
    }
    // "templates/SodaCan" splits into "/templates" and "SodaCan"; a path without a slash leaves
    // the subfolder empty, so the root itself is searched.
    const std::size_t slash = assetPath.find_last_of('/');
    const std::string subfolder = slash == std::string::npos ? std::string() : "/" + assetPath.substr(0, slash);
    const std::string fileName = assetPath.substr(slash == std::string::npos ? 0 : slash + 1);
    // Roots are the outer loop, so an earlier root wins whatever the extension: its second
    // extension beats a later root's first.
    for (const std::string& root : RootList()) {
        for (const std::string& extension : extensions) {
            if (Listings().Holds(root + subfolder, fileName + extension))
                return (std::filesystem::path(root) / (assetPath + extension)).string();
        }
    }
    // The file may have been written after its folder was listed.
    return FindOnDisk(assetPath, extensions);
}

std::optional<std::string> Assets::ReadText(const std::string& filePath) {
    std::optional<std::string> text = ReadFileText(filePath);
    if (!text) Log::Error("Cannot read file '" + filePath + "'");
    return text;
}

std::unordered_map<std::type_index, Assets::Entry>& Assets::Registry() {
    static std::unordered_map<std::type_index, Entry> registry;
    return registry;
}

std::shared_ptr<void> Assets::LoadErased(std::type_index type, const std::string& assetPath, bool reportMissing) {
    auto it = Registry().find(type);
    if (it == Registry().end()) {
        Log::Error("No loader is registered for the asset type of '" + assetPath + "'");
        return nullptr;
    }
    Entry& entry = it->second;
    // A hit returns before Resolve, so it needs no file lookup. The key is the path exactly as the
    // caller wrote it.
    if (auto cached = entry.cache.find(assetPath); cached != entry.cache.end()) return cached->second;
    const auto file = Resolve(assetPath, entry.extensions);
    if (!file) {
        // The flag silences only this line; an unregistered type or a refused path is still
        // logged.
        if (reportMissing) Log::Error("Asset not found: '" + assetPath + "'");
        return nullptr;
    }
    auto asset = entry.load(*file, assetPath);
    // Null results are not cached, so a failed load is tried again on the next call.
    if (asset) entry.cache.emplace(assetPath, asset);
    return asset;
}

bool Assets::IsCachedErased(std::type_index type, const std::string& assetPath) {
    const auto it = Registry().find(type);
    return it != Registry().end() && it->second.cache.contains(assetPath);
}

void Assets::ClearCache() {
    // Extensions and loaders stay registered. Assets still held elsewhere live on, and a later
    // load creates a separate object.
    for (auto& [type, entry] : Registry()) entry.cache.clear();
    Listings().Clear();
}

}  // namespace engine
