#pragma once
/// The root of a UI tree, drawn over every camera's picture.
///
/// A canvas covers the whole screen. Its units are reference pixels: with ScaleWithScreenSize
/// the screen is scaled from `referenceResolution` by a factor blended between the width ratio
/// (`matchWidthOrHeight` 0) and the height ratio (1) on a logarithmic scale, so a 0.5 match keeps
/// the geometric mean; with ConstantPixelSize one unit is `scaleFactor` pixels.
/// Canvases draw and take pointer hits in ascending `sortingOrder` (the higher one is on top),
/// ties in the order they were enabled. A canvas under another canvas is laid out as a plain
/// element of the outer one and draws with it.
#include "engine/content/EnumTraits.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Component {
public:
    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    /// Screen size the layout was authored for, pixels.
    Vec2 referenceResolution{720.0f, 1280.0f};
    /// 0: scale by the width ratio, 1: by the height ratio, between: blended.
    float matchWidthOrHeight = 0.0f;
    /// Pixels per unit with ConstantPixelSize.
    float scaleFactor = 1.0f;

    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(TypeBuilder<Canvas>& type);

    /// Pixels per canvas unit on a screen of `screen` pixels.
    float ScaleFactorFor(Vec2 screen) const;
    /// Pixels per canvas unit on the current screen (engine::Input::ScreenWidth/Height).
    float ScaleFactor() const;
    /// The canvas rectangle in canvas units (the screen divided by the scale factor).
    Vec2 Size() const;
    /// The placement children of a root canvas are laid out in.
    UIPlacement RootPlacement() const;
    /// No enabled canvas above this one.
    bool IsRoot() const;
};

}  // namespace engine

TROMBLE_ENUM(engine::CanvasScaleMode, ConstantPixelSize, ScaleWithScreenSize);
