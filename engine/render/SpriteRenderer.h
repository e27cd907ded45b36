#pragma once
/// Draws an image (or, without one, a plain colour) on a quad in its object's XY plane, facing
/// a camera that looks along +Z; both sides show. Unlit and blended by default (see the
/// constructor). The drawn colour is `color` times the material colour; clips animate `color`.
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    /// The image, by content path; none draws a quad of `color`.
    std::shared_ptr<Bitmap> sprite;
    Color color = Colors::White;
    /// Width and height of the quad in world units, before the object's scale.
    Vec2 size{1.0f};
    /// Mirrors the image left to right.
    bool flipX = false;

    Color GetAnimatedColor() const override { return color; }
    void SetAnimatedColor(const Color& newColor) override { color = newColor; }

    Bounds bounds() const override;
    void Submit(RenderResources& resources, CameraPass& pass) override;

    static void Reflect(TypeBuilder<SpriteRenderer>& type);

private:
    Mat4 QuadMatrix() const;
};

}  // namespace engine
