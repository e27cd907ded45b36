/*
 * Draws a frame's camera passes and overlay with OpenGL into an offscreen target, then copies the
 * result to the window. A pass first renders its shadow map, then opaque meshes, then blended
 * elements from back to front; the overlay follows after the last pass. Meshes and textures live
 * in tables indexed by their ids. Quads for billboards, lines, text and overlay are built in one
 * shared scratch list and drawn through one vertex array. The methods set the GL state they depend
 * on, since earlier steps leave it changed, and need a current context.
 */
#include "engine/render/GlRenderDevice.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/render/ColorSpace.h"
#include "engine/render/Font.h"
#include "engine/render/ShadowFrustum.h"

namespace engine {
namespace {

// Meshes are lit per pixel in linear light: a hemisphere ambient term, the directional light
// (dimmed where the shadow map says something stands between the surface and the light) and a
// Blinn-Phong highlight. Material and vertex colours arrive in sRGB and are decoded here;
// textures are sRGB textures, decoded by the sampler; the sRGB target encodes what is written.
// Bitmap rows are uploaded top row first, so GL's t = 0 is the image's top: mesh UVs (V up)
// are flipped here, quad UVs are already image space.
#define TROMBLE_SRGB_FUNCTIONS                                                                                  \
    "vec3 ToLinear(vec3 c) { return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(0.04045, c)); }\n" \
    "vec3 ToSrgb(vec3 c) { return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, c)); }\n"
// The world's distance fog, the same for meshes and world quads: with uFog on, a colour fades
// into uFogColor from uFogRange.x to uFogRange.y of view depth.
#define TROMBLE_FOG_FUNCTION                                                                   \
    "uniform int uFog;\n"                                                                      \
    "uniform vec3 uFogColor;\n"                                                                \
    "uniform vec2 uFogRange;\n"                                                                \
    "vec3 Fogged(vec3 rgb, float depth) {\n"                                                   \
    "    if (uFog == 0) return rgb;\n"                                                         \
    "    float keep = clamp((uFogRange.y - depth) / (uFogRange.y - uFogRange.x), 0.0, 1.0);\n" \
    "    return mix(uFogColor, rgb, keep);\n"                                                  \
    "}\n"

// uColor is already linear when it arrives, while vertex colours are decoded here. The shadow
// position is not divided by w, so the light's matrix must leave w at 1. With uWorldUv the texture
// is projected along the normal's largest axis: a floor, whose normal points along y, takes its
// coordinates from world x and z. The comparison needs just the ratio of the components, so the
// normal can stay unnormalised.
const char* kMeshVertex = "#version 330 core\n" TROMBLE_SRGB_FUNCTIONS R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel, uView, uProjection, uShadowMatrix;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform vec4 uUvTransform;
uniform int uWorldUv;
uniform float uShadowNormalOffset;
out vec2 vUv;
out vec4 vColor;
out float vDepth;
out vec3 vNormal;
out vec3 vWorld;
out vec3 vShadow;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec4 view = uView * world;
    gl_Position = uProjection * view;
    vDepth = view.z;
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    // Looked up a little off the surface, so that a face does not shadow itself.
    vec3 offset = normalize(vNormal) * uShadowNormalOffset;
    vShadow = (uShadowMatrix * vec4(world.xyz + offset, 1.0)).xyz * 0.5 + 0.5;
    vec2 uv = aUv;
    if (uWorldUv != 0) {
        vec3 a = abs(vNormal);
        uv = a.y >= max(a.x, a.z) ? world.xz : (a.x >= a.z ? world.zy : world.xy);
    }
    uv = uv * uUvTransform.xy + uUvTransform.zw;
    vUv = vec2(uv.x, 1.0 - uv.y);
    vColor = uColor * vec4(ToLinear(aColor.rgb), aColor.a);
}
)";

// uShadowSamples: 0 no shadow, 1 one filtered lookup, 4 four (a softer edge).
const char* kMeshFragment = "#version 330 core\n" TROMBLE_FOG_FUNCTION R"(
in vec2 vUv;
in vec4 vColor;
in float vDepth;
in vec3 vNormal;
in vec3 vWorld;
in vec3 vShadow;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform int uTextureMode;
uniform int uLit;
uniform vec3 uLightDirection, uLightColor, uSkyAmbient, uGroundAmbient, uCameraPosition;
uniform float uSpecular, uShininess;
uniform int uShadowSamples;
uniform float uShadowTexel;
out vec4 fragColor;
float Unshadowed() {
    if (uShadowSamples == 0 || vShadow.z >= 1.0) return 1.0;
    if (uShadowSamples == 1) return texture(uShadowMap, vShadow);
    float d = uShadowTexel * 0.75;
    return 0.25 * (texture(uShadowMap, vShadow + vec3(-d, -d, 0.0)) + texture(uShadowMap, vShadow + vec3(d, -d, 0.0)) +
                   texture(uShadowMap, vShadow + vec3(-d, d, 0.0)) + texture(uShadowMap, vShadow + vec3(d, d, 0.0)));
}
void main() {
    vec4 c = vColor;
    if (uTextureMode == 1) c *= texture(uTexture, vUv);
    if (uLit != 0) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        float facing = dot(n, uLightDirection);
        float unshadowed = facing > 0.0 ? Unshadowed() : 0.0;
        vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
        c.rgb *= ambient + uLightColor * (max(facing, 0.0) * unshadowed);
        if (uSpecular > 0.0 && unshadowed > 0.0) {
            vec3 halfway = normalize(uLightDirection + normalize(uCameraPosition - vWorld));
            c.rgb += uLightColor * (uSpecular * pow(max(dot(n, halfway), 0.0), uShininess) * unshadowed);
        }
    }
    c.rgb = Fogged(c.rgb, vDepth);
    fragColor = c;
}
)";

