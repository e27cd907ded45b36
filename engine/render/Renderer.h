#pragma once
/// Base of the components that draw their object: a material, the enabled flag (a disabled
/// renderer or one on an inactive object draws nothing) and the world box it covers. Clips
/// animate the material colour (AnimatedColor).
#include "engine/anim/AnimatedColor.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Bounds.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderMaterial.h"

namespace engine {

class Renderer : public Component, public AnimatedColor, public Drawable {
public:
    RenderMaterial material;

    /// The world box the renderer covers; a point at the object's position unless the kind of
    /// renderer knows better.
    virtual Bounds bounds() const;

    Color GetAnimatedColor() const override { return material.color; }
    void SetAnimatedColor(const Color& color) override { material.color = color; }

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    /// Reads `material` (every renderer has it).
    template <class T>
    static void ReflectBase(TypeBuilder<T>& type) {
        type.Field("material", &Renderer::material);
        type.AlsoKnownAs("Renderer");
    }
};

}  // namespace engine
