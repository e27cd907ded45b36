#pragma once
/// A device that draws nothing: it keeps resource sizes, lays out text (so glyph counts match
/// the screen's) and records what each frame asked for. For headless runs and tests.
#include "engine/render/RenderDevice.h"

namespace engine {

class NullRenderDevice final : public RenderDevice {
public:
    NullRenderDevice() = default;
    const char* Name() const override { return "null"; }

protected:
    void UploadMesh(MeshId, const MeshData&) override {}
    void ReleaseMesh(MeshId) override {}
    void UploadTexture(TextureId, const Bitmap&, const TextureOptions&) override {}
    void ReleaseTexture(TextureId) override {}
    void Render(const FrameData& frame, FrameStats& stats) override;
    /// The frame's clear colour everywhere: nothing else was drawn.
    Bitmap ReadBack(const RectI& rect) override;
};

}  // namespace engine
