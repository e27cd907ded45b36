#pragma once
/// An object the player picks up by walking into its trigger and then carries, bobbing above an
/// offset from the player, until the player's carrying ends.
///
/// Rules:
/// - Pick-up needs the run to be `Ingame`, the player to carry nothing and pick-up to be
///   allowed (`m_enabledOnStart`, then `SetPickable`); otherwise the object stays and can be
///   picked up later.
/// - On pick-up: the player takes it, the catalogue's `Audio_SpinnerTick` plays, the listed
///   objects hide, it moves to the player and shrinks by `m_scaleFactor`, its highlight effect
///   is destroyed, it starts following and `m_customEventOnCarry` fires.
/// - Following, each frame: player position + offset, raised by
///   0.5 × `m_hoverHeight` × sin(time since level load × `m_hoverSpeed`) (radians); with
///   `m_rotateWithPlayer` its yaw becomes the player's.
/// - While it can be picked up, its highlight effect plays unless the player carries something.
#include <vector>

#include "engine/content/EventList.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/CarriedObject.h"

namespace tromble {

class CarriableObject : public CarriedObject {
public:
    /// Whether it can be picked up from the start.
    bool m_enabledOnStart = true;
    /// Offset from the player's position while carried.
    engine::Vec3 m_carryOffset{0.0f};
    /// Deactivated on pick-up.
    std::vector<engine::Ref<engine::GameObject>> m_hideObjects;
    /// Attention effect while it can be picked up; may be none.
    engine::Ref<engine::ParticleSystem> m_highlightParticle;
    /// Turn with the player about the vertical while carried.
    bool m_rotateWithPlayer = false;
    /// Its scale is multiplied by this on pick-up.
    float m_scaleFactor = 0.5f;
    /// Height of the bobbing while carried.
    float m_hoverHeight = 1.0f;
    /// Speed of the bobbing.
    float m_hoverSpeed = 1.0f;
    engine::EventList m_customEventOnCarry;

    // Runtime state.
    bool m_activated = false;
    bool m_canBePickedUp = true;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Allows or forbids pick-up.
    void SetPickable(bool pickable);
    /// Picks the object up if the rules allow it.
    void StartCarry();
    /// Called by the player when carrying ends: stops following and destroys the object.
    void EndCarry() override;

    static void Reflect(engine::TypeBuilder<CarriableObject>& type);

private:
    engine::Routine FollowRoutine();
    void FollowPlayer();

    engine::RoutineHandle m_follow;
};

}  // namespace tromble
