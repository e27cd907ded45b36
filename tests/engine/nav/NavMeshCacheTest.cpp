/*
 * Checks that the cache returns a navigation mesh equal to a fresh build, whether it comes from
 * memory or from a file, and that it builds again when an input differs. CachedLevel feeds the
 * same inputs to BuildOrLoad and to Key, so a test can find the file of a level through FileOf.
 * The returned mesh does not show where it came from, so the tests read counts() to tell a build
 * from a memory hit or a file load. A second NavMeshCache on the same folder plays the part of a
 * later run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "NavTestGeometry.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshCache.h"
#include "tests/engine/anim/TempFolder.h"

using engine::NavMesh;
using engine::NavMeshCache;
using engine::NavMeshSettings;
using engine::OffMeshLinkDesc;
using engine::Vec3;

namespace {

/// Two floors joined by a link, so both the tile's polygons and its link come back from a cache.
struct CachedLevel {
    navtest::Geometry geometry;
    std::vector<OffMeshLinkDesc> links;
    NavMeshSettings settings;

    // The floors end at x = 5 and begin again at x = 8. The link from x = 4 to x = 9 is the one
    // way over that gap of 3, so a complete path between the floors proves that the link works.
    CachedLevel() {
        geometry.AddFloor(-5.0f, -5.0f, 5.0f, 5.0f);
        geometry.AddFloor(8.0f, -5.0f, 18.0f, 5.0f);
        OffMeshLinkDesc jump;
        jump.start = {4.0f, 0.0f, 0.0f};
        jump.end = {9.0f, 0.0f, 0.0f};
        links.push_back(jump);
    }

    std::unique_ptr<NavMesh> From(NavMeshCache& cache) const {
        return cache.BuildOrLoad(geometry.vertices, geometry.indices, settings, links, {});
    }
    // Must pass the same arguments as From, or FileOf(Key()) would name a different file from the
    // one BuildOrLoad reads and writes.
    std::uint64_t Key() const { return NavMeshCache::Key(geometry.vertices, geometry.indices, settings, links, {}); }
};

/// A mesh from the cache answers like a freshly built one: same polygons, a path over the link.
void ExpectSameAsBuilt(const NavMesh& mesh, const CachedLevel& level) {
    // The reference is built directly, without a cache, so a mistake in storing or loading cannot
    // appear on both sides of the comparison.
    const auto built = NavMesh::Build(level.geometry.vertices, level.geometry.indices, level.settings, level.links);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(mesh.PolygonCount(), built->PolygonCount());
    EXPECT_TRUE(mesh.IsLinkConnected(0));
    const engine::NavPath path = mesh.FindPath({-3.0f, 0.0f, 0.0f}, {15.0f, 0.0f, 0.0f});
    EXPECT_TRUE(path.complete);
    EXPECT_NEAR(path.Length(), built->FindPath({-3.0f, 0.0f, 0.0f}, {15.0f, 0.0f, 0.0f}).Length(), 1e-4f);
}

TEST(NavMeshCache, BuildsOnceThenServesFromMemoryAndFromTheFolderInALaterRun) {
    animtest::TempFolder folder;
    const CachedLevel level;
    NavMeshCache firstRun;
    firstRun.SetFolder(folder.Path("navmesh"));
    ASSERT_NE(level.From(firstRun), nullptr);
    const auto again = level.From(firstRun);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(firstRun.counts().built, 1);
    EXPECT_EQ(firstRun.counts().fromMemory, 1);
    EXPECT_TRUE(std::filesystem::exists(firstRun.FileOf(level.Key())));
    ExpectSameAsBuilt(*again, level);

    // This object starts with nothing in memory, so the folder is its one source besides building.
    NavMeshCache laterRun;
    laterRun.SetFolder(folder.Path("navmesh"));
    const auto loaded = level.From(laterRun);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(laterRun.counts().built, 0);
    EXPECT_EQ(laterRun.counts().fromFile, 1);
    ExpectSameAsBuilt(*loaded, level);
}

TEST(NavMeshCache, ChangedGeometrySettingsOrLinksBuildAgain) {
    const CachedLevel level;
    CachedLevel moved;
    moved.geometry.vertices[0].y += 0.01f;
    CachedLevel finer;
    finer.settings.cellSize = 0.15f;
    CachedLevel switchedOff;
    // Whether a link starts activated is part of the key, although the geometry stays the same.
    switchedOff.links[0].activated = false;

    NavMeshCache cache;
    ASSERT_NE(level.From(cache), nullptr);
    for (const CachedLevel* changed : {&moved, &finer, &switchedOff}) {
        EXPECT_NE(changed->Key(), level.Key());
        ASSERT_NE(changed->From(cache), nullptr);
    }
    // Just the key is computed for the carved level. No mesh is requested, so this adds nothing to
    // the counts below.
    engine::NavCarveVolume box{{{-1.0f, 0.0f, -1.0f}, {1.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 1.0f}}, 0.0f, 1.0f};
    EXPECT_NE(NavMeshCache::Key(level.geometry.vertices, level.geometry.indices, level.settings, level.links, {box}),
              level.Key());
    // One build for the base level and one for each of the three changed levels.
    EXPECT_EQ(cache.counts().built, 4);
    EXPECT_EQ(cache.counts().fromMemory, 0);
}

TEST(NavMeshCache, DamagedOrForeignFilesAreIgnoredWithAWarningAndWrittenAgain) {
    const CachedLevel level;
    animtest::TempFolder folder;
    std::string good;
    {
        NavMeshCache writer;
        writer.SetFolder(folder.Path());
        ASSERT_NE(level.From(writer), nullptr);
        std::ifstream in(writer.FileOf(level.Key()), std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Keeps the edits below in range: byte 4 has to exist, and size() - 10 would wrap round for a
    // shorter file.
    ASSERT_GT(good.size(), 64u);
    std::string flipped = good;
    // XOR with a nonzero value is sure to change the byte while the length stays the same, so the
    // size check passes and the checksum has to catch it.
    flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x5a);
    std::string otherFormat = good;
    otherFormat[4] = 9;

    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", "", "too short"},
        {"truncated", good.substr(0, good.size() - 10), "size does not match"},
        {"flipped byte", flipped, "checksum does not match"},
        {"other format", otherFormat, "format 9"},
        {"foreign", std::string(4096, 'x'), "not a navigation tile file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new cache for each case, since one that still held the mesh in memory would not need
        // to read the damaged file.
        NavMeshCache cache;
        cache.SetFolder(folder.Path());
        const std::filesystem::path file = cache.FileOf(level.Key());
        // The temporary stream is flushed and closed at the end of this statement, before the
        // cache opens the file.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        engine::ScopedLogCapture log;
        const auto mesh = level.From(cache);
        ASSERT_NE(mesh, nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.reason));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, file.string()));
        EXPECT_EQ(cache.counts().built, 1);
        ExpectSameAsBuilt(*mesh, level);
        std::ifstream in(file, std::ios::binary);
        // Comparing with the first file byte for byte also requires that building and writing the
        // same level twice gives identical output.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), good);
    }
}

TEST(NavMeshCache, AFolderThatCannotBeWrittenKeepsTheMeshInMemory) {
    animtest::TempFolder folder;
    const std::string blocker = folder.Write("blocker", "a file where the folder should be");
    const CachedLevel level;
    NavMeshCache cache;
    // The parent of this folder is a regular file, so the folder cannot be created.
    cache.SetFolder(std::filesystem::path(blocker) / "navmesh");
    engine::ScopedLogCapture log;
    ASSERT_NE(level.From(cache), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "kept in memory only"));
    ASSERT_NE(level.From(cache), nullptr);
    EXPECT_EQ(cache.counts().built, 1);
    EXPECT_EQ(cache.counts().fromMemory, 1);
}

TEST(NavMeshCache, AFailedBuildIsNotKept) {
    navtest::Geometry pillar;
    pillar.AddBox({-0.2f, 0.0f, -0.2f}, {0.2f, 3.0f, 0.2f});
    NavMeshCache cache;
    for (int attempt = 0; attempt < 2; ++attempt) {
        engine::ScopedLogCapture log;
        EXPECT_EQ(cache.BuildOrLoad(pillar.vertices, pillar.indices, {}, {}, {}), nullptr);
        // The error has to appear in both rounds, each with its own capture. This shows that the
        // second call tried to build again instead of returning a remembered null.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no walkable area"));
    }
    EXPECT_EQ(cache.counts().built, 0);
}

}  // namespace
