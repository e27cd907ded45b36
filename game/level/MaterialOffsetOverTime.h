#pragma once
/// Scrolls the main texture of its object's renderer: each frame the material's texture offset
/// moves by (0, `m_speed` × frame time).
#include "engine/content/TypeRegistry.h"
#include "engine/render/Renderer.h"

namespace tromble {

class MaterialOffsetOverTime : public engine::Component {
public:
    /// Texture coordinates per second, along V.
    float m_speed = 0.0f;
    /// Runtime: the renderer on this object, whose own material scrolls.
    engine::Ref<engine::Renderer> m_material;

    void Start() override;
    void Update() override;

    void SetSpeed(float speed) { m_speed = speed; }

    static void Reflect(engine::TypeBuilder<MaterialOffsetOverTime>& type);
};

}  // namespace tromble
