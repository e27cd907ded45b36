#pragma once
/// The scene's fog, ambient light and quality settings, process-wide like the scene they belong
/// to. A scene file sets them under "settings": {"render": {"fog": true, "fogColor": "#8899AA",
/// "fogStartDistance": 10, "fogEndDistance": 80, "ambientLight": [0.4, 0.4, 0.4],
/// "ambientGroundScale": 0.6, "fullQuality": {"msaaSamples": 4},
/// "lightQuality": {"shadows": false}}}; a scene without them gets the defaults (the render
/// system resets them when a scene is unloaded). Colours are sRGB, as a paint program shows them.
/// Each camera reads them when it is drawn, after its onPreRender listeners, so a listener can
/// switch fog off for one camera and back on in onPostRender.
#include "engine/content/FieldCodec.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderQuality.h"

namespace engine {

struct RenderSettingsValues {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    /// Linear fog along the view axis: none before the start distance, full from the end one.
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    /// Ambient light from the sky, on faces looking up; faces looking down get it scaled by
    /// `ambientGroundScale` (light bounced off the ground), sideways ones a blend.
    Color ambientLight{0.35f, 0.35f, 0.35f, 1.0f};
    float ambientGroundScale = 0.6f;
    /// For a device on a GPU, and for a software renderer (which must keep 60 frames a second).
    RenderQuality fullQuality;
    RenderQuality lightQuality = LightQualityDefaults();

    static RenderQuality LightQualityDefaults();

    static void Reflect(FieldList<RenderSettingsValues>& fields);
};

class RenderSettings {
public:
    static bool fog() { return Values().fog; }
    static void SetFog(bool enabled) { Values().fog = enabled; }
    /// Every value, to read or change.
    static RenderSettingsValues& Values();
    /// Back to the defaults above.
    static void Reset() { Values() = {}; }
    /// The fog as the device takes it.
    static FogSettings Fog();
    /// The quality setting of `level`.
    static const RenderQuality& Quality(QualityLevel level);
};

}  // namespace engine