// There is no model matrix: positions arrive in world space, or in pixels for the overlay.
// uUvScale turns atlas texels into texture coordinates, so in an atlas 512 texels wide texel 128
// becomes 0.25. Quads with an ordinary texture pass a scale of 1.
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
// In the world (uLinearOutput 1) quads are blended in linear light like meshes; the overlay is
// written to the target as sRGB values, blended as the UI was authored.
const char* kQuadFragment = "#version 330 core\n" TROMBLE_SRGB_FUNCTIONS TROMBLE_FOG_FUNCTION R"(
in vec2 vUv;
in vec4 vColor;
in float vDepth;
uniform sampler2D uTexture;
uniform int uTextureMode;
uniform int uLinearOutput;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uLinearOutput != 0) c.rgb = ToLinear(c.rgb);
    if (uTextureMode == 1) {
        vec4 t = texture(uTexture, vUv);
        if (uLinearOutput == 0) t.rgb = ToSrgb(t.rgb);
        c *= t;
    } else if (uTextureMode == 2) {
        c.a *= texture(uTexture, vUv).r;
    }
    c.rgb = Fogged(c.rgb, vDepth);
    fragColor = c;
}
)";

// Position sits at location 0 as in the mesh shader, so the vertex arrays made by UploadMesh serve
// both programs; the other attributes are simply not read.
const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel, uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

// Empty on purpose: the shadow framebuffer has no colour attachment, and depth is written without
// the shader's help.
const char* kShadowFragment = R"(#version 330 core
void main() {}
)";

/// Mesa's and others' software rasterisers, by the names they give as GL_RENDERER.
bool IsSoftwareRenderer(std::string name) {
    // The character goes through unsigned char because tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* soft : {"llvmpipe", "softpipe", "swiftshader", "software", "swrast"}) {
        if (name.find(soft) != std::string::npos) return true;
    }
    return false;
}

constexpr int kWorldTextPixels = 48;  // raster size of 3D text glyphs
// Tells DrawBlended which of the pass's lists an element's index refers to.
enum BlendedKind { kMesh, kBillboards, kLine, kText };

// Depth along the view axis, growing away from the camera, which is the key for sorting blended
// elements.
float ViewDepth(const Mat4& view, const Vec3& point) { return (view * Vec4(point, 1.0f)).z; }

// The average of the points, used as the sorting position of a whole billboard set or line. An
// empty list gives the origin instead of dividing by zero.
template <typename Points>
Vec3 Centre(const Points& points) {
    Vec3 sum(0.0f);
    for (const auto& p : points) sum += p;
    return points.empty() ? sum : sum / float(points.size());
}

}  // namespace

// Shared by the mesh and quad programs, which both declare these uniforms. A name that a program
// lacks would yield -1, and GL ignores writes to that location.
void GlRenderDevice::CommonUniforms::Resolve(const GlProgram& program) {
    view = program.Location("uView");
    projection = program.Location("uProjection");
    texture = program.Location("uTexture");
    textureMode = program.Location("uTextureMode");
    fog = program.Location("uFog");
    fogColor = program.Location("uFogColor");
    fogRange = program.Location("uFogRange");
}

// Hands out a device just when Init has succeeded. Otherwise the partly built device is destroyed
// on return and the reason is left in `error`, if the caller passed one.
std::unique_ptr<GlRenderDevice> GlRenderDevice::Create(std::string* error) {
    std::unique_ptr<GlRenderDevice> device(new GlRenderDevice());
    if (!device->Init(error)) return nullptr;
    return device;
}

