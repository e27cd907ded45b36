#pragma once
/// A dropper hovering over the player that lets a deadly object fall every 4 s.
///
/// - `Activate` (a level event) sets `canDrop` and starts the drop cycle: every 4 s of scaled
///   time a copy of `m_droppableObject` is made at the dropper's position, with the dropper's
///   rotation turned by a random rotation of up to ±20 degrees about each axis. Nothing stops
///   it; a second `Activate` while it runs changes nothing.
/// - Every frame while `canDrop`, when the player stands inside the axis-aligned bounds of
///   `m_collider`, the dropper moves to (player x, its own y, player z). Out of the area it
///   stays where it was left and keeps dropping there.
/// - A revive removes every object it dropped and restarts the cycle, so the next drop comes
///   4 s after the revive.
#include <memory>
#include <vector>

#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

namespace tromble {

class DeadlyObjectDrop : public engine::Component {
public:
    static constexpr float DropInterval = 4.0f;
    static constexpr float MaxTiltDegrees = 20.0f;

    std::shared_ptr<engine::Prefab> m_droppableObject;
    /// Its bounding box is the hover area.
    engine::Ref<engine::Collider> m_collider;

    /// Run time.
    bool canDrop = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Activate();

    static void Reflect(engine::TypeBuilder<DeadlyObjectDrop>& type);

private:
    engine::Routine DropCycle();
    void Drop();
    void OnRevive();

    engine::RoutineHandle m_cycle;
    std::vector<engine::Ref<engine::GameObject>> m_drops;
    engine::Subscription m_reviveSubscription;
};

}  // namespace tromble
