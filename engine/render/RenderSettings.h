#pragma once
/// The scene's fog and ambient light, process-wide like the scene they belong to. A scene file
/// sets them under "settings": {"render": {"fog": true, "fogColor": "#8899AA",
/// "fogStartDistance": 10, "fogEndDistance": 80, "ambientLight": [0.4, 0.4, 0.4]}}; a scene
/// without them gets the defaults (the render system resets them when a scene is unloaded).
/// Each camera reads them when it is drawn, after its onPreRender listeners, so a listener can
/// switch fog off for one camera and back on in onPostRender.
#include "engine/content/FieldCodec.h"
#include "engine/render/RenderFrame.h"

namespace engine {

struct RenderSettingsValues {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    /// Linear fog along the view axis: none before the start distance, full from the end one.
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    Color ambientLight{0.35f, 0.35f, 0.35f, 1.0f};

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
};

}  // namespace engine