bool GlRenderDevice::Init(std::string* error) {
    const int version = epoxy_gl_version();
    // epoxy reports the version as ten times the major number plus the minor one, so 33 stands for
    // 3.3. OpenGL ES contexts are turned away as well, because the shaders are written for desktop
    // GLSL 330 core.
    if (version < 33 || epoxy_is_desktop_gl() == 0) {
        const std::string message = "OpenGL 3.3 is needed; the current context offers " + std::to_string(version / 10) +
                                    "." + std::to_string(version % 10);
        Log::Error(message);
        if (error) *error = message;
        return false;
    }
    if (!m_meshProgram.Build("mesh", kMeshVertex, kMeshFragment) ||
        !m_quadProgram.Build("quad", kQuadVertex, kQuadFragment) ||
        !m_shadowProgram.Build("shadow", kShadowVertex, kShadowFragment)) {
        if (error) *error = "the renderer's shaders do not build (see the log)";
        return false;
    }
    // Locations exist once a program is linked, so they are looked up after all three builds and
    // kept, which spares a lookup by name for each draw.
    m_meshUniforms.Resolve(m_meshProgram);
    const auto mesh = [&](const char* name) { return m_meshProgram.Location(name); };
    m_meshUniforms.model = mesh("uModel");
    m_meshUniforms.normalMatrix = mesh("uNormalMatrix");
    m_meshUniforms.color = mesh("uColor");
    m_meshUniforms.uvTransform = mesh("uUvTransform");
    m_meshUniforms.worldUv = mesh("uWorldUv");
    m_meshUniforms.lit = mesh("uLit");
    m_meshUniforms.lightDirection = mesh("uLightDirection");
    m_meshUniforms.lightColor = mesh("uLightColor");
    m_meshUniforms.skyAmbient = mesh("uSkyAmbient");
    m_meshUniforms.groundAmbient = mesh("uGroundAmbient");
    m_meshUniforms.cameraPosition = mesh("uCameraPosition");
    m_meshUniforms.specular = mesh("uSpecular");
    m_meshUniforms.shininess = mesh("uShininess");
    m_meshUniforms.shadowMatrix = mesh("uShadowMatrix");
    m_meshUniforms.shadowMap = mesh("uShadowMap");
    m_meshUniforms.shadowSamples = mesh("uShadowSamples");
    m_meshUniforms.shadowTexel = mesh("uShadowTexel");
    m_meshUniforms.shadowNormalOffset = mesh("uShadowNormalOffset");
    m_quadUniforms.Resolve(m_quadProgram);
    m_quadUniforms.uvScale = m_quadProgram.Location("uUvScale");
    m_quadUniforms.linearOutput = m_quadProgram.Location("uLinearOutput");
    m_shadowUniforms.model = m_shadowProgram.Location("uModel");
    m_shadowUniforms.lightViewProjection = m_shadowProgram.Location("uLightViewProjection");
    // EnsureTarget limits the requested sample count to this.
    glGetIntegerv(GL_MAX_SAMPLES, &m_maxSamples);

    glGenVertexArrays(1, &m_quadVao);
    glGenBuffers(1, &m_quadVbo);
    glGenBuffers(1, &m_quadEbo);
    // The vertex array records the element buffer bound while it is bound, and each attribute
    // pointer records the array buffer of that moment. Both buffers must therefore be bound before
    // the pointers are set; afterwards binding m_quadVao is enough to draw.
    glBindVertexArray(m_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_quadVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_quadEbo);
    // The attribute numbers below must match the layout locations in kQuadVertex.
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
    // A filter without mipmaps is required: the texture has one level, and GL's default minifying
    // filter would make it incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    m_software = IsSoftwareRenderer(renderer);
    Log::Info("OpenGL renderer: " + renderer + ", " + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
              (m_software ? " (software: the lighter quality setting)" : ""));
    return true;
}

// The GL context has to be current here as well. Slots emptied by ReleaseMesh or ReleaseTexture
// hold name 0, which the glDelete calls ignore.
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
    ReleaseTarget();
    glDeleteFramebuffers(1, &m_shadowFramebuffer);
    glDeleteTextures(1, &m_shadowTexture);
}

// The id is the index into the mesh table, which grows to fit it; skipped ids leave default
// entries behind.
void GlRenderDevice::UploadMesh(MeshId id, const MeshData& mesh) {
    const auto index = std::size_t(id);
    if (m_meshes.size() <= index) m_meshes.resize(index + 1);
    // Taken after the resize, which may move the entries and would leave an earlier reference
    // dangling.
    GlMesh& gl = m_meshes[index];
    glGenVertexArrays(1, &gl.vao);
    glGenBuffers(1, &gl.vbo);
    glGenBuffers(1, &gl.ebo);
    glBindVertexArray(gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    // Bound while the vertex array is bound, so the array remembers it and drawing needs no
    // separate index buffer binding.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    // These locations must match the inputs of kMeshVertex.
    const auto stride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, uv));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, color));
    glBindVertexArray(0);
    gl.indexCount = GLsizei(mesh.indices.size());
}

void GlRenderDevice::ReleaseMesh(MeshId id) {
    GlMesh& gl = m_meshes[std::size_t(id)];
    glDeleteVertexArrays(1, &gl.vao);
    glDeleteBuffers(1, &gl.vbo);
    glDeleteBuffers(1, &gl.ebo);
    // The slot is cleared but stays in the table, so the ids of other meshes keep pointing at
    // their own entries.
    gl = {};
}

// Uploading again under the same id reuses the GL texture and replaces its image and its filter
// and wrap settings.
void GlRenderDevice::UploadTexture(TextureId id, const Bitmap& image, const TextureOptions& options) {
    const auto index = std::size_t(id);
    if (m_textures.size() <= index) m_textures.resize(index + 1, 0);
    GLuint& handle = m_textures[index];
    if (!handle) glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The sRGB format makes the sampler return linear colour, which is what the lighting and
    // blending work with. Alpha is not converted.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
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
    // Zero makes TextureHandle report no texture for this id, and lets UploadTexture create a new
    // one in the same slot.
    handle = 0;
}

