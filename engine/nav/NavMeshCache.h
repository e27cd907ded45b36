#pragma once
/// Navigation meshes kept between loads: a mesh is built once for a given input (geometry,
/// carve volumes, links and build settings) and made from its packed tile afterwards, which
/// takes a fraction of a millisecond instead of tens.
///
/// Rules:
/// - The key is a 64-bit hash of every input of the build and of the file format; any change
///   of geometry, volumes, links or settings gives another key and so a fresh build.
/// - Tiles are kept in memory for the life of the cache and, when a folder is set, in
///   `<folder>/<key as 16 hex digits>.navtile`, written whole under a temporary name and then
///   renamed, so a reader never sees half a file.
/// - A file that is too short, has another magic, format, key or size, fails its checksum or
///   holds no whole Detour tile is ignored with a warning naming it; the mesh is built and the
///   file written again.
/// - A folder that cannot be made or a file that cannot be written logs a warning; the tile
///   stays in memory and play goes on.
/// - A failed build is not kept: the next call tries again (and logs its reason again).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/nav/NavMesh.h"

namespace engine {

class NavMeshCache {
public:
    /// How the calls so far were served.
    struct Counts {
        int built = 0;
        int fromMemory = 0;
        int fromFile = 0;
    };

    /// The cache the scene navigation uses, one per process.
    static NavMeshCache& Shared();

    /// Where tiles are read and written; empty keeps them in memory only.
    void SetFolder(std::filesystem::path folder) { m_folder = std::move(folder); }
    const std::filesystem::path& Folder() const { return m_folder; }

    /// The mesh NavMesh::Build() would make from these inputs, made from a kept tile when
    /// there is one. Null, with the build's logged reason, when the build fails.
    std::unique_ptr<NavMesh> BuildOrLoad(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                                         const NavMeshSettings& settings, const std::vector<OffMeshLinkDesc>& links,
                                         const std::vector<NavCarveVolume>& carves);

    /// The key of a build's inputs (the file name's hex digits).
    static std::uint64_t Key(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                             const NavMeshSettings& settings, const std::vector<OffMeshLinkDesc>& links,
                             const std::vector<NavCarveVolume>& carves);
    /// The file that holds (or would hold) the tile of `key`; empty without a folder.
    std::filesystem::path FileOf(std::uint64_t key) const;

    const Counts& counts() const { return m_counts; }

private:
    std::optional<std::vector<unsigned char>> ReadFile(std::uint64_t key) const;
    void WriteFile(std::uint64_t key, const std::vector<unsigned char>& tile) const;

    std::filesystem::path m_folder;
    std::unordered_map<std::uint64_t, std::vector<unsigned char>> m_tiles;
    Counts m_counts;
};

}  // namespace engine
