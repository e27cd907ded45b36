#pragma once
/// Navigation mesh: the walkable surface of a level, built once from a triangle soup with
/// Recast and queried with Detour. Off-mesh links (jumps, drops, ladders) are added at build
/// time; each can be switched off at run time and reports whether an agent is on it.
///
/// Rules:
/// - The mesh is immutable after Build() apart from the links' `activated` switch.
/// - Positions are world units (Y up). Heights on the mesh are quantised to the cell height,
///   so every query that snaps a point searches a generous box around it.
/// - A deactivated link is excluded from every path search (its polygon loses the walkable
///   flag); agents already on it finish their traversal.
/// - `occupied` is maintained by the NavCrowd instances that walk this mesh.
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

/// Voxelisation and agent settings of a build. Distances in world units, slope in degrees.
struct NavMeshSettings {
    float cellSize = 0.2f;     ///< Horizontal voxel size; smaller is finer and slower to build.
    float cellHeight = 0.1f;   ///< Vertical voxel size; mesh heights are multiples of it.
    float agentRadius = 0.4f;  ///< Walls are kept this far from the walkable area.
    float agentHeight = 2.0f;  ///< Minimum free height above a walkable surface.
    float maxClimb = 0.4f;     ///< Highest step an agent walks up.
    float maxSlope = 45.0f;    ///< Steepest walkable slope.
};

/// An authored off-mesh link: a connection between two points of the mesh that path search may
/// use even though no walkable surface joins them.
struct OffMeshLinkDesc {
    Vec3 start{0.0f};
    Vec3 end{0.0f};
    float radius = 0.5f;        ///< How far from the mesh each end point may lie.
    bool bidirectional = true;  ///< False: travel only from start to end.
    bool activated = true;      ///< Initial state of the `activated` switch.
};

/// A volume cut out of the walkable area (a solid obstacle): the convex hull of `outline`
/// seen from above, between heights `minY` and `maxY`. Walkable surfaces inside it, or under it
/// by less than the agent height, are removed, and agents keep their radius away from it.
struct NavCarveVolume {
    std::vector<Vec3> outline;  ///< World points; only x and z shape the hull.
    float minY = 0.0f;
    float maxY = 0.0f;
};

/// A straight path on the mesh: its corner points from start to end.
struct NavPath {
    std::vector<Vec3> corners;
    bool complete = false;  ///< False when the end is unreachable and the path stops short.
    /// Sum of the corner-to-corner distances.
    float Length() const;
};

class NavMesh {
public:
    /// Builds a mesh from world-space triangles (`indices` in threes into `vertices`), the
    /// given links and the volumes carved out of it; a link's id is its index in `links`. Logs
    /// an English error and returns null for empty or malformed geometry or when Recast finds
    /// nothing walkable. A link whose ends do not touch the mesh is kept (so ids stay stable)
    /// but logs a warning and is never used. A carve volume with fewer than three outline
    /// points or no height is skipped with a warning.
    static std::unique_ptr<NavMesh> Build(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                                          const NavMeshSettings& settings,
                                          const std::vector<OffMeshLinkDesc>& links = {},
                                          const std::vector<NavCarveVolume>& carves = {});
    /// The first half of Build(): the packed Detour tile the build makes (what NavMeshCache
    /// keeps), or nothing with the same logged reasons.
    static std::optional<std::vector<unsigned char>> BuildTile(const std::vector<Vec3>& vertices,
                                                               const std::vector<int>& indices,
                                                               const NavMeshSettings& settings,
                                                               const std::vector<OffMeshLinkDesc>& links = {},
                                                               const std::vector<NavCarveVolume>& carves = {});
    /// The second half: a mesh from a tile BuildTile() made with the same settings and links.
    /// Bytes that are cut short or are no Detour tile log an error and give null.
    static std::unique_ptr<NavMesh> FromTile(std::span<const unsigned char> tile, const NavMeshSettings& settings,
                                             const std::vector<OffMeshLinkDesc>& links = {});
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavMeshSettings& Settings() const { return m_settings; }
    /// Number of walkable polygons (off-mesh link polygons excluded).
    int PolygonCount() const;

    /// Nearest point of the mesh within `maxDistance` (a box of that half-size, at least the
    /// quantisation slack) of `position`. Returns false, leaving `onMesh` alone, when none.
    bool SamplePosition(const Vec3& position, float maxDistance, Vec3& onMesh) const;
    /// Straight path from `start` to `end`, both snapped to the mesh. Empty (and not complete)
    /// when either point is off the mesh.
    NavPath FindPath(const Vec3& start, const Vec3& end) const;

    /// Number of links given to Build().
    int LinkCount() const { return static_cast<int>(m_links.size()); }
    /// The link as authored; an invalid id logs an error and gives a default link.
    const OffMeshLinkDesc& Link(int id) const;
    /// True when the link joined the mesh at build time and can be traversed when activated.
    bool IsLinkConnected(int id) const;
    /// When false, path search ignores the link. Unknown ids log an error.
    void SetLinkActivated(int id, bool activated);
    bool IsLinkActivated(int id) const;
    /// True while at least one crowd agent is traversing the link.
    bool IsLinkOccupied(int id) const;

    /// Detour objects for NavCrowd; not for game code.
    dtNavMesh* DetourMesh() const { return m_mesh; }
    const dtNavMeshQuery* DetourQuery() const { return m_query; }
    const dtQueryFilter& DetourFilter() const { return *m_filter; }
    /// Half-size of the box used to snap points to the mesh.
    Vec3 SnapExtents() const;
    /// Polygon end points of a connected link (as snapped onto the mesh).
    bool LinkEndPoints(int id, Vec3& start, Vec3& end) const;
    /// Crowds add 1 when an agent starts traversing a link and remove it when it leaves.
    void AddLinkOccupant(int id, int delta);

private:
    struct LinkState {
        OffMeshLinkDesc desc;
        unsigned long long polyRef = 0;  // 0 when the link did not make it into the mesh
        bool connected = false;
        int occupants = 0;
    };

    NavMesh() = default;
    bool ValidLink(int id, const char* operation) const;
    void ResolveLinks();

    NavMeshSettings m_settings;
    std::vector<LinkState> m_links;
    dtNavMesh* m_mesh = nullptr;
    dtNavMeshQuery* m_query = nullptr;
    std::unique_ptr<dtQueryFilter> m_filter;
};

}  // namespace engine
