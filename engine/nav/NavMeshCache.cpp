/*
 * Finds the mesh for a set of build inputs in memory first, then in a checked file, and builds it
 * only when both fail. One key, hashed from the inputs, indexes the map and names the file.
 * Whichever way the tile comes, NavMesh::FromTile turns it into the mesh, and a tile enters the
 * map only after it has made one. Trouble with a file costs a warning and at most a build, while a
 * failed build gives null.
 */
#include "engine/nav/NavMeshCache.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <span>
#include <string>

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

/// Changes whenever the file layout or the meaning of a key changes (build code included).
constexpr std::uint32_t kFormat = 1;
constexpr char kMagic[4] = {'T', 'R', 'N', 'V'};

// Copied to and from the file as raw memory, so member order and sizes are the file layout: 4 + 4
// + 8 + 8 + 8 = 32 bytes before the tile. Changing a member needs a new kFormat.
struct FileHeader {
    char magic[4];
    std::uint32_t format;
    std::uint64_t key;
    // Counts the tile's bytes alone, without this header.
    std::uint64_t size;
    std::uint64_t checksum;
};

/// 64-bit FNV-1a: fast, and plenty to tell one level's inputs (or a damaged tile) from another.
class Fnv1a {
public:
    // Carries on from the current hash, so two calls give the same result as one call over the
    // joined bytes. Boundaries between values therefore leave no trace unless the caller hashes a
    // count.
    void Bytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            m_hash = (m_hash ^ bytes[i]) * 0x100000001b3ULL;
        }
    }
    // Hashes the bit pattern, so 0.0 and -0.0 give different keys although they compare equal;
    // that costs an extra build but cannot return a wrong mesh.
    void Float(float value) { Int(std::bit_cast<std::uint32_t>(value)); }
    void Int(std::uint32_t value) { Bytes(&value, sizeof(value)); }
    void Point(const Vec3& p) {
        Float(p.x);
        Float(p.y);
        Float(p.z);
    }
    std::uint64_t Value() const { return m_hash; }

private:
    // The FNV offset basis. Starting from zero, leading zero bytes would leave the hash at zero
    // and so not count.
    std::uint64_t m_hash = 0xcbf29ce484222325ULL;
};

std::uint64_t Checksum(std::span<const unsigned char> bytes) {
    Fnv1a hash;
    hash.Bytes(bytes.data(), bytes.size());
    return hash.Value();
}

std::string Hex(std::uint64_t value) {
    // Sixteen digits and the terminator. Padding keeps file names at one length: 255 becomes
    // 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(value));
    return text;
}

/// Why the bytes of a cache file cannot be used for `key`, or empty when they can.
std::string Fault(std::span<const unsigned char> bytes, std::uint64_t key) {
    // The length is tested before the header is copied out, and the checksum comes last because it
    // alone reads the whole tile. The header is copied, not cast, so the bytes need no particular
    // alignment.
    FileHeader header;
    if (bytes.size() < sizeof(header)) return "it is too short";
    std::memcpy(&header, bytes.data(), sizeof(header));
    if (std::memcmp(header.magic, kMagic, sizeof(kMagic)) != 0) return "it is not a navigation tile file";
    if (header.format != kFormat) return "it has format " + std::to_string(header.format);
    // The file name holds the key too, but a file copied or renamed to another key would otherwise
    // pass with the wrong geometry.
    if (header.key != key) return "it holds another mesh";
    const std::span<const unsigned char> tile = bytes.subspan(sizeof(header));
    // Must match exactly, so extra bytes at the end are refused as well as missing ones.
    if (header.size != tile.size()) return "its size does not match its header";
    if (header.checksum != Checksum(tile)) return "its checksum does not match";
    return {};
}

}  // namespace

NavMeshCache& NavMeshCache::Shared() {
    static NavMeshCache cache;
    return cache;
}

std::uint64_t NavMeshCache::Key(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                                const NavMeshSettings& settings, const std::vector<OffMeshLinkDesc>& links,
                                const std::vector<NavCarveVolume>& carves) {
    Fnv1a hash;
    // With the format in the key, a new format also changes the file names, and files of the old
    // one are no longer looked up.
    hash.Int(kFormat);
    for (float value : {settings.cellSize, settings.cellHeight, settings.agentRadius, settings.agentHeight,
                        settings.maxClimb, settings.maxSlope}) {
        hash.Float(value);
    }
    // Each list is preceded by its length, so that values cannot slide from the end of one list
    // into the next and still give the same key.
    hash.Int(static_cast<std::uint32_t>(vertices.size()));
    for (const Vec3& v : vertices) hash.Point(v);
    hash.Int(static_cast<std::uint32_t>(indices.size()));
    for (int index : indices) hash.Int(static_cast<std::uint32_t>(index));
    hash.Int(static_cast<std::uint32_t>(links.size()));
    for (const OffMeshLinkDesc& link : links) {
        hash.Point(link.start);
        hash.Point(link.end);
        hash.Float(link.radius);
        // Both flags share one value: an activated two-way link adds 3, an activated one-way link
        // 2.
        hash.Int((link.bidirectional ? 1u : 0u) | (link.activated ? 2u : 0u));
    }
    hash.Int(static_cast<std::uint32_t>(carves.size()));
    for (const NavCarveVolume& carve : carves) {
        hash.Int(static_cast<std::uint32_t>(carve.outline.size()));
        for (const Vec3& p : carve.outline) hash.Point(p);
        hash.Float(carve.minY);
        hash.Float(carve.maxY);
    }
    return hash.Value();
}