// An id beyond the table or a released one gives 0, which the drawing code treats as "no texture"
// and answers with plain colour.
GLuint GlRenderDevice::TextureHandle(TextureId texture) const {
    const auto index = std::size_t(texture);
    return index < m_textures.size() ? m_textures[index] : 0;
}

namespace {

// A framebuffer of an sRGB colour and a depth-stencil renderbuffer, multisampled when `samples` > 1.
void MakeTarget(GLuint& framebuffer, GLuint& color, GLuint& depth, IVec2 size, int samples) {
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &color);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    // A sample count of 0 gives ordinary single-sampled storage, so one path serves both kinds of
    // target. Colour and depth need the same count, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_SRGB8_ALPHA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("The offscreen render target of " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                   " pixels and " + std::to_string(samples) + " samples is incomplete");
    }
}

void DeleteTarget(GLuint& framebuffer, GLuint& color, GLuint& depth) {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &color);
    glDeleteRenderbuffers(1, &depth);
    // Zeroed names can be deleted again without effect, and a zero m_framebuffer makes
    // EnsureTarget build new storage.
    framebuffer = color = depth = 0;
}

}  // namespace

void GlRenderDevice::ReleaseTarget() {
    DeleteTarget(m_framebuffer, m_colorBuffer, m_depthBuffer);
    DeleteTarget(m_msFramebuffer, m_msColorBuffer, m_msDepthBuffer);
}

void GlRenderDevice::EnsureTarget(IVec2 size, int samples) {
    // The request is reduced to what will really be used before it is compared: 0 and 1 both
    // become 0, and 8 on hardware limited to 4 becomes 4. Comparing the raw request would rebuild
    // the targets each frame whenever the limit applies.
    samples = samples > 1 ? std::min(samples, m_maxSamples) : 0;
    if (samples < 2) samples = 0;
    if (size == m_targetSize && samples == m_targetSamples && m_framebuffer) return;
    ReleaseTarget();
    // The single-sampled target exists in either case, because the window copy and ReadBack read
    // from it. With multisampling, drawing goes to the second target and is resolved into this
    // one.
    MakeTarget(m_framebuffer, m_colorBuffer, m_depthBuffer, size, 0);
    if (samples > 0) MakeTarget(m_msFramebuffer, m_msColorBuffer, m_msDepthBuffer, size, samples);
    m_drawFramebuffer = samples > 0 ? m_msFramebuffer : m_framebuffer;
    m_targetSize = size;
    m_targetSamples = samples;
}

void GlRenderDevice::EnsureShadowMap(int size) {
    // Storage is replaced when the size changes, while the texture and framebuffer names are
    // created once and kept.
    if (size == m_shadowMapSize && m_shadowTexture) return;
    if (!m_shadowTexture) {
        glGenTextures(1, &m_shadowTexture);
        glGenFramebuffers(1, &m_shadowFramebuffer);
    }
    glBindTexture(GL_TEXTURE_2D, m_shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Linear filtering of a compared depth texture averages four comparisons: a soft edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Comparison mode is what the shader's sampler2DShadow requires. A lookup then returns 1 where
    // the surface's depth is less than or equal to the stored one, meaning lit, and 0 where
    // something lies nearer to the light.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    // Outside the map nothing is in shadow.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    // A border depth of 1 passes the comparison for any reference depth up to 1, so lookups beside
    // the map come out lit.
    const float border[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowTexture, 0);
    // Without a colour attachment, the draw and read buffers have to be set to none for the
    // framebuffer to count as complete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("The shadow map of " + std::to_string(size) + " texels is incomplete");
    }
    m_shadowMapSize = size;
}

// Renders the pass's casters from the light and returns whether there is a map to use. It leaves
// its own framebuffer, viewport and depth state bound, so DrawPass sets its own again afterwards.
// The matrix and texel size are kept in members for SetLightUniforms.
bool GlRenderDevice::DrawShadowMap(const FrameData& frame, const CameraPass& pass, float aspect) {
    const RenderQuality& quality = Quality();
    if (!quality.shadows || quality.shadowMapSize < 16 || frame.light.intensity <= 0.0f) return false;
    // Blended and unlit materials cast nothing, even when castShadows is set.
    const auto casts = [](const DrawItem& item) {
        const Material& m = item.material;
        return m.castShadows && m.lit && !m.Blended();
    };
    // Without a caster, the map is neither allocated nor cleared, and the pass is lit as if
    // nothing stood in the way.
    if (std::none_of(pass.items.begin(), pass.items.end(), casts)) return false;
    EnsureShadowMap(std::min(quality.shadowMapSize, 8192));
    // Fitted with m_shadowMapSize, the size really in use after the cap of 8192, so
    // EnsureShadowMap has to run first.
    const ShadowFrustum fit = FitShadowFrustum(pass.camera, aspect, frame.light.direction, quality.shadowDistance,
                                               m_shadowMapSize);
    m_shadowMatrix = fit.lightViewProjection;
    m_shadowTexel = fit.texelSize;
    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFramebuffer);
    glViewport(0, 0, m_shadowMapSize, m_shadowMapSize);
    // A clear obeys the scissor rectangle and the depth mask, so both are reset before it;
    // otherwise parts of the old map could survive.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Open shapes (planes, quads) cast from either side.
    glDisable(GL_CULL_FACE);
    // Pushes the stored depths a little away from the light, so that rounding does not make lit
    // surfaces shadow themselves. It is switched off again below because the setting would also
    // shift the meshes of the visible picture.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    m_shadowProgram.Use();
    SetUniform(m_shadowUniforms.lightViewProjection, m_shadowMatrix);
    for (const DrawItem& item : pass.items) {
        if (!casts(item) || !IsDrawable(item)) continue;
        SetUniform(m_shadowUniforms.model, item.world);
        const GlMesh& mesh = m_meshes[std::size_t(item.mesh)];
        glBindVertexArray(mesh.vao);
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
        ++m_drawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    return true;
}

