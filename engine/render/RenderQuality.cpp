/*
 * Ties each quality member to the key that content files use for it, so renaming a string here
 * breaks existing scene settings.
 */
#include "engine/render/RenderQuality.h"

namespace engine {

void RenderQuality::Reflect(FieldList<RenderQuality>& fields) {
    fields.Field("shadows", &RenderQuality::shadows)
        .Field("shadowMapSize", &RenderQuality::shadowMapSize)
        .Field("shadowDistance", &RenderQuality::shadowDistance)
        .Field("shadowSamples", &RenderQuality::shadowSamples)
        .Field("msaaSamples", &RenderQuality::msaaSamples);
}

}  // namespace engine
