#include "engine/render/GlRenderDevice.h"

#include <algorithm>
#include <cstddef>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/render/Font.h"

namespace engine {
namespace {

// Meshes are lit per vertex (one directional light plus ambient), which is exact for the flat
// faces of our primitives and cheap everywhere. Bitmap rows are uploaded top row first, so GL's
// t = 0 is the image's top: mesh UVs (V up) are flipped here, quad UVs are already image space.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel, uView, uProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform vec4 uUvTransform;
uniform int uLit;
uniform vec3 uLightDirection, uLightColor, uAmbient;
out vec2 vUv;
out vec4 vColor;
out float vDepth;
void main() {
    vec4 view = uView * uModel * vec4(aPosition, 1.0);
    gl_Position = uProjection * view;
    vDepth = view.z;
    vec2 uv = aUv * uUvTransform.xy + uUvTransform.zw;
    vUv = vec2(uv.x, 1.0 - uv.y);
    vColor = uColor;
    if (uLit != 0) {
        float diffuse = max(dot(normalize(uNormalMatrix * aNormal), uLightDirection), 0.0);
        vColor.rgb *= uAmbient + uLightColor * diffuse;
    }
}
)";

const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uView, uProjection;
uniform vec2 uUvScale;
out vec2 vUv;
out vec4 vColor;
out float vDepth;
void main() {
    vec4 view = uView * vec4(aPosition, 1.0);
    gl_Position = uProjection * view;
    vDepth = view.z;
    vUv = aUv * uUvScale;
    vColor = aColor;
}
)";

// Texture modes: 0 plain colour, 1 colour texture, 2 coverage (glyph atlas, red channel).
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in float vDepth;
uniform sampler2D uTexture;
uniform int uTextureMode;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uTextureMode == 1) c *= texture(uTexture, vUv);
    else if (uTextureMode == 2) c.a *= texture(uTexture, vUv).r;
    if (uFog != 0) {
        float keep = clamp((uFogRange.y - vDepth) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
        c.rgb = mix(uFogColor, c.rgb, keep);
    }
    fragColor = c;
}
)";

constexpr int kWorldTextPixels = 48;  // raster size of 3D text glyphs
enum BlendedKind { kMesh, kBillboards, kLine, kText };

float ViewDepth(const Mat4& view, const Vec3& point) { return (view * Vec4(point, 1.0f)).z; }

template <typename Points>
Vec3 Centre(const Points& points) {
    Vec3 sum(0.0f);
    for (const auto& p : points) sum += p;
    return points.empty() ? sum : sum / float(points.size());
}

}  // namespace

void GlRenderDevice::CommonUniforms::Resolve(const GlProgram& program) {
    view = program.Location("uView");
    projection = program.Location("uProjection");
    texture = program.Location("uTexture");
    textureMode = program.Location("uTextureMode");
    fog = program.Location("uFog");
    fogColor = program.Location("uFogColor");
    fogRange = program.Location("uFogRange");
}

std::unique_ptr<GlRenderDevice> GlRenderDevice::Create(std::string* error) {
    std::unique_ptr<GlRenderDevice> device(new GlRenderDevice());
    if (!device->Init(error)) return nullptr;
    return device;
}

