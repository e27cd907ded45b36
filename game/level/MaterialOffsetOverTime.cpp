/*
 * Start caches the object's renderer and Update adds to its material offset; without a renderer,
 * Update does nothing.
 */
#include "game/level/MaterialOffsetOverTime.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace tromble {

void MaterialOffsetOverTime::Reflect(engine::TypeBuilder<MaterialOffsetOverTime>& type) {
    type.Field("m_speed", &MaterialOffsetOverTime::m_speed);
    type.Operation("SetSpeed", &MaterialOffsetOverTime::SetSpeed);
}
TROMBLE_COMPONENT(MaterialOffsetOverTime);

void MaterialOffsetOverTime::Start() {
    m_material = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
    if (!m_material) engine::Log::Warning("MaterialOffsetOverTime on '" + name() + "' has no renderer to scroll");
}

// The offset accumulates, so SetSpeed changes the rate without a jump. At speed 0.5, two seconds
// add 1.0 to V.
void MaterialOffsetOverTime::Update() {
    if (engine::Renderer* renderer = m_material.Get())
        renderer->material.textureOffset += engine::Vec2(0.0f, m_speed * engine::Time::DeltaTime());
}

}  // namespace tromble
