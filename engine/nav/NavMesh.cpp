/*
 * Turns a triangle soup into a single-tile Detour mesh and answers path, position and link queries
 * on it. BuildTile checks the input, voxelises it with Recast, carves volumes out, makes polygons
 * and packs them with the off-mesh links into a block of bytes; FromTile turns such bytes into a
 * live mesh, and Build chains the two. A link's id is its index in the list given at build time,
 * carried through the tile as its user id, so both steps need the same list in the same order.
 * Activation works through polygon flags that the query filter requires.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/nav/NavDetail.h"

namespace engine {

namespace {

// Six is also the most vertices per polygon that Detour accepts, so raising this makes packing the
// tile fail.
constexpr int kMaxVertsPerPoly = 6;
// Size of the query's node pool, which limits how much of the mesh one path search can explore.
constexpr int kQueryNodes = 2048;
// Limits both the polygons of a path and its corner points. A longer route is cut off and reported
// as incomplete.
constexpr int kMaxPathPolys = 256;

/// Recast reports build problems through its context; we pass errors and warnings on.
class RecastLogContext : public rcContext {
public:
    RecastLogContext() : rcContext(true) {}

protected:
    // Progress messages fall through both branches and are dropped.
    void doLog(const rcLogCategory category, const char* message, const int) override {
        if (category == RC_LOG_ERROR) {
            Log::Error(std::string("Navigation mesh build: ") + message);
        } else if (category == RC_LOG_WARNING) {
            Log::Warning(std::string("Navigation mesh build: ") + message);
        }
    }
};

/// Owns the intermediate Recast results of one build.
struct RecastBuild {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    // Frees the results on every way out of BuildTile, including the early returns after a failed
    // stage.
    ~RecastBuild() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

// Recast indexes the vertex array without checking, so indices have to be proven in range before
// it sees them.
bool ValidateGeometry(const std::vector<Vec3>& vertices, const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) {
        Log::Error("Navigation mesh build: no walkable geometry was given");
        return false;
    }
    if (indices.size() % 3 != 0) {
        Log::Error("Navigation mesh build: the index count " + std::to_string(indices.size()) +
                   " is not a multiple of 3");
        return false;
    }
    const int count = static_cast<int>(vertices.size());
    for (int index : indices) {
        if (index < 0 || index >= count) {
            Log::Error("Navigation mesh build: index " + std::to_string(index) + " is outside the " +
                       std::to_string(count) + " vertices");
            return false;
        }
    }
    return true;
}

bool ValidateSettings(const NavMeshSettings& s) {
    // Phrased as conditions that must hold, so a NaN setting compares false and is rejected. A
    // radius or climb of zero is allowed.
    const bool ok = s.cellSize > 0.0f && s.cellHeight > 0.0f && s.agentRadius >= 0.0f && s.agentHeight > 0.0f &&
                    s.maxClimb >= 0.0f && s.maxSlope >= 0.0f && s.maxSlope < 90.0f;
    if (!ok) {
        Log::Error(
            "Navigation mesh build: settings out of range (cell sizes and agent height "
            "must be positive, slope below 90 degrees)");
    }
    return ok;
}

// Converts world units to whole voxels, rounding against the agent: height and radius go up, climb
// goes down. With cells of 0.2 in both directions, a radius of 0.5 becomes 3 cells and a climb of
// 0.5 becomes 2.
rcConfig MakeConfig(const NavMeshSettings& s, const float* bmin, const float* bmax) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Recast needs a walkable height of at least 3 cells, even for a low agent or tall cells.
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / s.cellHeight)));
    cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    // The limit is 12 world units expressed in cells, for example 48 cells of 0.25.
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    // Islands under about 1 square unit are noise (box tops, ledges); small areas merge.
    cfg.minRegionArea = static_cast<int>(std::ceil(1.0f / (s.cellSize * s.cellSize)));
    // Areas are counted in cells: at a cell size of 0.25 a region needs 16 cells to survive, and
    // one under 64 cells is merged into a neighbour where possible.
    cfg.mergeRegionArea = static_cast<int>(std::ceil(4.0f / (s.cellSize * s.cellSize)));
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.detailSampleDist = s.cellSize * 6.0f;
    cfg.detailSampleMaxError = s.cellHeight;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    // Derives the grid's width and depth in cells from the bounds and the cell size set above;
    // Voxelise allocates the heightfield from them.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

/// Voxelises the triangles, drops spans an agent cannot stand on and compacts the result.
bool Voxelise(rcContext& ctx, const rcConfig& cfg, const std::vector<float>& verts, const std::vector<int>& tris,
              RecastBuild& out) {
    const int vertCount = static_cast<int>(verts.size() / 3);
    const int triCount = static_cast<int>(tris.size() / 3);
    if (!rcCreateHeightfield(&ctx, *out.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        return false;
    }
    // Recast marks only the triangles that are level enough and leaves the others untouched, so
    // they must start out as not walkable.
    std::vector<unsigned char> areas(static_cast<size_t>(triCount), RC_NULL_AREA);
    // The slope is judged by each triangle's normal, so the winding matters: a floor wound to face
    // down is not walkable.
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), vertCount, tris.data(), triCount, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), vertCount, tris.data(), areas.data(), triCount, *out.solid,
                              cfg.walkableClimb)) {
        return false;
    }
    // This filter has to come first. It makes low obstacles, such as steps within the climb
    // height, walkable again, and would otherwise undo what the ledge filter removes.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *out.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *out.solid);
    // Removes floors with too little headroom for the agent below whatever is above them.
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *out.solid);
    return rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *out.solid, *out.compact);
}

/// Convex hull of points in the XZ plane (monotone chain), as x, y, z triples for Recast.
std::vector<float> HullXZ(std::vector<Vec3> points) {
    if (points.size() < 3) return {};
    // The chain below relies on this order: by x, and by z where x is equal.
    std::sort(points.begin(), points.end(),
              [](const Vec3& a, const Vec3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    const auto cross = [](const Vec3& o, const Vec3& a, const Vec3& b) {
        return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
    };
    // Each of the two chains can hold at most every point once, so twice the count is enough.
    std::vector<Vec3> hull(2 * points.size());
    size_t k = 0;
    // Builds one side of the hull from left to right. A point that makes no strict left turn is
    // popped, which also discards duplicates and points in the middle of an edge.
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // Comes back from right to left, starting at the second-to-last point because the last is
    // already in the hull. `lower` keeps the pops from eating into the finished first side.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // The return trip ends on the starting point, so the duplicate is cut off: a square leaves 5
    // entries and keeps 4. Points on one line shrink to 2, which Carve then skips.
    hull.resize(k > 1 ? k - 1 : k);
    std::vector<float> flat;
    // The height is a dummy, since Recast takes the vertical range of the area separately.
    for (const Vec3& p : hull) flat.insert(flat.end(), {p.x, 0.0f, p.z});
    return flat;
}

/// Clears the walkable spans inside each carve volume. A surface counts as inside when the
/// volume reaches into the agent's height above it, so a box resting on the floor removes the
/// floor under it.
void Carve(rcContext& ctx, const NavMeshSettings& s, const std::vector<NavCarveVolume>& carves,
           rcCompactHeightfield& chf) {
    for (size_t i = 0; i < carves.size(); ++i) {
        const NavCarveVolume& carve = carves[i];
        const std::vector<float> hull = HullXZ(carve.outline);
        // Nine floats are three corners, the least that encloses an area. The negated comparison
        // also catches a NaN height.
        if (hull.size() < 9 || !(carve.maxY > carve.minY)) {
            Log::Warning("Navigation mesh build: carve volume " + std::to_string(i) +
                         " has no area or no height; it is skipped");
            continue;
        }
        // Lowering the bottom by the agent's height catches surfaces beneath the volume. For a
        // height of 2, a volume starting at 1.5 reaches down to -0.5 and clears a floor at 0,
        // while one starting at 2.5 stops at 0.5 and leaves room to walk under it.
        rcMarkConvexPolyArea(&ctx, hull.data(), static_cast<int>(hull.size() / 3), carve.minY - s.agentHeight,
                             carve.maxY, RC_NULL_AREA, chf);
    }
}

/// Erodes by the agent radius, partitions into regions, traces contours and makes polygons
/// with height detail.
bool BuildPolygons(rcContext& ctx, const rcConfig& cfg, RecastBuild& out) {
    // Each stage reads the result of the one before, and && stops at the first failure. Erosion
    // runs after carving, so the mesh keeps the agent's radius away from carved volumes as well as
    // walls. The distance field must exist before the regions are built from it.
    return rcErodeWalkableArea(&ctx, cfg.walkableRadius, *out.compact) && rcBuildDistanceField(&ctx, *out.compact) &&
           rcBuildRegions(&ctx, *out.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
           rcBuildContours(&ctx, *out.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *out.contours) &&
           rcBuildPolyMesh(&ctx, *out.contours, cfg.maxVertsPerPoly, *out.polys) &&
           rcBuildPolyMeshDetail(&ctx, *out.polys, *out.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                 *out.detail);
}

/// Off-mesh link arrays in the layout Detour's builder reads.
struct LinkArrays {
    // Entry i of each array belongs to link i; this one holds six floats per link, the others one
    // value.
    std::vector<float> verts;
    std::vector<float> radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas;
    std::vector<unsigned char> dirs;
    std::vector<unsigned int> ids;

    explicit LinkArrays(const std::vector<OffMeshLinkDesc>& links) {
        for (size_t i = 0; i < links.size(); ++i) {
            const OffMeshLinkDesc& link = links[i];
            // Start goes before end. Detour keeps that order in the link's polygon, and
            // LinkEndPoints depends on it.
            for (const Vec3& p : {link.start, link.end}) {
                verts.insert(verts.end(), {p.x, p.y, p.z});
            }
            radii.push_back(link.radius);
            // A deactivated link still gets its polygon, just without the flag, so
            // SetLinkActivated can open it later without a rebuild.
            flags.push_back(link.activated ? nav::kWalkableFlag : 0);
            areas.push_back(nav::kLinkArea);
            dirs.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
            // The index travels through the tile as the user id, which is how ResolveLinks finds
            // the way back from a Detour connection to its link.
            ids.push_back(static_cast<unsigned int>(i));
        }
    }
};

/// Packs the Recast polygons and the links into one Detour tile.
bool CreateTileData(const NavMeshSettings& s, const RecastBuild& build, const LinkArrays& links, unsigned char** data,
                    int* size) {
    rcPolyMesh& pm = *build.polys;
    for (int i = 0; i < pm.npolys; ++i) {
        // The flag is derived from Recast's area value, so it must be set before the next
        // statement overwrites that value. Both change the polygon mesh inside `build`.
        pm.flags[i] = pm.areas[i] == RC_WALKABLE_AREA ? nav::kWalkableFlag : 0;
        pm.areas[i] = nav::kGroundArea;
    }
    const rcPolyMeshDetail& dm = *build.detail;
    // The parameters only borrow the arrays; dtCreateNavMeshData copies them into a newly
    // allocated block, which the caller must release with dtFree.
    dtNavMeshCreateParams params{};
    params.verts = pm.verts;
    params.vertCount = pm.nverts;
    params.polys = pm.polys;
    params.polyAreas = pm.areas;
    params.polyFlags = pm.flags;
    params.polyCount = pm.npolys;
    params.nvp = pm.nvp;
    params.detailMeshes = dm.meshes;
    params.detailVerts = dm.verts;
    params.detailVertsCount = dm.nverts;
    params.detailTris = dm.tris;
    params.detailTriCount = dm.ntris;
    params.offMeshConVerts = links.verts.data();
    params.offMeshConRad = links.radii.data();
    params.offMeshConFlags = links.flags.data();
    params.offMeshConAreas = links.areas.data();
    params.offMeshConDir = links.dirs.data();
    params.offMeshConUserID = links.ids.data();
    params.offMeshConCount = static_cast<int>(links.ids.size());
    // Detour wants these three in world units, unlike the voxel counts in rcConfig.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.maxClimb;
    rcVcopy(params.bmin, pm.bmin);
    rcVcopy(params.bmax, pm.bmax);
    params.cs = s.cellSize;
    params.ch = s.cellHeight;
    // The tree lets Detour find the polygons near a point without testing each one in the tile.
    params.buildBvTree = true;
    return dtCreateNavMeshData(&params, data, size);
}

/// True when `tile` starts with a Detour tile header of this Detour version and holds every
/// array the header counts (Detour reads them without looking at the size).
bool TileIsWhole(std::span<const unsigned char> tile) {
    if (tile.size() < sizeof(dtMeshHeader)) return false;
    dtMeshHeader header;
    // The header is copied out because the bytes of a span need not be aligned for it.
    std::memcpy(&header, tile.data(), sizeof(header));
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) return false;
    const auto part = [](int count, size_t itemSize) -> size_t {
        // Detour pads each array to a multiple of 4 bytes, so 6 bytes count as 8. A negative count
        // becomes a huge size that no tile can reach, and even eight of those add up to only half
        // of SIZE_MAX.
        return count < 0 ? SIZE_MAX / 16 : (itemSize * static_cast<size_t>(count) + 3) & ~size_t{3};
    };
    const size_t expected = part(1, sizeof(dtMeshHeader)) + part(header.vertCount, sizeof(float) * 3) +
                            part(header.polyCount, sizeof(dtPoly)) + part(header.maxLinkCount, sizeof(dtLink)) +
                            part(header.detailMeshCount, sizeof(dtPolyDetail)) +
                            part(header.detailVertCount, sizeof(float) * 3) + part(header.detailTriCount, 4) +
                            part(header.bvNodeCount, sizeof(dtBVNode)) +
                            part(header.offMeshConCount, sizeof(dtOffMeshConnection));
    return expected <= tile.size();
}

}  // namespace

// Adds up the straight pieces between corners; a path with no corner or a single one has length 0.
float NavPath::Length() const {
    float length = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) {
        length += glm::distance(corners[i - 1], corners[i]);
    }
    return length;
}

std::unique_ptr<NavMesh> NavMesh::Build(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                                        const NavMeshSettings& settings, const std::vector<OffMeshLinkDesc>& links,
                                        const std::vector<NavCarveVolume>& carves) {
    const std::optional<std::vector<unsigned char>> tile = BuildTile(vertices, indices, settings, links, carves);
    // The links are needed twice: the tile holds their polygons, while the mesh object keeps their
    // descriptions and state.
    return tile ? FromTile(*tile, settings, links) : nullptr;
}

std::optional<std::vector<unsigned char>> NavMesh::BuildTile(const std::vector<Vec3>& vertices,
                                                             const std::vector<int>& indices,
                                                             const NavMeshSettings& settings,
                                                             const std::vector<OffMeshLinkDesc>& links,
                                                             const std::vector<NavCarveVolume>& carves) {
    if (!ValidateGeometry(vertices, indices) || !ValidateSettings(settings)) {
        return std::nullopt;
    }
    std::vector<float> verts;
    verts.reserve(vertices.size() * 3);
    for (const Vec3& v : vertices) {
        verts.insert(verts.end(), {v.x, v.y, v.z});
    }
    float bmin[3];
    float bmax[3];
    // The bounds of all vertices set the extent of the voxel grid, so a stray vertex far away
    // enlarges the whole build.
    rcCalcBounds(verts.data(), static_cast<int>(vertices.size()), bmin, bmax);
    const rcConfig cfg = MakeConfig(settings, bmin, bmax);

    RecastLogContext ctx;
    RecastBuild build;
    bool built = Voxelise(ctx, cfg, verts, indices, build);
    if (built) {
        // Carving works on the compact heightfield, so it has to fall between voxelising and the
        // erosion that opens BuildPolygons.
        Carve(ctx, settings, carves, *build.compact);
        built = BuildPolygons(ctx, cfg, build);
    }
    if (!built) {
        Log::Error("Navigation mesh build: Recast failed");
        return std::nullopt;
    }
    // Recast does not treat an empty result as a failure, so ground that is too steep, low or
    // narrow for the agent shows up only here.
    if (build.polys->npolys == 0) {
        Log::Error(
            "Navigation mesh build: the geometry has no walkable area for an agent of "
            "radius " +
            std::to_string(settings.agentRadius) + " and height " + std::to_string(settings.agentHeight));
        return std::nullopt;
    }
    unsigned char* data = nullptr;
    int size = 0;
    // The temporary LinkArrays lives until the call returns, which is long enough because Detour
    // copies from it.
    if (!CreateTileData(settings, build, LinkArrays(links), &data, &size)) {
        Log::Error(
            "Navigation mesh build: Detour could not pack the mesh (too many vertices "
            "for one tile?)");
        return std::nullopt;
    }
    // Copied into a vector so that the caller owns plain bytes, which can be stored and given to
    // FromTile later; the original belongs to Detour's allocator.
    std::vector<unsigned char> tile(data, data + size);
    dtFree(data);
    return tile;
}

std::unique_ptr<NavMesh> NavMesh::FromTile(std::span<const unsigned char> tile, const NavMeshSettings& settings,
                                           const std::vector<OffMeshLinkDesc>& links) {
    if (!TileIsWhole(tile)) {
        Log::Error("Navigation mesh: the tile data is truncated or not a Detour tile");
        return nullptr;
    }
    // Detour keeps the bytes and frees them with the mesh, so they go into its own allocation.
    const int size = static_cast<int>(tile.size());
    auto* data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
    std::copy(tile.begin(), tile.end(), data);
    std::unique_ptr<NavMesh> mesh(new NavMesh());
    mesh->m_settings = settings;
    mesh->m_mesh = dtAllocNavMesh();
    mesh->m_query = dtAllocNavMeshQuery();
    // DT_TILE_FREE_DATA passes the bytes to the mesh only if init succeeds. After a failure they
    // still belong to this function, hence the dtFree; in the later error path the mesh frees them
    // itself.
    if (dtStatusFailed(mesh->m_mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Log::Error("Navigation mesh build: Detour rejected the mesh data");
        return nullptr;
    }
    if (dtStatusFailed(mesh->m_query->init(mesh->m_mesh, kQueryNodes))) {
        Log::Error("Navigation mesh build: could not create the query object");
        return nullptr;
    }
    mesh->m_filter = std::make_unique<dtQueryFilter>();
    // A polygon needs this flag to pass the filter, so clearing a polygon's flags closes it to
    // every search made with the filter.
    mesh->m_filter->setIncludeFlags(nav::kWalkableFlag);
    mesh->m_filter->setExcludeFlags(0);
    for (const OffMeshLinkDesc& link : links) {
        mesh->m_links.push_back(LinkState{link});
    }
    // Needs both the initialised tile and the filled link list, as it matches one to the other.
    mesh->ResolveLinks();
    return mesh;
}

NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(m_query);
    dtFreeNavMesh(m_mesh);
}

/// Finds each link's polygon in the tile (Detour drops links that start outside it) and
/// whether both of its ends were linked to ground polygons.
void NavMesh::ResolveLinks() {
    // Access goes through a pointer to const because Detour's non-const getTile is private.
    const dtNavMesh* mesh = m_mesh;
    const dtMeshTile* tile = mesh->getTile(0);
    if (!tile || !tile->header) {
        return;
    }
    // The base reference stands for polygon 0 of the tile; combining it with a polygon's index
    // gives that polygon's reference.
    const dtPolyRef base = mesh->getPolyRefBase(tile);
    for (int i = 0; i < tile->header->offMeshConCount; ++i) {
        const dtOffMeshConnection& con = tile->offMeshCons[i];
        // Tile bytes may come with a shorter link list than they were built from, and such an id
        // has no entry to fill.
        if (con.userId >= m_links.size()) {
            continue;
        }
        LinkState& link = m_links[con.userId];
        link.polyRef = base | static_cast<dtPolyRef>(con.poly);
        bool startLinked = false;
        bool endLinked = false;
        // Walks the link polygon's connections to the ground: edge 0 is the one at its start, edge
        // 1 the one at its end. A link with just one of them cannot be crossed.
        for (unsigned int l = tile->polys[con.poly].firstLink; l != DT_NULL_LINK; l = tile->links[l].next) {
            startLinked = startLinked || tile->links[l].edge == 0;
            endLinked = endLinked || tile->links[l].edge == 1;
        }
        link.connected = startLinked && endLinked;
    }
    // Goes through the given links rather than the tile's, so links that Detour left out are
    // reported too.
    for (size_t id = 0; id < m_links.size(); ++id) {
        if (!m_links[id].connected) {
            Log::Warning("Navigation mesh build: off-mesh link " + std::to_string(id) +
                         " does not reach the mesh at both ends within its radius; it is unused");
        }
    }
}

int NavMesh::PolygonCount() const {
    const dtNavMesh* mesh = m_mesh;
    const dtMeshTile* tile = mesh->getTile(0);
    // Detour stores each off-mesh link as a polygon of its own, so 12 polygons with 2 links give
    // 10 of ground.
    return tile && tile->header ? tile->header->polyCount - tile->header->offMeshConCount : 0;
}

// Half-extents of the box in which a point is snapped to the mesh. A radius of 0.4 with cells of
// 0.25 gives max(0.8, 1.0) = 1.0 sideways, so coarse cells widen the search for a small agent.
Vec3 NavMesh::SnapExtents() const {
    const float horizontal = std::max(2.0f * m_settings.agentRadius, 4.0f * m_settings.cellSize);
    const float vertical = std::max(m_settings.agentHeight, 4.0f * m_settings.cellHeight);
    return Vec3(horizontal, vertical, horizontal);
}

bool NavMesh::SamplePosition(const Vec3& position, float maxDistance, Vec3& onMesh) const {
    // Heights on the mesh are quantised: never search less than two cells around the point.
    const float slack = 2.0f * std::max(m_settings.cellHeight, m_settings.cellSize);
    // With cells of 0.25, a maximum distance of 0 still searches 0.5 in each direction.
    const float half = std::max(maxDistance, slack);
    const float extents[3] = {half, half, half};
    dtPolyRef ref = 0;
    float nearest[3];
    const float center[3] = {position.x, position.y, position.z};
    // Finding nothing is a success to Detour, with a reference of 0, so both have to be checked.
    // On failure `onMesh` is left as it was, which NavCrowd::Place relies on.
    if (dtStatusFailed(m_query->findNearestPoly(center, extents, m_filter.get(), &ref, nearest)) || ref == 0) {
        return false;
    }
    onMesh = nav::ToVec3(nearest);
    return true;
}

// Works in two stages: a search for the chain of polygons, then the shortest line of corners
// through that chain. If an end is off the mesh or the search fails, the result has no corners.
NavPath NavMesh::FindPath(const Vec3& start, const Vec3& end) const {
    NavPath result;
    const Vec3 extents = SnapExtents();
    const float ext[3] = {extents.x, extents.y, extents.z};
    const float from[3] = {start.x, start.y, start.z};
    const float to[3] = {end.x, end.y, end.z};
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    float startPos[3];
    float endPos[3];
    m_query->findNearestPoly(from, ext, m_filter.get(), &startRef, startPos);
    m_query->findNearestPoly(to, ext, m_filter.get(), &endRef, endPos);
    if (!startRef || !endRef) {
        return result;
    }
    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    const dtStatus status = m_query->findPath(startRef, endRef, startPos, endPos, m_filter.get(), polys, &polyCount,
                                              kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) {
        return result;
    }
    // Covers both ways to fall short: Detour reporting that the goal is out of reach, and a route
    // of more than 256 polygons whose stored part ends before the goal.
    result.complete = polys[polyCount - 1] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    if (!result.complete) {
        // The search stopped short: aim at the nearest point of the last polygon reached.
        m_query->closestPointOnPoly(polys[polyCount - 1], endPos, endPos, nullptr);
    }
    float straight[kMaxPathPolys * 3];
    int straightCount = 0;
    // Pulls the route taut inside the polygon chain, so corners appear only where it has to turn,
    // plus the snapped start and the end point.
    m_query->findStraightPath(startPos, endPos, polys, polyCount, straight, nullptr, nullptr, &straightCount,
                              kMaxPathPolys);
    for (int i = 0; i < straightCount; ++i) {
        result.corners.push_back(nav::ToVec3(&straight[i * 3]));
    }
    return result;
}

// Logs an error for a bad id, so the accessors built on it can simply fall back to a neutral
// value.
bool NavMesh::ValidLink(int id, const char* operation) const {
    if (id >= 0 && id < LinkCount()) {
        return true;
    }
    Log::Error(std::string("NavMesh.") + operation + ": no off-mesh link with id " + std::to_string(id) +
               " (the mesh has " + std::to_string(LinkCount()) + ")");
    return false;
}

const OffMeshLinkDesc& NavMesh::Link(int id) const {
    // A shared empty description gives the function something to return by reference when the id
    // is unknown.
    static const OffMeshLinkDesc kNone{};
    return ValidLink(id, "Link") ? m_links[static_cast<size_t>(id)].desc : kNone;
}

bool NavMesh::IsLinkConnected(int id) const {
    return ValidLink(id, "IsLinkConnected") && m_links[static_cast<size_t>(id)].connected;
}

void NavMesh::SetLinkActivated(int id, bool activated) {
    if (!ValidLink(id, "SetLinkActivated")) {
        return;
    }
    LinkState& link = m_links[static_cast<size_t>(id)];
    // The description is updated even for a link without a polygon, so IsLinkActivated returns
    // what was last set.
    link.desc.activated = activated;
    if (link.polyRef != 0) {
        // The change takes effect in the live tile, and later searches by the mesh and by crowds
        // on it see it without a rebuild.
        m_mesh->setPolyFlags(static_cast<dtPolyRef>(link.polyRef), activated ? nav::kWalkableFlag : 0);
    }
}

bool NavMesh::IsLinkActivated(int id) const {
    return ValidLink(id, "IsLinkActivated") && m_links[static_cast<size_t>(id)].desc.activated;
}

bool NavMesh::IsLinkOccupied(int id) const {
    return ValidLink(id, "IsLinkOccupied") && m_links[static_cast<size_t>(id)].occupants > 0;
}

bool NavMesh::LinkEndPoints(int id, Vec3& start, Vec3& end) const {
    // Checks without logging, because NavCrowd::IdentifyLink tries every id and unconnected links
    // are an ordinary case there.
    if (id < 0 || id >= LinkCount() || !m_links[static_cast<size_t>(id)].connected) {
        return false;
    }
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    const dtNavMesh* mesh = m_mesh;
    if (dtStatusFailed(mesh->getTileAndPolyByRef(static_cast<dtPolyRef>(m_links[static_cast<size_t>(id)].polyRef),
                                                 &tile, &poly))) {
        return false;
    }
    // Read from the tile rather than the description: Detour moves both ends onto the ground when
    // it connects them, and agents land on those adjusted points.
    start = nav::ToVec3(&tile->verts[poly->verts[0] * 3]);
    end = nav::ToVec3(&tile->verts[poly->verts[1] * 3]);
    return true;
}

// A count rather than a flag, since several agents can be on one link and it is free only when the
// last has left. An id of -1, which IdentifyLink returns when nothing matches, is ignored.
void NavMesh::AddLinkOccupant(int id, int delta) {
    if (id >= 0 && id < LinkCount()) {
        LinkState& link = m_links[static_cast<size_t>(id)];
        link.occupants = std::max(0, link.occupants + delta);
    }
}

}  // namespace engine
