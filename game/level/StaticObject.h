#pragma once
/// A solid object the player must not walk through (walls, furniture): while the player
/// touches it during the run, the player's forced move is stopped and the player is pushed back
/// along the contact normal, `m_bounceForce` units per frame (its position, not through
/// physics). The player's bump sound plays on first contact, at most once a second.
///
/// When it starts, the object moves to the "StaticObject" layer and its rigid body (which makes
/// the kinematic player's contacts reach it) is frozen in every axis with continuous detection.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Math.h"

namespace tromble {

class StaticObject : public engine::Component {
public:
    /// Seconds between two bump sounds, at least.
    static constexpr float BumpSoundInterval = 1.0f;
    /// Name of the layer the object is put on.
    static constexpr const char* LayerName = "StaticObject";

    // Runtime state.
    /// Distance the player is pushed back per frame while touching.
    float m_bounceForce = 0.1f;
    bool m_canPlayAudio = false;
    /// Seconds since the last bump sound.
    float m_audioTimer = 0.0f;
    /// Push-back direction from the last contact.
    engine::Vec3 m_direction{0.0f};
    bool m_touching = false;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    static bool IsPlayerDuringRun(const engine::Collision& collision);
};

}  // namespace tromble
