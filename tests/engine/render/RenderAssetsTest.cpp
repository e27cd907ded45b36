// Renderers name images and glTF models by content path: they load through Assets, upload
// once per asset, and draw with the model's parts and colours.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "RenderSceneFixture.h"
#include "engine/content/SceneLoader.h"
#include "engine/render/RenderContent.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A content root with an image and a one-triangle model (red, half transparent, 2 along +Z).
class RenderAssetsTest : public RenderSceneFixture {
protected:
    // The process id in the folder name keeps two test programs running at the same time out of
    // each other's files.
    RenderAssetsTest() {
        m_root = fs::temp_directory_path() / ("tromble_render_assets_" + std::to_string(::getpid()));
        fs::create_directories(m_root / "images");
        fs::create_directories(m_root / "models");
        Bitmap(4, 4, Color(0, 1, 0, 1)).WritePng((m_root / "images/Grass.png").string());
        // Nine floats take 36 bytes, which is where the second buffer view in the glTF text starts
        // reading indices.
        const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
        // The accessor reads three indices; the fourth value pads 6 bytes to 8, so the file has
        // the declared 36 + 8 = 44 bytes.
        const std::uint16_t indices[] = {0, 1, 2, 0};
        // This stream is flushed when the constructor returns, so the model must not be loaded
        // before then.
        std::ofstream bin(m_root / "models/tri.bin", std::ios::binary);
        bin.write(reinterpret_cast<const char*>(positions), sizeof positions);
        bin.write(reinterpret_cast<const char*>(indices), sizeof indices);
        std::ofstream(m_root / "models/Tri.gltf") << R"({"asset": {"version": "2.0"}, "scene": 0,
  "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0, "translation": [0, 0, 2]}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 0.5]}}],
  "buffers": [{"uri": "tri.bin", "byteLength": 44}],
  "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 8}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
                {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}]})";
        // The roots are shared by the whole program, so the old ones are kept for the destructor
        // to put back.
        m_previousRoots = Assets::Roots();
        Assets::SetRoots({m_root.string()});
        // Drops what earlier tests loaded under other roots, so paths are looked up afresh in this
        // folder.
        Assets::ClearCache();
    }
    ~RenderAssetsTest() override {
        Assets::SetRoots(m_previousRoots);
        Assets::ClearCache();
        fs::remove_all(m_root);
    }

    fs::path m_root;
    std::vector<std::string> m_previousRoots;
};

TEST_F(RenderAssetsTest, AModelAndAnImageByPathDrawWithOneTexturePerImage) {
    const Json scene = SceneLoader::Parse(R"({"objects": [
        {"name": "Cam", "position": [0, 0, -5], "components": [{"type": "Camera"}]},
        {"name": "Barrel", "position": [1, 0, 0], "components": [
          {"type": "MeshRenderer", "mesh": "models/Tri", "material": {"color": [1, 1, 0.5], "texture": "images/Grass"}}]},
        {"name": "Leaf", "components": [{"type": "SpriteRenderer", "sprite": "images/Grass"}]}]})",
                                          "assets");
    ScopedLogCapture log(LogLevel::Warning);
    ASSERT_TRUE(SceneLoader::BuildScene(world, scene, "assets"));
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

    const CameraPass& pass = Frame().passes[0];
    ASSERT_EQ(pass.items.size(), 2u);
    const DrawItem& model = pass.items[0];
    EXPECT_EQ(device.MeshTriangles(model.mesh), 1u);
    // (1, 1, 0.5, 1) times (1, 0, 0, 0.5) is (1, 0, 0, 0.5); the scene gives three numbers, so its
    // alpha counts as 1.
    EXPECT_EQ(model.material.color, Color(1, 0, 0, 0.5f));  // material colour x the part's base colour
    EXPECT_NE(model.material.texture, TextureId::None);
    EXPECT_EQ(device.TextureSize(model.material.texture), IVec2(4, 4));
    // The sprite and the barrel name the same image, so one upload must serve both.
    EXPECT_EQ(pass.items[1].material.texture, model.material.texture);

    const auto* barrel = world.Find("Barrel")->GetComponent<MeshRenderer>();
    // Mirroring turns the triangle's x range 0..1 into -1..0, and the barrel's x of 1 moves it
    // back to 0..1. The z of 2 comes from the model's own node.
    EXPECT_NEAR(glm::distance(barrel->bounds().min(), Vec3(0, 0, 2)), 0.0f, 1e-5f);  // X mirrored, then moved
    EXPECT_NEAR(glm::distance(barrel->bounds().max(), Vec3(1, 1, 2)), 0.0f, 1e-5f);
}

TEST_F(RenderAssetsTest, AMissingImageIsAnErrorNamingTheObject) {
    const Json scene = SceneLoader::Parse(R"({"objects": [{"name": "Sign", "components": [
        {"type": "SpriteRenderer", "sprite": "images/Nowhere"}]}]})",
                                          "missing");
    ScopedLogCapture log(LogLevel::Error);
    // The result is not checked: what matters is that the object and its component exist
    // afterwards, with a null sprite.
    SceneLoader::BuildScene(world, scene, "missing");
    EXPECT_TRUE(log.Contains("object 'Sign'"));
    EXPECT_TRUE(log.Contains("images/Nowhere"));
    EXPECT_EQ(world.Find("Sign")->GetComponent<SpriteRenderer>()->sprite, nullptr);
}

}  // namespace
}  // namespace engine
