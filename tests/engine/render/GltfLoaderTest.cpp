#include <gtest/gtest.h>

#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/GltfLoader.h"

#include <glm/gtx/string_cast.hpp>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A glTF file with one node (moved 2 along +Z) holding a red half-transparent triangle that
// faces +Z, plus a line primitive that the loader must skip.
class GltfLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("tromble_gltf_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
        const std::uint16_t indices[] = {0, 1, 2, 0};
        std::ofstream bin(m_dir / "tri.bin", std::ios::binary);
        bin.write(reinterpret_cast<const char*>(positions), sizeof positions);
        bin.write(reinterpret_cast<const char*>(indices), sizeof indices);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Write(const std::string& name, const std::string& json) {
        std::ofstream(m_dir / name) << json;
        return (m_dir / name).string();
    }

    static std::string Model(int indexCount) {
        return R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
  "nodes": [{"mesh": 0, "translation": [0, 0, 2]}],
  "meshes": [{"name": "tri", "primitives": [
      {"attributes": {"POSITION": 0}, "indices": 1, "material": 0},
      {"attributes": {"POSITION": 0}, "mode": 1}]}],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 0.5]}}],
  "buffers": [{"uri": "tri.bin", "byteLength": 44}],
  "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36},
                  {"buffer": 0, "byteOffset": 36, "byteLength": 8}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3",
                 "min": [0, 0, 0], "max": [1, 1, 0]},
                {"bufferView": 1, "componentType": 5123, "count": )" +
               std::to_string(indexCount) + R"(, "type": "SCALAR"}]})";
    }

    fs::path m_dir;
};

TEST_F(GltfLoaderTest, ReadsTrianglesMirroredIntoOurWorldWithTheirColour) {
    ScopedLogCapture log;
    const auto model = LoadGltf(Write("tri.gltf", Model(3)));
    ASSERT_TRUE(model.has_value());
    ASSERT_EQ(model->parts.size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a triangle list"));
    const ModelPart& part = model->parts[0];
    EXPECT_EQ(part.name, "tri");
    EXPECT_EQ(part.baseColor, Color(1, 0, 0, 0.5f));
    ASSERT_TRUE(part.mesh.IsValid());
    ASSERT_EQ(part.mesh.TriangleCount(), 1u);
    Vec3 min, max;
    part.mesh.Bounds(min, max);
    // The node's translation is applied and X is mirrored.
    EXPECT_EQ(min, Vec3(-1, 0, 2));
    EXPECT_EQ(max, Vec3(0, 1, 2));
    // The triangle faced +Z in the file; it still does, and winds clockwise seen from there.
    const auto& v = part.mesh.vertices;
    const auto& i = part.mesh.indices;
    const Vec3 face = glm::cross(v[i[1]].position - v[i[0]].position, v[i[2]].position - v[i[0]].position);
    EXPECT_GT(face.z, 0.0f);
    for (const Vertex& vertex : v) EXPECT_NEAR(vertex.normal.z, 1.0f, 1e-5f);
    for (const Vertex& vertex : v) EXPECT_EQ(vertex.color, Colors::White);  // none in the file
}

TEST_F(GltfLoaderTest, VertexColoursAreRead) {
    // The positions double as RGB colours: black, red and green.
    std::string json = Model(3);
    const std::string plain = R"({"POSITION": 0}, "indices": 1)";
    json.replace(json.find(plain), plain.size(), R"({"POSITION": 0, "COLOR_0": 0}, "indices": 1)");
    const auto model = LoadGltf(Write("painted.gltf", json));
    ASSERT_TRUE(model.has_value());
    ASSERT_EQ(model->parts.size(), 1u);
    const auto& v = model->parts[0].mesh.vertices;
    ASSERT_EQ(v.size(), 3u);
    // Each vertex keeps its colour, whatever order the loader leaves them in; X is mirrored.
    for (const Vertex& vertex : v) {
        const Vec3 p = vertex.position;
        const Color expected = p.x < -0.5f ? Color(1, 0, 0, 1) : p.y > 0.5f ? Color(0, 1, 0, 1) : Color(0, 0, 0, 1);
        EXPECT_LT(glm::distance(vertex.color, expected), 1e-5f) << glm::to_string(p) << glm::to_string(vertex.color);
    }
}

TEST_F(GltfLoaderTest, BadFilesLogAndDoNotCrash) {
    ScopedLogCapture log;
    EXPECT_FALSE(LoadGltf((m_dir / "missing.gltf").string()).has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing.gltf"));
    EXPECT_FALSE(LoadGltf(Write("broken.gltf", "{ not json")).has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.gltf"));
    // Indices that run past their buffer view: the primitive is skipped, the file still loads.
    const auto overrun = LoadGltf(Write("overrun.gltf", Model(40)));
    ASSERT_TRUE(overrun.has_value());
    EXPECT_TRUE(overrun->parts.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unreadable indices"));
}

}  // namespace
}  // namespace engine
