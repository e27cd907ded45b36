/*
 * Carries the walking figure by shifting its position each frame. Update first asks
 * CarriesThePlayer, then adds the step that Travel computes from the frame time. The belt's own
 * transform is not moved here, so being its child would not carry the figure by itself.
 */
#include "game/level/ConveyorBelt.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/player/LegPivotPoint.h"
#include "game/player/PlayerCharacter.h"

namespace tromble {

void ConveyorBelt::Reflect(engine::TypeBuilder<ConveyorBelt>& type) {
    type.Field("m_direction", &ConveyorBelt::m_direction)
        .Field("m_speed", &ConveyorBelt::m_speed)
        .Field("m_running", &ConveyorBelt::m_running);
    type.Operation("Run", &ConveyorBelt::Run).Operation("Stop", &ConveyorBelt::Stop);
}
TROMBLE_COMPONENT(ConveyorBelt);

engine::Vec3 ConveyorBelt::Travel(float seconds) const {
    // A zero direction cannot be normalised and would give invalid coordinates, so it means no
    // movement.
    if (glm::length(m_direction) <= 0.0f) return engine::Vec3(0.0f);
    // Only the direction's axis matters, not its length: at speed 0.6, half a second gives 0.3
    // units.
    return transform().TransformDirection(glm::normalize(m_direction)) * (m_speed * seconds);
}

bool ConveyorBelt::CarriesThePlayer() const {
    const GameManager* manager = GameManager::Instance();
    const PlayerCharacter* player = PlayerCharacter::Instance();
    if (!manager || manager->GameState != GameState::Ingame || !player) return false;
    // Parented at the step onto the belt; the contact test then sees whether the foot is still on it.
    if (player->transform().parent() != &transform()) return false;
    // Without a current leg there is no contact to test, and the figure is not carried.
    const LegPivotPoint* leg = player->CurrentLeg.Get();
    return leg && leg->GetIntersectingMovingGroundObject() == &transform();
}

void ConveyorBelt::Update() {
    if (!m_running || !CarriesThePlayer()) return;
    engine::Transform& figure = PlayerCharacter::Instance()->transform();
    figure.SetPosition(figure.position() + Travel(engine::Time::DeltaTime()));
}

}  // namespace tromble
