#pragma once
/// Everything one frame draws, as plain data: per camera the world items (meshes, billboards,
/// line strips, 3D texts), then the screen overlay (the UI), plus the scene's light and fog.
/// A device fills it between BeginFrame and EndFrame and draws it in EndFrame.
#include <string>
#include <variant>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/Material.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Font;

/// A mesh placed in the world.
struct DrawItem {
    MeshId mesh = MeshId::None;
    Mat4 world{1.0f};
    Material material;
};

/// A camera-facing square (a particle).
struct Billboard {
    Vec3 position{0.0f};
    float size = 1.0f;  ///< edge length in world units
    Color color = Colors::White;
    float rotation = 0.0f;  ///< degrees, clockwise on screen
};

/// Billboards sharing a texture, drawn blended (alpha, or added for glows).
struct BillboardSet {
    TextureId texture = TextureId::None;
    bool additive = false;
    std::vector<Billboard> billboards;
};

/// A line through world points, drawn as a camera-facing ribbon `width` world units wide.
struct LineStrip {
    std::vector<Vec3> points;
    float width = 0.1f;
    Color color = Colors::White;
};

/// Text in the world: laid out in the object's XY plane, readable from its -Z side (facing a
/// camera that looks along +Z), anchored at the object's origin by the alignment.
struct WorldText {
    const Font* font = nullptr;  ///< must stay alive until EndFrame
    std::string text;
    Mat4 world{1.0f};
    float height = 1.0f;  ///< em size in world units
    Color color = Colors::White;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
};

/// A screen rectangle, plain or textured. Rects are pixels, top-left origin, +Y down.
struct OverlayQuad {
    RectF rect;
    Color color = Colors::White;
    TextureId texture = TextureId::None;
    RectF uv{0.0f, 0.0f, 1.0f, 1.0f};  ///< fractions of the texture, top-left origin
    float rotation = 0.0f;             ///< degrees clockwise on screen, about `pivot`
    Vec2 pivot{0.5f};                  ///< fraction of `rect`
    RectF clip;                        ///< draw only inside it; empty: no clipping
};

/// Text laid out in a screen rectangle.
struct OverlayText {
    const Font* font = nullptr;  ///< must stay alive until EndFrame
    std::string text;
    RectF rect;
    TextStyle style;
    Color color = Colors::White;
    RectF clip;
};

/// Overlay items draw in the order they were added, over every camera's picture.
using OverlayItem = std::variant<OverlayQuad, OverlayText>;

/// Linear fog by distance along the view axis: none before `start`, full `color` from `end`.
struct FogSettings {
    bool enabled = false;
    Color color{0.5f, 0.5f, 0.5f, 1.0f};
    float start = 0.0f;
    float end = 300.0f;
};

struct CameraPass {
    CameraView camera;
    /// The device's fog when the camera was added: switching fog between cameras gives each
    /// camera its own.
    FogSettings fog;
    std::vector<DrawItem> items;
    std::vector<BillboardSet> billboards;
    std::vector<LineStrip> lines;
    std::vector<WorldText> texts;
};

/// One directional light plus ambient light from above and below. Colours are sRGB; the device
/// lights in linear light and shows the result in sRGB. Lit surfaces show
/// colour * (hemisphere + lightColor * intensity * max(0, n . -direction) * unshadowed)
/// plus the material's highlight, where hemisphere blends `groundAmbient` (a face looking
/// down) into `ambient` (a face looking up) by the face's normal.
struct LightSettings {
    Vec3 direction = glm::normalize(Vec3(0.3f, -1.0f, 0.5f));  ///< the way the light travels
    Color color = Colors::White;
    float intensity = 0.8f;
    Color ambient{0.35f, 0.35f, 0.35f, 1.0f};
    Color groundAmbient{0.21f, 0.21f, 0.21f, 1.0f};
};

struct FrameData {
    IVec2 size{0};  ///< pixels
    Color clearColor = Colors::Black;
    LightSettings light;
    std::vector<CameraPass> passes;  ///< sorted by camera order at EndFrame
    std::vector<OverlayItem> overlay;

    void Clear();
};

/// What a frame drew, counted the same way by every device.
struct FrameStats {
    int cameras = 0;
    int meshes = 0;             ///< mesh items drawn (unknown meshes are skipped)
    std::size_t triangles = 0;  ///< of the drawn mesh items
    int blendedMeshes = 0;
    int billboards = 0;
    int lineSegments = 0;
    int worldGlyphs = 0;
    int overlayQuads = 0;
    int overlayTexts = 0;
    int overlayGlyphs = 0;
    int drawCalls = 0;  ///< GPU draw calls (0 on the null device)
};

}  // namespace engine
