#pragma once
/// How much a device spends on a frame: the directional light's shadow map and multisampled
/// anti-aliasing. Scenes name two settings (RenderSettings): full quality for a GPU, a lighter
/// one for a software renderer (by default no shadow map and no multisampling; a scene that
/// switches its shadows on gets a 1024-texel map with one lookup), which the render system
/// picks by the device it draws with.
#include "engine/content/FieldCodec.h"

namespace engine {

struct RenderQuality {
    /// Shadow-map shadows of the directional light (blob shadows are drawn either way).
    bool shadows = true;
    /// Edge of the square shadow map in texels.
    int shadowMapSize = 2048;
    /// The shadow map covers what the camera sees up to this distance (world units).
    float shadowDistance = 30.0f;
    /// Shadow lookups averaged per pixel: 1 (hard edge) or 4 (soft edge).
    int shadowSamples = 4;
    /// Samples per pixel of the window's frames; 0 or 1: no multisampling.
    int msaaSamples = 4;

    static void Reflect(FieldList<RenderQuality>& fields);
};

/// Which of a scene's two quality settings a device gets.
enum class QualityLevel { Full, Light };

}  // namespace engine
