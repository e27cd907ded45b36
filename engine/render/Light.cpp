/*
 * Registers the light with the render system while it is enabled, and packs its fields and forward
 * axis into device settings on request.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"

namespace engine {

TROMBLE_COMPONENT(Light);

void Light::Reflect(TypeBuilder<Light>& type) {
    type.Field("color", &Light::color).Field("intensity", &Light::intensity);
}

LightSettings Light::Settings(const Color& ambient) const {
    LightSettings settings;
    settings.direction = transform().forward();
    settings.color = color;
    settings.intensity = intensity;
    settings.ambient = ambient;
    return settings;
}

void Light::OnEnable() { RenderSystem::Current().Add(*this); }

void Light::OnDisable() {
    // There may be no current system any more, and then nothing needs removing.
    if (RenderSystem* system = RenderSystem::FindCurrent()) system->Remove(*this);
}

}  // namespace engine