// Draws the whole frame: clear, passes in list order, overlay, multisample resolve, copy to the
// window. Later passes land on top of earlier ones, so the caller's order of passes decides which
// camera covers which.
void GlRenderDevice::Render(const FrameData& frame, FrameStats& stats) {
    m_drawCalls = 0;
    EnsureTarget(frame.size, Quality().msaaSamples);
    glBindFramebuffer(GL_FRAMEBUFFER, m_drawFramebuffer);
    glViewport(0, 0, frame.size.x, frame.size.y);
    glDisable(GL_SCISSOR_TEST);
    // Clear colours are sRGB values: written as they are.
    glDisable(GL_FRAMEBUFFER_SRGB);
    // With the depth mask off, the clear below would leave the old depth values in place.
    glDepthMask(GL_TRUE);
    glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, frame.clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const CameraPass& pass : frame.passes) DrawPass(frame, pass, stats);
    DrawOverlay(frame, stats);

    if (m_drawFramebuffer != m_framebuffer) {
        // Copying from a multisampled to a single-sampled framebuffer merges the samples of each
        // pixel. Source and destination rectangles must have the same size for that, which is why
        // the resolve is separate from the copy to the window.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_drawFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer);
        glBlitFramebuffer(0, 0, frame.size.x, frame.size.y, 0, 0, frame.size.x, frame.size.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    // Framebuffer 0 is the one the context provides for the window. The offscreen copy stays
    // intact, so ReadBack can still read the frame.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, frame.size.x, frame.size.y, 0, 0, frame.size.x, frame.size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    stats.drawCalls = m_drawCalls;
    // GL holds an error until it is asked for, so the one reported here may stem from an upload
    // made since the previous frame.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        Log::Error("OpenGL reported error " + std::to_string(error) + " while drawing a frame");
    }
}

// Takes a rectangle in top-left pixels. In a target 720 pixels high, a clip from y 20 to 120 gets
// a GL y of 720 - 120 = 600. Fractions are cut off by the integer casts.
void GlRenderDevice::SetScissor(const RectF& clip, IVec2 size) {
    // GL puts y = 0 at the bottom.
    glScissor(GLint(clip.x), GLint(float(size.y) - clip.Bottom()), GLsizei(clip.width), GLsizei(clip.height));
}

// Sets what the mesh and quad programs have in common. The program that `uniforms` was resolved
// from must be in use, since the setters write to the current one.
void GlRenderDevice::SetPassUniforms(const FogSettings& fog, const CommonUniforms& uniforms, const Mat4& view,
                                     const Mat4& projection) {
    SetUniform(uniforms.view, view);
    SetUniform(uniforms.projection, projection);
    SetUniform(uniforms.texture, 0);
    SetUniform(uniforms.fog, fog.enabled ? 1 : 0);
    SetUniform(uniforms.fogColor, Vec3(SrgbToLinear(fog.color)));
    // The shader divides by end minus start, so the end is kept beyond the start: a range from 10
    // to 10 is sent as 10 to 10.001.
    SetUniform(uniforms.fogRange, Vec2(fog.start, std::max(fog.end, fog.start + 1e-3f)));
}