bool GlRenderDevice::Init(std::string* error) {
    const int version = epoxy_gl_version();
    if (version < 33 || epoxy_is_desktop_gl() == 0) {
        const std::string message = "OpenGL 3.3 is needed; the current context offers " + std::to_string(version / 10) +
                                    "." + std::to_string(version % 10);
        Log::Error(message);
        if (error) *error = message;
        return false;
    }
    if (!m_meshProgram.Build("mesh", kMeshVertex, kFragment) || !m_quadProgram.Build("quad", kQuadVertex, kFragment)) {
        if (error) *error = "the renderer's shaders do not build (see the log)";
        return false;
    }
    m_meshUniforms.Resolve(m_meshProgram);
    const auto mesh = [&](const char* name) { return m_meshProgram.Location(name); };
    m_meshUniforms.model = mesh("uModel");
    m_meshUniforms.normalMatrix = mesh("uNormalMatrix");
    m_meshUniforms.color = mesh("uColor");
    m_meshUniforms.uvTransform = mesh("uUvTransform");
    m_meshUniforms.lit = mesh("uLit");
    m_meshUniforms.lightDirection = mesh("uLightDirection");
    m_meshUniforms.lightColor = mesh("uLightColor");
    m_meshUniforms.ambient = mesh("uAmbient");
    m_quadUniforms.Resolve(m_quadProgram);
    m_quadUniforms.uvScale = m_quadProgram.Location("uUvScale");

    glGenVertexArrays(1, &m_quadVao);
    glGenBuffers(1, &m_quadVbo);
    glGenBuffers(1, &m_quadEbo);
    glBindVertexArray(m_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_quadVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_quadEbo);
    const auto stride = GLsizei(sizeof(QuadVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(QuadVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(QuadVertex, uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(QuadVertex, color));
    glBindVertexArray(0);

    glGenTextures(1, &m_atlasTexture);
    glBindTexture(GL_TEXTURE_2D, m_atlasTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Log::Info(std::string("OpenGL renderer: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return true;
}

GlRenderDevice::~GlRenderDevice() {
    for (const GlMesh& mesh : m_meshes) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vbo);
        glDeleteBuffers(1, &mesh.ebo);
    }
    if (!m_textures.empty()) glDeleteTextures(GLsizei(m_textures.size()), m_textures.data());
    glDeleteTextures(1, &m_atlasTexture);
    glDeleteVertexArrays(1, &m_quadVao);
    glDeleteBuffers(1, &m_quadVbo);
    glDeleteBuffers(1, &m_quadEbo);
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_colorBuffer);
    glDeleteRenderbuffers(1, &m_depthBuffer);
}

void GlRenderDevice::UploadMesh(MeshId id, const MeshData& mesh) {
    const auto index = std::size_t(id);
    if (m_meshes.size() <= index) m_meshes.resize(index + 1);
    GlMesh& gl = m_meshes[index];
    glGenVertexArrays(1, &gl.vao);
    glGenBuffers(1, &gl.vbo);
    glGenBuffers(1, &gl.ebo);
    glBindVertexArray(gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, uv));
    glBindVertexArray(0);
    gl.indexCount = GLsizei(mesh.indices.size());
}

void GlRenderDevice::ReleaseMesh(MeshId id) {
    GlMesh& gl = m_meshes[std::size_t(id)];
    glDeleteVertexArrays(1, &gl.vao);
    glDeleteBuffers(1, &gl.vbo);
    glDeleteBuffers(1, &gl.ebo);
    gl = {};
}

void GlRenderDevice::UploadTexture(TextureId id, const Bitmap& image, const TextureOptions& options) {
    const auto index = std::size_t(id);
    if (m_textures.size() <= index) m_textures.resize(index + 1, 0);
    GLuint& handle = m_textures[index];
    if (!handle) glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Pixels().data());
    const GLint filter = options.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlRenderDevice::ReleaseTexture(TextureId id) {
    GLuint& handle = m_textures[std::size_t(id)];
    glDeleteTextures(1, &handle);
    handle = 0;
}

GLuint GlRenderDevice::TextureHandle(TextureId texture) const {
    const auto index = std::size_t(texture);
    return index < m_textures.size() ? m_textures[index] : 0;
}

void GlRenderDevice::EnsureTarget(IVec2 size) {
    if (size == m_targetSize && m_framebuffer) return;
    if (!m_framebuffer) {
        glGenFramebuffers(1, &m_framebuffer);
        glGenRenderbuffers(1, &m_colorBuffer);
        glGenRenderbuffers(1, &m_depthBuffer);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, m_colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("The offscreen render target of " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                   " pixels is incomplete");
    }
    m_targetSize = size;
}

void GlRenderDevice::Render(const FrameData& frame, FrameStats& stats) {
    m_drawCalls = 0;
    EnsureTarget(frame.size);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, frame.size.x, frame.size.y);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, frame.clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const CameraPass& pass : frame.passes) DrawPass(frame, pass, stats);
    DrawOverlay(frame, stats);

    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, frame.size.x, frame.size.y, 0, 0, frame.size.x, frame.size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    stats.drawCalls = m_drawCalls;
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        Log::Error("OpenGL reported error " + std::to_string(error) + " while drawing a frame");
    }
}

