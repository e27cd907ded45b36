/*
 * Keeps one process-wide set of render values and connects it to the "render" section of scene
 * settings. Loading that section first resets the values and then reads over them, so nothing set
 * for an earlier scene lingers. The fog and quality getters look at the shared values on each
 * call, so a change takes effect the next time they are asked.
 */
#include "engine/render/RenderSettings.h"

#include "engine/content/SceneLoader.h"

namespace engine {
namespace {

// The initialiser runs before main or at library load; the bool exists only to give the
// registration somewhere to run.
[[maybe_unused]] const bool g_registered = [] {
    SceneLoader::RegisterSettings("render", [](const Json& value, ReadContext& context) {
        RenderSettings::Reset();
        FieldCodec<RenderSettingsValues>::Read(value, RenderSettings::Values(), context);
    });
    return true;
}();

}  // namespace

void RenderSettingsValues::Reflect(FieldList<RenderSettingsValues>& fields) {
    fields.Field("fog", &RenderSettingsValues::fog)
        .Field("fogColor", &RenderSettingsValues::fogColor)
        .Field("fogStartDistance", &RenderSettingsValues::fogStartDistance)
        .Field("fogEndDistance", &RenderSettingsValues::fogEndDistance)
        .Field("ambientLight", &RenderSettingsValues::ambientLight)
        .Field("ambientGroundScale", &RenderSettingsValues::ambientGroundScale)
        .Field("fullQuality", &RenderSettingsValues::fullQuality)
        .Field("lightQuality", &RenderSettingsValues::lightQuality);
}

RenderQuality RenderSettingsValues::LightQualityDefaults() {
    RenderQuality quality;
    quality.shadows = false;
    quality.shadowMapSize = 1024;
    quality.shadowSamples = 1;
    quality.msaaSamples = 0;
    return quality;
}

RenderSettingsValues& RenderSettings::Values() {
    static RenderSettingsValues values;
    return values;
}

FogSettings RenderSettings::Fog() {
    const RenderSettingsValues& v = Values();
    return {v.fog, v.fogColor, v.fogStartDistance, v.fogEndDistance};
}

const RenderQuality& RenderSettings::Quality(QualityLevel level) {
    // The reference points into the shared values, so a later Reset changes what it shows.
    return level == QualityLevel::Full ? Values().fullQuality : Values().lightQuality;
}

}  // namespace engine