void GlRenderDevice::SetLightUniforms(const FrameData& frame, const CameraPass& pass, bool shadowed) {
    const LightSettings& light = frame.light;
    // The light's direction is the way its rays travel, while the shader needs the direction
    // towards the light. A surface facing the light thus gets a positive dot product.
    SetUniform(m_meshUniforms.lightDirection, -glm::normalize(light.direction));
    // Intensity multiplies the decoded colour, so doubling it doubles the linear light.
    SetUniform(m_meshUniforms.lightColor, Vec3(SrgbToLinear(light.color)) * light.intensity);
    SetUniform(m_meshUniforms.skyAmbient, Vec3(SrgbToLinear(light.ambient)));
    SetUniform(m_meshUniforms.groundAmbient, Vec3(SrgbToLinear(light.groundAmbient)));
    SetUniform(m_meshUniforms.cameraPosition, pass.camera.position);
    SetUniform(m_meshUniforms.shadowMap, 1);
    SetUniform(m_meshUniforms.shadowMatrix, m_shadowMatrix);
    // The two values differ in unit. This one is a step in texture coordinates, 1/2048 for a map
    // of 2048 texels, and spaces the four lookups. The offset below is one and a half times the
    // fitted texel size and moves the lookup point along the surface normal.
    SetUniform(m_meshUniforms.shadowTexel, shadowed ? 1.0f / float(m_shadowMapSize) : 0.0f);
    SetUniform(m_meshUniforms.shadowNormalOffset, shadowed ? m_shadowTexel * 1.5f : 0.0f);
    // The shadow map uses texture unit 1, and unit 0 is made active again at once: UploadTexture
    // and SyncAtlas bind to whichever unit is active and would otherwise replace the shadow map.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowed ? m_shadowTexture : 0);
    glActiveTexture(GL_TEXTURE0);
    // The shader knows 0, 1 or 4 lookups, so a setting of 3 becomes 1 and a setting of 8 becomes
    // 4. DrawMesh sends this count or 0, depending on the material.
    m_passShadowSamples = shadowed ? (Quality().shadowSamples >= 4 ? 4 : 1) : 0;
}