void GlRenderDevice::SetScissor(const RectF& clip, IVec2 size) {
    // GL puts y = 0 at the bottom.
    glScissor(GLint(clip.x), GLint(float(size.y) - clip.Bottom()), GLsizei(clip.width), GLsizei(clip.height));
}

void GlRenderDevice::SetPassUniforms(const FogSettings& fog, const CommonUniforms& uniforms, const Mat4& view,
                                     const Mat4& projection) {
    SetUniform(uniforms.view, view);
    SetUniform(uniforms.projection, projection);
    SetUniform(uniforms.texture, 0);
    SetUniform(uniforms.fog, fog.enabled ? 1 : 0);
    SetUniform(uniforms.fogColor, Vec3(fog.color));
    SetUniform(uniforms.fogRange, Vec2(fog.start, std::max(fog.end, fog.start + 1e-3f)));
}

void GlRenderDevice::DrawPass(const FrameData& frame, const CameraPass& pass, FrameStats& stats) {
    const CameraView& camera = pass.camera;
    const RectF vp = camera.ViewportPixels(frame.size);
    if (vp.Empty()) return;
    glViewport(GLint(vp.x), GLint(float(frame.size.y) - vp.Bottom()), GLsizei(vp.width), GLsizei(vp.height));
    glEnable(GL_SCISSOR_TEST);
    SetScissor(vp, frame.size);
    glDepthMask(GL_TRUE);
    if (camera.clear == CameraClear::Color) {
        glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clear == CameraClear::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    const Mat4 view = camera.ViewMatrix();
    const Mat4 projection = camera.ProjectionMatrix(vp.width / vp.height);

    m_meshProgram.Use();
    SetPassUniforms(pass.fog, m_meshUniforms, view, projection);
    SetUniform(m_meshUniforms.lightDirection, -glm::normalize(frame.light.direction));
    SetUniform(m_meshUniforms.lightColor, Vec3(frame.light.color) * frame.light.intensity);
    SetUniform(m_meshUniforms.ambient, Vec3(frame.light.ambient));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    m_blended.clear();
    for (std::size_t i = 0; i < pass.items.size(); ++i) {
        const DrawItem& item = pass.items[i];
        if (!IsDrawable(item)) continue;
        if (item.material.Blended()) {
            m_blended.push_back({ViewDepth(view, Vec3(item.world[3])), kMesh, i});
        } else {
            DrawMesh(item);
        }
    }
    for (std::size_t i = 0; i < pass.billboards.size(); ++i) {
        std::vector<Vec3> positions;
        for (const Billboard& b : pass.billboards[i].billboards) positions.push_back(b.position);
        m_blended.push_back({ViewDepth(view, Centre(positions)), kBillboards, i});
    }
    for (std::size_t i = 0; i < pass.lines.size(); ++i) {
        m_blended.push_back({ViewDepth(view, Centre(pass.lines[i].points)), kLine, i});
    }
    for (std::size_t i = 0; i < pass.texts.size(); ++i) {
        m_blended.push_back({ViewDepth(view, Vec3(pass.texts[i].world[3])), kText, i});
    }
    std::stable_sort(m_blended.begin(), m_blended.end(),
                     [](const BlendedElement& a, const BlendedElement& b) { return a.depth > b.depth; });

    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    m_quadProgram.Use();
    SetPassUniforms(pass.fog, m_quadUniforms, view, projection);
    m_meshProgram.Use();
    const QuadFacing facing = QuadFacing::From(camera);
    for (const BlendedElement& element : m_blended) DrawBlended(pass, element, facing, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderDevice::DrawMesh(const DrawItem& item) {
    const Material& m = item.material;
    const glm::mat3 linear(item.world);
    SetUniform(m_meshUniforms.model, item.world);
    SetUniform(m_meshUniforms.normalMatrix, glm::transpose(glm::inverse(linear)));
    SetUniform(m_meshUniforms.color, m.color);
    SetUniform(m_meshUniforms.uvTransform, Vec4(m.textureScale, m.textureOffset));
    SetUniform(m_meshUniforms.lit, m.lit ? 1 : 0);
    const GLuint texture = TextureHandle(m.texture);
    SetUniform(m_meshUniforms.textureMode, int(texture ? TextureMode::Color : TextureMode::None));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (m.doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Front faces wind clockwise; a mirroring transform turns them anticlockwise.
        glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
    }
    const GlMesh& mesh = m_meshes[std::size_t(item.mesh)];
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    ++m_drawCalls;
}

void GlRenderDevice::Blend(bool additive) {
    glBlendFuncSeparate(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlRenderDevice::DrawBlended(const CameraPass& pass, const BlendedElement& element, const QuadFacing& facing,
                                 FrameStats& stats) {
    m_quads.clear();
    switch (element.kind) {
        case kMesh:
            m_meshProgram.Use();
            Blend(false);
            DrawMesh(pass.items[element.index]);
            return;
        case kBillboards: {
            const BillboardSet& set = pass.billboards[element.index];
            AppendBillboards(m_quads, set, facing);
            DrawWorldQuads(set.texture, set.additive);
            return;
        }
        case kLine:
            AppendLineStrip(m_quads, pass.lines[element.index], facing);
            DrawWorldQuads(TextureId::None, false);
            return;
        case kText: {
            const WorldText& text = pass.texts[element.index];
            if (!text.font) return;
            TextStyle style;
            style.size = kWorldTextPixels;
            style.horizontal = text.horizontal;
            style.vertical = text.vertical;
            const float scale = text.height / float(kWorldTextPixels);
            // Layout pixels run +Y down; the world's +Y is up.
            const Mat4 transform = text.world * glm::scale(Mat4(1.0f), Vec3(scale, -scale, scale));
            stats.worldGlyphs += AppendGlyphs(m_quads, LayoutText(*text.font, text.text, style, {}), *text.font,
                                              kWorldTextPixels, Atlas(), text.color, transform);
            m_quadProgram.Use();
            Blend(false);
            glDisable(GL_CULL_FACE);
            UploadQuads();
            DrawGlyphQuads(0, m_quads.size() / 4);
            return;
        }
    }
}

void GlRenderDevice::DrawWorldQuads(TextureId texture, bool additive) {
    m_quadProgram.Use();
    Blend(additive);
    glDisable(GL_CULL_FACE);
    UploadQuads();
    const GLuint handle = TextureHandle(texture);
    DrawQuads(0, m_quads.size() / 4, handle ? TextureMode::Color : TextureMode::None, handle, Vec2(1.0f));
}

void GlRenderDevice::UploadQuads() {
    const std::size_t quadCount = m_quads.size() / 4;
    glBindVertexArray(m_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_quadVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_quads.size() * sizeof(QuadVertex)), m_quads.data(), GL_STREAM_DRAW);
    if (quadCount <= m_quadIndexCapacity) return;
    m_quadIndexCapacity = std::max(quadCount, m_quadIndexCapacity * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(m_quadIndexCapacity * 6);
    for (std::uint32_t q = 0; q < m_quadIndexCapacity; ++q) {
        const std::uint32_t v = q * 4;
        indices.insert(indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
}

void GlRenderDevice::DrawQuads(std::size_t first, std::size_t count, TextureMode mode, GLuint texture, Vec2 uvScale) {
    if (count == 0) return;
    SetUniform(m_quadUniforms.textureMode, int(mode));
    SetUniform(m_quadUniforms.uvScale, uvScale);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(m_quadVao);
    glDrawElements(GL_TRIANGLES, GLsizei(count * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * 6 * sizeof(std::uint32_t)));
    ++m_drawCalls;
}

void GlRenderDevice::DrawGlyphQuads(std::size_t first, std::size_t count) {
    SyncAtlas();
    const GlyphAtlas& atlas = Atlas();
    DrawQuads(first, count, TextureMode::Coverage, m_atlasTexture,
              Vec2(1.0f / float(atlas.Width()), 1.0f / float(atlas.Height())));
}

void GlRenderDevice::SyncAtlas() {
    const GlyphAtlas& atlas = Atlas();
    if (atlas.Version() == m_atlasVersion) return;
    glBindTexture(GL_TEXTURE_2D, m_atlasTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.Width(), atlas.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.Coverage().data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    m_atlasVersion = atlas.Version();
}

void GlRenderDevice::DrawOverlay(const FrameData& frame, FrameStats& stats) {
    if (frame.overlay.empty()) return;
    // Build every quad first, so that the atlas holds all glyphs before it is uploaded once.
    m_quads.clear();
    m_batches.clear();
    const auto addBatch = [&](std::size_t first, TextureId texture, bool glyphs, const RectF& clip) {
        const std::size_t count = m_quads.size() / 4 - first;
        if (count == 0) return;
        QuadBatch* last = m_batches.empty() ? nullptr : &m_batches.back();
        const bool sameClip = last && last->clip.x == clip.x && last->clip.y == clip.y &&
                              last->clip.width == clip.width && last->clip.height == clip.height;
        if (last && sameClip && last->texture == texture && last->glyphs == glyphs &&
            last->first + last->count == first) {
            last->count += count;
        } else {
            m_batches.push_back({first, count, texture, glyphs, clip});
        }
    };
    for (const OverlayItem& item : frame.overlay) {
        const std::size_t first = m_quads.size() / 4;
        if (const auto* quad = std::get_if<OverlayQuad>(&item)) {
            AppendOverlayQuad(m_quads, *quad);
            addBatch(first, quad->texture, false, quad->clip);
        } else if (const auto& text = std::get<OverlayText>(item); text.font) {
            const TextLayoutResult layout = LayoutText(*text.font, text.text, text.style, text.rect);
            stats.overlayGlyphs += AppendGlyphs(m_quads, layout, *text.font, std::max(text.style.size, 1), Atlas(),
                                                text.color);
            addBatch(first, TextureId::None, true, text.clip);
        }
    }
    m_quadProgram.Use();
    SetUniform(m_quadUniforms.view, Mat4(1.0f));
    SetUniform(m_quadUniforms.projection,
               glm::ortho(0.0f, float(frame.size.x), float(frame.size.y), 0.0f, -1.0f, 1.0f));
    SetUniform(m_quadUniforms.texture, 0);
    SetUniform(m_quadUniforms.fog, 0);
    glViewport(0, 0, frame.size.x, frame.size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    Blend(false);
    UploadQuads();
    for (const QuadBatch& batch : m_batches) {
        if (batch.clip.Empty()) {
            glDisable(GL_SCISSOR_TEST);
        } else {
            glEnable(GL_SCISSOR_TEST);
            SetScissor(batch.clip, frame.size);
        }
        if (batch.glyphs) {
            DrawGlyphQuads(batch.first, batch.count);
        } else {
            const GLuint handle = TextureHandle(batch.texture);
            DrawQuads(batch.first, batch.count, handle ? TextureMode::Color : TextureMode::None, handle, Vec2(1.0f));
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

Bitmap GlRenderDevice::ReadBack(const RectI& rect) {
    Bitmap image(rect.width, rect.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(rect.x, m_targetSize.y - rect.y - rect.height, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Pixels().data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    image.FlipRows();
    return image;
}

}  // namespace engine
