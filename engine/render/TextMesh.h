#pragma once
/// A text label in the world (UTF-8, Chinese included): laid out in its object's XY plane and
/// readable from the object's -Z side, that is by a camera looking along the object's +Z. The
/// anchor point of the text block sits at the object's origin. The drawn colour is `color`
/// times the material colour; clips animate `color`.
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class Font;

class TextMesh : public Renderer {
public:
    std::string text;
    Color color = Colors::White;
    /// Em size in world units, before the object's scale.
    float characterSize = 1.0f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    /// Null: the default font (Font::Default).
    std::shared_ptr<Font> font;

    Color GetAnimatedColor() const override { return color; }
    void SetAnimatedColor(const Color& newColor) override { color = newColor; }

    void Submit(RenderResources& resources, CameraPass& pass) override;

    static void Reflect(TypeBuilder<TextMesh>& type);
};

}  // namespace engine