// Draws one camera's view into its part of the target. Opaque meshes are drawn as they are met,
// filling the depth buffer, while whatever blends is collected in m_blended, sorted and drawn over
// them.
void GlRenderDevice::DrawPass(const FrameData& frame, const CameraPass& pass, FrameStats& stats) {
    const CameraView& camera = pass.camera;
    const RectF vp = camera.ViewportPixels(frame.size);
    // Leaving here also keeps the aspect divisions below from meeting a zero height.
    if (vp.Empty()) return;
    const bool shadowed = DrawShadowMap(frame, pass, vp.width / vp.height);
    // DrawShadowMap may have left its own framebuffer and viewport bound.
    glBindFramebuffer(GL_FRAMEBUFFER, m_drawFramebuffer);
    glViewport(GLint(vp.x), GLint(float(frame.size.y) - vp.Bottom()), GLsizei(vp.width), GLsizei(vp.height));
    glEnable(GL_SCISSOR_TEST);
    // A viewport does not limit glClear but the scissor does. Without it, a camera covering a
    // corner would wipe the pictures of the cameras before it.
    SetScissor(vp, frame.size);
    glDepthMask(GL_TRUE);
    // Clear colours are already sRGB values and are stored unconverted. The conversion is switched
    // on after the clears, because the shaders output linear light that the target must encode.
    glDisable(GL_FRAMEBUFFER_SRGB);
    if (camera.clear == CameraClear::Color) {
        glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clear == CameraClear::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_FRAMEBUFFER_SRGB);
    const Mat4 view = camera.ViewMatrix();
    const Mat4 projection = camera.ProjectionMatrix(vp.width / vp.height);

    m_meshProgram.Use();
    SetPassUniforms(pass.fog, m_meshUniforms, view, projection);
    SetLightUniforms(frame, pass, shadowed);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    m_blended.clear();
    for (std::size_t i = 0; i < pass.items.size(); ++i) {
        const DrawItem& item = pass.items[i];
        if (!IsDrawable(item)) continue;
        if (item.material.Blended()) {
            // The fourth column of the matrix is the object's origin, so a mesh is sorted by its
            // pivot and not by the middle of its shape.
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
    // Farthest first, so nearer elements blend over those behind them. The stable sort keeps
    // elements of equal depth in the order collected: meshes, billboards, lines, then texts. That
    // order does not change between frames, which avoids flicker.
    std::stable_sort(m_blended.begin(), m_blended.end(),
                     [](const BlendedElement& a, const BlendedElement& b) { return a.depth > b.depth; });

    // Depth is still tested, so opaque meshes hide blended elements behind them. Writing is off so
    // that one blended element does not cut away parts of another.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Uniform values belong to their program, so setting them once per pass is enough, although
    // DrawBlended switches between the two programs from element to element.
    m_quadProgram.Use();
    SetPassUniforms(pass.fog, m_quadUniforms, view, projection);
    SetUniform(m_quadUniforms.linearOutput, 1);
    m_meshProgram.Use();
    const QuadFacing facing = QuadFacing::From(camera);
    for (const BlendedElement& element : m_blended) DrawBlended(pass, element, facing, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_FRAMEBUFFER_SRGB);
}

// Serves opaque and blended meshes alike: the caller sets the blending and depth state and puts
// the mesh program in use. The item must have passed IsDrawable, since the mesh table is indexed
// here without a check.
void GlRenderDevice::DrawMesh(const DrawItem& item) {
    const Material& m = item.material;
    const glm::mat3 linear(item.world);
    SetUniform(m_meshUniforms.model, item.world);
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling.
    // With a scale of (2, 1, 1) the normal's x is multiplied by 0.5, while using the matrix itself
    // would tilt it the wrong way.
    SetUniform(m_meshUniforms.normalMatrix, glm::transpose(glm::inverse(linear)));
    SetUniform(m_meshUniforms.color, SrgbToLinear(m.color));
    SetUniform(m_meshUniforms.specular, m.specular);
    // The exponent is kept at 1 or more, so a shininess of 0 still gives a highlight that falls
    // off with the angle.
    SetUniform(m_meshUniforms.shininess, std::max(m.shininess, 1.0f));
    SetUniform(m_meshUniforms.shadowSamples, m.receiveShadows && m.lit ? m_passShadowSamples : 0);
    // The shader reads the scale from x and y and the offset from z and w.
    SetUniform(m_meshUniforms.uvTransform, Vec4(m.textureScale, m.textureOffset));
    SetUniform(m_meshUniforms.worldUv, m.worldTexture ? 1 : 0);
    SetUniform(m_meshUniforms.lit, m.lit ? 1 : 0);
    const GLuint texture = TextureHandle(m.texture);
    // With no texture, the mode tells the shader to skip sampling and show the plain material
    // colour.
    SetUniform(m_meshUniforms.textureMode, int(texture ? TextureMode::Color : TextureMode::None));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (m.doubleSided) {
        // The shader turns the normal round on faces seen from behind, so both sides are lit
        // properly.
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

// Colour is weighted by the source's alpha and either covers what is there or, when additive, is
// added to it. Alpha has factors of its own so that the target's opacity does not drop: 0.5 over 1
// gives 0.5 + 1 * 0.5 = 1, whereas the colour factors would give 0.75.
void GlRenderDevice::Blend(bool additive) {
    glBlendFuncSeparate(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Draws one element of the sorted list, choosing program and blending anew because neighbours in
// the list may be of different kinds. Other kinds than meshes are turned into quads in m_quads
// first and then uploaded and drawn, one draw call for an element that has quads.
void GlRenderDevice::DrawBlended(const CameraPass& pass, const BlendedElement& element, const QuadFacing& facing,
                                 FrameStats& stats) {
    // The scratch list is shared with the overlay and the other elements, so it has to start
    // empty; clearing it keeps its memory for reuse.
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
            // Text is laid out at the fixed raster size and then scaled to its world height: a
            // height of 0.5 makes one layout pixel 0.5 / 48, or about 0.0104 world units.
            const float scale = text.height / float(kWorldTextPixels);
            // Layout pixels run +Y down; the world's +Y is up.
            const Mat4 transform = text.world * glm::scale(Mat4(1.0f), Vec3(scale, -scale, scale));
            // Appending the glyphs goes through the atlas and may add to it, so this has to come
            // before DrawGlyphQuads uploads the atlas texture.
            stats.worldGlyphs += AppendGlyphs(m_quads, LayoutText(*text.font, text.text, style, {}), *text.font,
                                              kWorldTextPixels, Atlas(), text.color, transform);
            m_quadProgram.Use();
            Blend(false);
            // The negative y scale reverses the winding of the quads, and text can be seen from
            // either side, so no face is culled.
            glDisable(GL_CULL_FACE);
            UploadQuads();
            DrawGlyphQuads(0, m_quads.size() / 4);
            return;
        }
    }
}

// Uploads and draws whatever m_quads holds as one batch, so the caller fills the list first. A
// missing texture falls back to the vertex colours alone.
void GlRenderDevice::DrawWorldQuads(TextureId texture, bool additive) {
    m_quadProgram.Use();
    Blend(additive);
    glDisable(GL_CULL_FACE);
    UploadQuads();
    const GLuint handle = TextureHandle(texture);
    DrawQuads(0, m_quads.size() / 4, handle ? TextureMode::Color : TextureMode::None, handle, Vec2(1.0f));
}

// Sends m_quads to the GPU and makes sure the index buffer covers that many quads. The vertex data
// is replaced on each call, while the indices follow one fixed pattern and are rebuilt just when
// more quads than before are needed.
void GlRenderDevice::UploadQuads() {
    const std::size_t quadCount = m_quads.size() / 4;
    // Has to stay bound until the end, as the index upload below goes to the element buffer that
    // this vertex array holds.
    glBindVertexArray(m_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_quadVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_quads.size() * sizeof(QuadVertex)), m_quads.data(), GL_STREAM_DRAW);
    if (quadCount <= m_quadIndexCapacity) return;
    // At least doubling keeps rebuilds rare when the count creeps up: from a capacity of 100, a
    // need for 101 quads leads to 200.
    m_quadIndexCapacity = std::max(quadCount, m_quadIndexCapacity * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(m_quadIndexCapacity * 6);
    for (std::uint32_t q = 0; q < m_quadIndexCapacity; ++q) {
        const std::uint32_t v = q * 4;
        // Two triangles share the diagonal from the first to the third corner. Quad 1 starts at
        // vertex 4 and yields 4, 5, 6 and 4, 6, 7, so the corners must be stored in order around
        // the quad.
        indices.insert(indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
}

// Draws `count` quads from quad `first` of the last upload. The quad program must be in use, with
// its matrices set.
void GlRenderDevice::DrawQuads(std::size_t first, std::size_t count, TextureMode mode, GLuint texture, Vec2 uvScale) {
    if (count == 0) return;
    SetUniform(m_quadUniforms.textureMode, int(mode));
    SetUniform(m_quadUniforms.uvScale, uvScale);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(m_quadVao);
    // The last argument is a byte offset into the index buffer. With six indices of four bytes per
    // quad, starting at quad 10 means an offset of 240.
    glDrawElements(GL_TRIANGLES, GLsizei(count * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * 6 * sizeof(std::uint32_t)));
    ++m_drawCalls;
}

void GlRenderDevice::DrawGlyphQuads(std::size_t first, std::size_t count) {
    // Brings the texture up to date before sampling; its size has to match the atlas dimensions
    // used for the scale below.
    SyncAtlas();
    const GlyphAtlas& atlas = Atlas();
    DrawQuads(first, count, TextureMode::Coverage, m_atlasTexture,
              Vec2(1.0f / float(atlas.Width()), 1.0f / float(atlas.Height())));
}

// Copies the whole atlas to the GPU when its version has moved on since the last copy; otherwise
// it returns at once, so calling it before each glyph batch costs little.
void GlRenderDevice::SyncAtlas() {
    const GlyphAtlas& atlas = Atlas();
    if (atlas.Version() == m_atlasVersion) return;
    glBindTexture(GL_TEXTURE_2D, m_atlasTexture);
    // Atlas rows are one byte per texel without padding. With an alignment of 4, GL would expect a
    // row of 510 texels to take 512 bytes and the glyphs would come out skewed. The alignment is
    // put back to 4 below.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.Width(), atlas.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.Coverage().data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    m_atlasVersion = atlas.Version();
}

// Draws the overlay in list order on top of the finished passes. Quads of all items go into one
// upload, and neighbouring items that share their state are joined into a batch, which saves draw
// calls without changing what covers what.
void GlRenderDevice::DrawOverlay(const FrameData& frame, FrameStats& stats) {
    if (frame.overlay.empty()) return;
    // Build every quad first, so that the atlas holds all glyphs before it is uploaded once.
    m_quads.clear();
    m_batches.clear();
    // Records the quads appended since `first` as a batch, or lengthens the last batch when clip,
    // texture and kind agree. Just the last batch is considered, since joining an earlier one
    // would move quads beneath items drawn in between.
    const auto addBatch = [&](std::size_t first, TextureId texture, bool glyphs, const RectF& clip) {
        // An item that added no quads, such as a text without visible glyphs, leaves no batch.
        const std::size_t count = m_quads.size() / 4 - first;
        if (count == 0) return;
        QuadBatch* last = m_batches.empty() ? nullptr : &m_batches.back();
        const bool sameClip = last && last->clip.x == clip.x && last->clip.y == clip.y &&
                              last->clip.width == clip.width && last->clip.height == clip.height;
        if (last && sameClip && last->texture == texture && last->glyphs == glyphs &&
            last->first + last->count == first) {
            // For example, a batch covering quads 0 to 3 followed by two more quads with the same
            // state becomes one batch of six.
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
            // The size is raised to at least 1, the smallest size Font works with.
            stats.overlayGlyphs += AppendGlyphs(m_quads, layout, *text.font, std::max(text.style.size, 1), Atlas(),
                                                text.color);
            addBatch(first, TextureId::None, true, text.clip);
        }
    }
    m_quadProgram.Use();
    // Positions are already pixels, so the view is the identity. The projection puts y 0 at the
    // top and the frame's height at the bottom, which gives the overlay its top-left origin.
    SetUniform(m_quadUniforms.view, Mat4(1.0f));
    SetUniform(m_quadUniforms.projection,
               glm::ortho(0.0f, float(frame.size.x), float(frame.size.y), 0.0f, -1.0f, 1.0f));
    SetUniform(m_quadUniforms.texture, 0);
    SetUniform(m_quadUniforms.fog, 0);
    // Colours stay sRGB in the shader and, with the framebuffer's conversion off below, are
    // blended and stored as they are. The two settings belong together: changing one alone would
    // encode the colours wrongly.
    SetUniform(m_quadUniforms.linearOutput, 0);
    glDisable(GL_FRAMEBUFFER_SRGB);
    glViewport(0, 0, frame.size.x, frame.size.y);
    // The overlay covers the scene whatever depths the passes have left behind.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    Blend(false);
    // One upload serves all batches; they then draw their own ranges of it.
    UploadQuads();
    for (const QuadBatch& batch : m_batches) {
        // An empty clip rectangle means that the item is not clipped, not that it is hidden.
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

// Returns part of the last rendered frame, with `rect` given in top-left pixels and expected to
// lie inside the target.
Bitmap GlRenderDevice::ReadBack(const RectI& rect) {
    Bitmap image(rect.width, rect.height);
    // Reads the single-sampled target, since glReadPixels cannot read from a multisampled
    // framebuffer.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL counts rows from the bottom: in a target 720 pixels high, a rectangle at y 0 with height
    // 100 starts at GL row 620. Rows also arrive bottom first, so the image is flipped afterwards.
    glReadPixels(rect.x, m_targetSize.y - rect.y - rect.height, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Pixels().data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    image.FlipRows();
    return image;
}

}  // namespace engine
