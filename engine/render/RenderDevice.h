#pragma once
/// The renderer's one interface, with a backend per device (NullRenderDevice for headless runs
/// and tests, GlRenderDevice for OpenGL 3.3). This base class owns what every backend shares:
/// resource ids and sizes, the frame being described, the glyph atlas and the statistics;
/// backends only upload resources and draw finished frames.
///
/// A frame:
///     device.BeginFrame(size, clearColor);
///     CameraPass& pass = device.AddCamera(view);   // any number, drawn in camera order
///     pass.items.push_back({mesh, world, material});
///     device.AddOverlay(OverlayText{...});          // the UI, over every camera
///     device.EndFrame();                            // draws; then ReadPixels may capture it
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderQuality.h"

namespace engine {

struct TextureOptions {
    bool smooth = true;   ///< linear filtering; false: nearest pixel
    bool repeat = false;  ///< wrap texture coordinates outside 0..1; false: clamp to the edge
};

class RenderDevice {
public:
    virtual ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    /// "null" or "opengl".
    virtual const char* Name() const = 0;

    /// Uploads a mesh once; draw items refer to it by id. An empty or malformed mesh logs an
    /// error and gives MeshId::None.
    MeshId CreateMesh(const MeshData& mesh);
    void DestroyMesh(MeshId mesh);
    bool HasMesh(MeshId mesh) const;
    std::size_t MeshTriangles(MeshId mesh) const;
    /// The shared mesh of a primitive, made on first use.
    MeshId PrimitiveMesh(PrimitiveType type);

    /// Makes a texture from pixels. An empty image logs an error and gives TextureId::None.
    TextureId CreateTexture(const Bitmap& image, const TextureOptions& options = {});
    /// Replaces a texture's pixels; its size may change. False (and a log line) for an unknown
    /// texture or an empty image.
    bool UpdateTexture(TextureId texture, const Bitmap& image);
    void DestroyTexture(TextureId texture);
    /// Size in pixels; (0, 0) for an unknown texture.
    IVec2 TextureSize(TextureId texture) const;
    /// A soft white disc, made on first use: the texture of blob shadows.
    TextureId BlobShadowTexture();
    /// A dark translucent disc of `radius` lying flat at `groundPoint` (raised a little to stay
    /// above the ground), for a camera pass's items.
    DrawItem BlobShadow(const Vec3& groundPoint, float radius, float opacity = 0.5f);

    /// Scene lighting and fog, kept until changed. A frame uses the light set when it began;
    /// each camera pass uses the fog set when the camera was added. Fog is off until switched on.
    void SetLight(const LightSettings& light) { m_light = light; }
    const LightSettings& Light() const { return m_light; }
    void SetFog(const FogSettings& fog) { m_fog = fog; }
    const FogSettings& Fog() const { return m_fog; }
    void SetFogEnabled(bool enabled) { m_fog.enabled = enabled; }

    /// Shadows and anti-aliasing of the frames from the next one on. A device draws what it
    /// can of it (the null device draws nothing, so it never multisamples).
    void SetQuality(const RenderQuality& quality) { m_quality = quality; }
    const RenderQuality& Quality() const { return m_quality; }
    /// Samples per pixel of the last drawn frame: 0 without multisampling.
    virtual int MsaaSamples() const { return 0; }
    /// True for a renderer without a GPU (a software rasteriser), which gets the lighter quality.
    virtual bool IsSoftware() const { return false; }

    /// Starts describing a frame of `size` pixels, first cleared to `clearColor`.
    void BeginFrame(IVec2 size, Color clearColor);
    /// Adds a camera to the frame; fill the returned pass with what it sees. The reference
    /// stays valid until the next AddCamera or EndFrame.
    CameraPass& AddCamera(const CameraView& camera);
    /// Adds a UI item over the cameras' pictures; items draw in the order added.
    void AddOverlay(OverlayItem item);
    /// Draws the frame. Items naming unknown meshes are skipped (logged once per mesh).
    void EndFrame();
    bool InFrame() const { return m_inFrame; }

    /// The last finished frame, as it was drawn (cameras in draw order), and what it drew.
    const FrameData& LastFrame() const { return m_last; }
    const FrameStats& LastStats() const { return m_stats; }
    int FramesDrawn() const { return m_framesDrawn; }

    /// Pixels of the last finished frame inside `rect` (screen pixels, top-left origin, clamped
    /// to the frame), rows top first. Empty before the first frame.
    Bitmap ReadPixels(const RectI& rect);
    /// ReadPixels made into a texture.
    TextureId CaptureTexture(const RectI& rect);

    /// The glyph cache that text drawing fills.
    GlyphAtlas& Atlas() { return m_atlas; }

protected:
    RenderDevice() = default;

    virtual void UploadMesh(MeshId id, const MeshData& mesh) = 0;
    virtual void ReleaseMesh(MeshId id) = 0;
    virtual void UploadTexture(TextureId id, const Bitmap& image, const TextureOptions& options) = 0;
    virtual void ReleaseTexture(TextureId id) = 0;
    /// Draws a finished frame; adds the glyph and draw-call counts to `stats` (the base class
    /// counted the rest).
    virtual void Render(const FrameData& frame, FrameStats& stats) = 0;
    /// Pixels of the last drawn frame; `rect` lies inside it and is not empty.
    virtual Bitmap ReadBack(const RectI& rect) = 0;

    /// True when the item's mesh exists; logs an unknown mesh once.
    bool IsDrawable(const DrawItem& item);

private:
    struct MeshRecord {
        bool alive = false;
        std::size_t triangles = 0;
    };
    struct TextureRecord {
        bool alive = false;
        IVec2 size{0};
        TextureOptions options;
    };

    void CountWorld(const FrameData& frame, FrameStats& stats);
    TextureRecord* FindTexture(TextureId texture);

    std::vector<MeshRecord> m_meshes{1};  // index 0 is MeshId::None
    std::vector<TextureRecord> m_textures{1};
    MeshId m_primitives[6] = {};
    TextureId m_blobTexture = TextureId::None;
    std::unordered_set<std::uint32_t> m_reportedMeshes;
    LightSettings m_light;
    FogSettings m_fog;
    RenderQuality m_quality;
    FrameData m_frame;
    FrameData m_last;
    FrameStats m_stats;
    GlyphAtlas m_atlas;
    bool m_inFrame = false;
    int m_framesDrawn = 0;
};

}  // namespace engine
