#pragma once
/// Content files by path. Paths are relative to the content roots, use '/' and have no
/// extension ("templates/SodaCan", "sounds/ButtonClickPositive"); each asset type registers a
/// loader with the extensions it understands. Loaded assets are cached by type and path.
///
/// Roots, searched in order: the directories in $TROMBLE_CONTENT_DIR (':'-separated), then,
/// beside the running executable, content/ and generated/ (a build folder: its link to the
/// source's content and the synthesised sounds and drawn sprites), then ../share/tromble (an
/// installed game: both merged).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/FieldCodec.h"

namespace engine {

class Assets {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& filePath, const std::string& assetPath)>;

    static void SetRoots(std::vector<std::string> roots);
    static const std::vector<std::string>& Roots();
    /// True for a relative content path that stays inside the content folders (not absolute, no
    /// "..", no backslash); Resolve refuses the others with an error line.
    static bool IsContentPath(const std::string& path);
    /// File of an asset path with one of `extensions` (".json"), or nothing. Paths that are
    /// absolute or climb with ".." are refused. Each content folder is listed once (see
    /// FolderListing); SetRoots and ClearCache drop the listings.
    static std::optional<std::string> Resolve(const std::string& assetPath, const std::vector<std::string>& extensions);
    /// Whole file as text, or nothing (with an error line) when it cannot be read.
    static std::optional<std::string> ReadText(const std::string& filePath);

    template <class T>
    static void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader) {
        Entry& entry = Registry()[typeid(T)];
        entry.extensions = std::move(extensions);
        entry.load = [loader = std::move(loader)](const std::string& file, const std::string& path) {
            return std::static_pointer_cast<void>(loader(file, path));
        };
    }

    /// Loads (or returns the cached) asset; logs an error and returns null when it is missing.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& assetPath) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), assetPath, true));
    }
    /// As Load, without the error line when the file does not exist.
    template <class T>
    static std::shared_ptr<T> TryLoad(const std::string& assetPath) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), assetPath, false));
    }
    /// True when the asset of that path is in the cache (a load would not read anything).
    template <class T>
    static bool IsCached(const std::string& assetPath) {
        return IsCachedErased(typeid(T), assetPath);
    }
    static void ClearCache();

private:
    struct Entry {
        std::vector<std::string> extensions;
        std::function<std::shared_ptr<void>(const std::string&, const std::string&)> load;
        std::unordered_map<std::string, std::shared_ptr<void>> cache;
    };
    static std::unordered_map<std::type_index, Entry>& Registry();
    static std::shared_ptr<void> LoadErased(std::type_index type, const std::string& assetPath, bool reportMissing);
    static bool IsCachedErased(std::type_index type, const std::string& assetPath);
};

template <class T>
std::shared_ptr<T> LoadAssetForField(const std::string& path, ReadContext& context) {
    auto asset = Assets::TryLoad<T>(path);
    if (!asset) context.Error("asset '" + path + "' could not be loaded");
    return asset;
}

}  // namespace engine
