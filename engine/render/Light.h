#pragma once
/// The scene's directional light: it shines along its object's forward (+Z) axis. The first
/// enabled Light lights every camera; the ambient colour comes from RenderSettings.
#include "engine/content/TypeRegistry.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Light : public Component {
public:
    Color color = Colors::White;
    float intensity = 0.8f;

    /// The device light: this light's colour, intensity and direction with `ambient`.
    LightSettings Settings(const Color& ambient) const;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(TypeBuilder<Light>& type);
};

}  // namespace engine
