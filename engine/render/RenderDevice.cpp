/*
 * Keeps the resource tables and the frame being described, and calls the backend's virtual
 * functions to upload, release, draw and read back. An id is an index into m_meshes or m_textures;
 * destroyed entries are marked dead and not reused, so a stale id cannot reach a newer resource.
 * BeginFrame resets m_frame, AddCamera and AddOverlay fill it, and EndFrame sorts, counts and
 * renders it, then swaps it into m_last, whose size bounds ReadPixels.
 */
#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/render/ColorSpace.h"

namespace engine {
namespace {

constexpr float kBlobLift = 0.02f;  // keeps the shadow disc from fighting the ground's depth

}  // namespace

RenderDevice::~RenderDevice() = default;

MeshId RenderDevice::CreateMesh(const MeshData& mesh) {
    if (mesh.vertices.empty() || mesh.indices.empty() || !mesh.IsValid()) {
        Log::Error("Cannot create a mesh with " + std::to_string(mesh.vertices.size()) + " vertices and " +
                   std::to_string(mesh.indices.size()) + " indices (empty, or indices out of range)");
        return MeshId::None;
    }
    const auto id = MeshId(m_meshes.size());
    // The id was taken from the size before this push, so it is the index of the new record. The
    // triangle count is kept because statistics need it after the mesh data is gone.
    m_meshes.push_back({true, mesh.TriangleCount()});
    UploadMesh(id, mesh);
    return id;
}

void RenderDevice::DestroyMesh(MeshId mesh) {
    if (!HasMesh(mesh)) return;
    ReleaseMesh(mesh);
    m_meshes[std::size_t(mesh)].alive = false;
}

bool RenderDevice::HasMesh(MeshId mesh) const {
    const auto index = std::size_t(mesh);
    // Entry 0 is never alive, so MeshId::None fails here without a test of its own.
    return index < m_meshes.size() && m_meshes[index].alive;
}

std::size_t RenderDevice::MeshTriangles(MeshId mesh) const {
    return HasMesh(mesh) ? m_meshes[std::size_t(mesh)].triangles : 0;
}

MeshId RenderDevice::PrimitiveMesh(PrimitiveType type) {
    MeshId& slot = m_primitives[int(type)];
    // Slots start as MeshId::None, so the first request creates the mesh; a primitive that was
    // destroyed is made again in the same way.
    if (!HasMesh(slot)) slot = CreateMesh(MakePrimitive(type));
    return slot;
}

TextureId RenderDevice::CreateTexture(const Bitmap& image, const TextureOptions& options) {
    if (image.Empty()) {
        Log::Error("Cannot create a texture from an empty image");
        return TextureId::None;
    }
    const auto id = TextureId(m_textures.size());
    m_textures.push_back({true, {image.Width(), image.Height()}, options});
    UploadTexture(id, image, options);
    return id;
}

// Gives null for None, out-of-range and destroyed ids. The pointer goes into m_textures, so a
// later CreateTexture may invalidate it.
RenderDevice::TextureRecord* RenderDevice::FindTexture(TextureId texture) {
    const auto index = std::size_t(texture);
    return index > 0 && index < m_textures.size() && m_textures[index].alive ? &m_textures[index] : nullptr;
}

bool RenderDevice::UpdateTexture(TextureId texture, const Bitmap& image) {
    TextureRecord* record = FindTexture(texture);
    if (!record || image.Empty()) {
        Log::Error("Cannot update texture " + std::to_string(std::size_t(texture)) +
                   (record ? " with an empty image" : ": no such texture"));
        return false;
    }
    record->size = {image.Width(), image.Height()};
    // The options given at creation are used again, so an update cannot change filtering or
    // wrapping.
    UploadTexture(texture, image, record->options);
    return true;
}

void RenderDevice::DestroyTexture(TextureId texture) {
    if (TextureRecord* record = FindTexture(texture)) {
        ReleaseTexture(texture);
        record->alive = false;
    }
}

IVec2 RenderDevice::TextureSize(TextureId texture) const {
    const auto index = std::size_t(texture);
    return index > 0 && index < m_textures.size() && m_textures[index].alive ? m_textures[index].size : IVec2(0);
}

TextureId RenderDevice::BlobShadowTexture() {
    // The lookup covers both the first use and a blob texture that has since been destroyed.
    if (!FindTexture(m_blobTexture)) m_blobTexture = CreateTexture(Bitmap::RadialFalloff(64));
    return m_blobTexture;
}

DrawItem RenderDevice::BlobShadow(const Vec3& groundPoint, float radius, float opacity) {
    DrawItem item;
    item.mesh = PrimitiveMesh(PrimitiveType::Quad);
    // The quad faces -Z; turning it 90 degrees about +X makes it face up.
    item.world = glm::translate(Mat4(1.0f), groundPoint + Vec3(0.0f, kBlobLift, 0.0f)) *
                 glm::mat4_cast(AngleAxis(90.0f, Vectors::Right)) * glm::scale(Mat4(1.0f), Vec3(radius * 2.0f));
    // Blending happens in linear light: this alpha darkens what is below to (1 - opacity) of its
    // brightness as seen, at the disc's centre, the way blob shadows were authored.
    const float seen = 1.0f - std::clamp(opacity, 0.0f, 1.0f);
    // At opacity 0.5, seen is 0.5, which is about 0.214 in linear light, so the alpha is about
    // 0.786.
    item.material.color = Color(0.0f, 0.0f, 0.0f, 1.0f - SrgbToLinear(seen));
    item.material.texture = BlobShadowTexture();
    item.material.lit = false;
    item.material.transparent = true;
    return item;
}

void RenderDevice::BeginFrame(IVec2 size, Color clearColor) {
    if (m_inFrame) Log::Warning("BeginFrame called twice; the unfinished frame is dropped");
    m_frame.Clear();
    // A zero or negative size, as from a minimised window, becomes at least 1 by 1 pixel.
    m_frame.size = glm::max(size, IVec2(1));
    m_frame.clearColor = clearColor;
    m_frame.light = m_light;
    m_atlas.BeginFrame();
    m_inFrame = true;
}

CameraPass& RenderDevice::AddCamera(const CameraView& camera) {
    if (!m_inFrame) Log::Warning("AddCamera called outside a frame; it is drawn with the next one");
    m_frame.passes.push_back({});
    m_frame.passes.back().camera = camera;
    m_frame.passes.back().fog = m_fog;
    return m_frame.passes.back();
}

void RenderDevice::AddOverlay(OverlayItem item) {
    if (!m_inFrame) Log::Warning("AddOverlay called outside a frame; it is drawn with the next one");
    m_frame.overlay.push_back(std::move(item));
}

void RenderDevice::EndFrame() {
    if (!m_inFrame) {
        Log::Error("EndFrame called without BeginFrame; nothing drawn");
        return;
    }
    m_inFrame = false;
    // The stable sort keeps cameras of equal order in the sequence they were added. Sorting moves
    // passes, which ends the validity of references from AddCamera.
    std::stable_sort(m_frame.passes.begin(), m_frame.passes.end(),
                     [](const CameraPass& a, const CameraPass& b) { return a.camera.order < b.camera.order; });
    FrameStats stats;
    // Counting comes first, so Render receives stats with the shared counts filled in and adds its
    // own to them.
    CountWorld(m_frame, stats);
    Render(m_frame, stats);
    m_stats = stats;
    // The swap has to follow Render, which reads m_frame; from here on m_last describes the
    // picture that ReadBack returns.
    std::swap(m_frame, m_last);  // the old buffers are reused by the next frame
    ++m_framesDrawn;
}

bool RenderDevice::IsDrawable(const DrawItem& item) {
    if (HasMesh(item.mesh)) return true;
    // insert reports true only for an id not yet in the set, so a bad mesh drawn every frame logs
    // one line.
    if (m_reportedMeshes.insert(std::uint32_t(item.mesh)).second) {
        Log::Error("A draw item refers to mesh " + std::to_string(std::uint32_t(item.mesh)) +
                   ", which does not exist; it is not drawn");
    }
    return false;
}

void RenderDevice::CountWorld(const FrameData& frame, FrameStats& stats) {
    stats.cameras = int(frame.passes.size());
    for (const CameraPass& pass : frame.passes) {
        for (const DrawItem& item : pass.items) {
            if (!IsDrawable(item)) continue;
            ++stats.meshes;
            stats.triangles += MeshTriangles(item.mesh);
            if (item.material.Blended()) ++stats.blendedMeshes;
        }
        for (const BillboardSet& set : pass.billboards) stats.billboards += int(set.billboards.size());
        // The size is converted to int before subtracting, so an empty strip gives -1 and is
        // raised to 0 instead of wrapping; five points give four segments.
        for (const LineStrip& line : pass.lines) stats.lineSegments += std::max(int(line.points.size()) - 1, 0);
    }
    for (const OverlayItem& item : frame.overlay) {
        if (std::holds_alternative<OverlayQuad>(item)) ++stats.overlayQuads;
        else ++stats.overlayTexts;
    }
}

Bitmap RenderDevice::ReadPixels(const RectI& rect) {
    if (m_framesDrawn == 0) {
        Log::Error("ReadPixels called before any frame was drawn");
        return {};
    }
    const IVec2 size = m_last.size;
    const int x0 = std::clamp(rect.x, 0, size.x), y0 = std::clamp(rect.y, 0, size.y);
    // Both edges are clamped separately, so a rectangle partly outside shrinks: x -10 and width 30
    // become x 0 and width 20 in a frame 100 wide.
    const int x1 = std::clamp(rect.x + rect.width, 0, size.x), y1 = std::clamp(rect.y + rect.height, 0, size.y);
    // Upholds ReadBack's precondition of a non-empty rectangle inside the frame.
    if (x1 <= x0 || y1 <= y0) return {};
    return ReadBack({x0, y0, x1 - x0, y1 - y0});
}

// If nothing could be read, the empty bitmap makes CreateTexture log an error and return
// TextureId::None.
TextureId RenderDevice::CaptureTexture(const RectI& rect) { return CreateTexture(ReadPixels(rect)); }

}  // namespace engine
