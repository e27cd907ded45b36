#pragma once
/// The OpenGL 3.3 core device (through libepoxy). Frames are drawn into an offscreen target of
/// the frame's size (multisampled when the quality asks for it, then resolved), which EndFrame
/// then copies to the window; screen captures read that target, so they work after the window
/// was presented and with hidden windows. The target and textures are sRGB: meshes are lit and
/// blended in linear light, the UI overlay is drawn in sRGB as authored. Each camera pass with
/// shadows first draws the shadow casters into the directional light's shadow map.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlProgram.h"
#include "engine/render/QuadBuilder.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class GlRenderDevice final : public RenderDevice {
public:
    /// Needs the GL 3.3 (or later) core context of a Window to be current, and stays bound to
    /// it. Returns null and logs why (also into `error`) when the context is too old or the
    /// shaders do not build.
    static std::unique_ptr<GlRenderDevice> Create(std::string* error = nullptr);
    ~GlRenderDevice() override;
    const char* Name() const override { return "opengl"; }
    int MsaaSamples() const override { return m_targetSamples; }
    bool IsSoftware() const override { return m_software; }

protected:
    void UploadMesh(MeshId id, const MeshData& mesh) override;
    void ReleaseMesh(MeshId id) override;
    void UploadTexture(TextureId id, const Bitmap& image, const TextureOptions& options) override;
    void ReleaseTexture(TextureId id) override;
    void Render(const FrameData& frame, FrameStats& stats) override;
    Bitmap ReadBack(const RectI& rect) override;

private:
    GlRenderDevice() = default;
    bool Init(std::string* error);

    struct GlMesh {
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLsizei indexCount = 0;
    };
    /// Uniforms both programs share (the fragment stage is the same).
    struct CommonUniforms {
        GLint view, projection, texture, textureMode, fog, fogColor, fogRange;
        void Resolve(const GlProgram& program);
    };
    struct MeshUniforms : CommonUniforms {
        GLint model, normalMatrix, color, uvTransform, worldUv, lit, lightDirection, lightColor, skyAmbient,
            groundAmbient;
        GLint cameraPosition, specular, shininess, shadowMatrix, shadowMap, shadowSamples, shadowTexel,
            shadowNormalOffset;
    };
    struct QuadUniforms : CommonUniforms {
        GLint uvScale, linearOutput;
    };
    struct ShadowUniforms {
        GLint model, lightViewProjection;
    };
    /// What one blended element of a camera pass is, for sorting back to front.
    struct BlendedElement {
        float depth;
        int kind;
        std::size_t index;
    };
    /// A run of overlay quads drawn with one call.
    struct QuadBatch {
        std::size_t first, count;
        TextureId texture;
        bool glyphs;
        RectF clip;
    };
    enum class TextureMode { None = 0, Color = 1, Coverage = 2 };

    void EnsureTarget(IVec2 size, int samples);
    void ReleaseTarget();
    void EnsureShadowMap(int size);
    /// Draws the pass's casters into the shadow map; false when the pass gets no shadows.
    bool DrawShadowMap(const FrameData& frame, const CameraPass& pass, float aspect);
    void DrawPass(const FrameData& frame, const CameraPass& pass, FrameStats& stats);
    void SetLightUniforms(const FrameData& frame, const CameraPass& pass, bool shadowed);
    void SetPassUniforms(const FogSettings& fog, const CommonUniforms& uniforms, const Mat4& view,
                         const Mat4& projection);
    void DrawMesh(const DrawItem& item);
    void DrawBlended(const CameraPass& pass, const BlendedElement& element, const QuadFacing& facing,
                     FrameStats& stats);
    void DrawOverlay(const FrameData& frame, FrameStats& stats);
    /// Uploads `m_quads`, then draws quads [first, first + count) with a texture mode.
    void UploadQuads();
    void DrawQuads(std::size_t first, std::size_t count, TextureMode mode, GLuint texture, Vec2 uvScale);
    void DrawWorldQuads(TextureId texture, bool additive);
    void DrawGlyphQuads(std::size_t first, std::size_t count);
    void SyncAtlas();
    void SetScissor(const RectF& clip, IVec2 size);
    GLuint TextureHandle(TextureId texture) const;
    void Blend(bool additive);

    GlProgram m_meshProgram;
    GlProgram m_quadProgram;
    GlProgram m_shadowProgram;
    MeshUniforms m_meshUniforms{};
    QuadUniforms m_quadUniforms{};
    ShadowUniforms m_shadowUniforms{};
    std::vector<GlMesh> m_meshes;
    std::vector<GLuint> m_textures;
    GLuint m_quadVao = 0, m_quadVbo = 0, m_quadEbo = 0;
    std::size_t m_quadIndexCapacity = 0;
    std::vector<QuadVertex> m_quads;
    std::vector<BlendedElement> m_blended;
    std::vector<QuadBatch> m_batches;
    GLuint m_atlasTexture = 0;
    std::uint64_t m_atlasVersion = 0;
    // The resolved frame (read back and copied to the window) and, with multisampling, the
    // multisampled one drawn into.
    GLuint m_framebuffer = 0, m_colorBuffer = 0, m_depthBuffer = 0;
    GLuint m_msFramebuffer = 0, m_msColorBuffer = 0, m_msDepthBuffer = 0;
    GLuint m_drawFramebuffer = 0;
    IVec2 m_targetSize{0};
    int m_targetSamples = 0;
    int m_maxSamples = 0;
    GLuint m_shadowFramebuffer = 0, m_shadowTexture = 0;
    int m_shadowMapSize = 0;
    Mat4 m_shadowMatrix{1.0f};
    float m_shadowTexel = 0.0f;
    int m_passShadowSamples = 0;  // shadow lookups per pixel in the pass being drawn
    bool m_software = false;
    int m_drawCalls = 0;
};

}  // namespace engine