std::filesystem::path NavMeshCache::FileOf(std::uint64_t key) const {
    // An empty path means that no folder is set; ReadFile and WriteFile both test for it.
    return m_folder.empty() ? std::filesystem::path{} : m_folder / (Hex(key) + ".navtile");
}

std::unique_ptr<NavMesh> NavMeshCache::BuildOrLoad(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                                                   const NavMeshSettings& settings,
                                                   const std::vector<OffMeshLinkDesc>& links,
                                                   const std::vector<NavCarveVolume>& carves) {
    const std::uint64_t key = Key(vertices, indices, settings, links, carves);
    if (const auto kept = m_tiles.find(key); kept != m_tiles.end()) {
        if (auto mesh = NavMesh::FromTile(kept->second, settings, links)) {
            ++m_counts.fromMemory;
            return mesh;
        }
        // The refused tile has to go, because emplace further down does nothing while the key is
        // still in the map.
        m_tiles.erase(kept);
    }
    if (std::optional<std::vector<unsigned char>> tile = ReadFile(key)) {
        if (auto mesh = NavMesh::FromTile(*tile, settings, links)) {
            m_tiles.emplace(key, std::move(*tile));
            ++m_counts.fromFile;
            return mesh;
        }
        Log::Warning("Navigation mesh cache: " + FileOf(key).string() + " was refused; the mesh is built again");
    }
    std::optional<std::vector<unsigned char>> tile = NavMesh::BuildTile(vertices, indices, settings, links, carves);
    if (!tile) return nullptr;
    ++m_counts.built;
    WriteFile(key, *tile);
    std::unique_ptr<NavMesh> mesh = NavMesh::FromTile(*tile, settings, links);
    if (mesh) m_tiles.emplace(key, std::move(*tile));
    return mesh;
}

std::optional<std::vector<unsigned char>> NavMeshCache::ReadFile(std::uint64_t key) const {
    const std::filesystem::path file = FileOf(key);
    std::error_code error;
    // A file that does not exist yet is the normal first run, so it gives no warning. The
    // error_code overload keeps a failing lookup from throwing.
    if (file.empty() || !std::filesystem::exists(file, error)) return std::nullopt;
    const std::optional<FileBytes> bytes = ReadFileBytes(file);
    if (!bytes) {
        Log::Warning("Navigation mesh cache: " + file.string() + " cannot be read; the mesh is built again");
        return std::nullopt;
    }
    const std::string fault = Fault(bytes->Span(), key);
    if (!fault.empty()) {
        Log::Warning("Navigation mesh cache: " + file.string() + " is ignored (" + fault +
                     "); the mesh is built again");
        return std::nullopt;
    }
    const std::span<const unsigned char> tile = bytes->Span().subspan(sizeof(FileHeader));
    return std::vector<unsigned char>(tile.begin(), tile.end());
}

void NavMeshCache::WriteFile(std::uint64_t key, const std::vector<unsigned char>& tile) const {
    const std::filesystem::path file = FileOf(key);
    if (file.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    FileHeader header{};
    std::memcpy(header.magic, kMagic, sizeof(kMagic));
    header.format = kFormat;
    header.key = key;
    header.size = tile.size();
    header.checksum = Checksum(tile);
    // Appending to the full path keeps the temporary file in the same folder, so the rename stays
    // within one file system.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        // This block ends before the rename so that the stream is closed by then; some platforms
        // refuse to rename an open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof(header));
        out.write(reinterpret_cast<const char*>(tile.data()), static_cast<std::streamsize>(tile.size()));
        // Stream errors stick, so this one test covers the opening, both writes and the flush.
        if (!out.flush()) {
            Log::Warning("Navigation mesh cache: " + temporary.string() +
                         " cannot be written; the mesh is kept in memory only");
            out.close();
            std::filesystem::remove(temporary, error);
            return;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        Log::Warning("Navigation mesh cache: " + file.string() + " cannot be written (" + error.message() +
                     "); the mesh is kept in memory only");
        std::filesystem::remove(temporary, error);
    }
}

}  // namespace engine
