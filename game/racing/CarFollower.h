#pragma once
/// A car driving along a walking level behind the player, from `Initialize()` until its object
/// passes the world z `m_endDistance`. A revive puts a driving follower 30 units behind the
/// player; a finished one stays where it stopped and never restarts.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Subscription.h"

namespace engine {
class Animation;
class AudioSource;
}  // namespace engine

namespace tromble {

class CarFollower : public engine::Component {
public:
    /// Distance behind the player (along world z) a revive puts the moving object.
    static constexpr float kReviveDistanceBehind = 30.0f;

    engine::Ref<engine::AudioSource> m_audioSource;
    /// The object that drives.
    engine::Ref<engine::GameObject> m_movingObject;
    /// Optional clip player, stopped with the drive.
    engine::Ref<engine::Animation> m_animation;
    /// World z at which the drive ends.
    float m_endDistance = 0.0f;
    /// Units per second along the moving object's forward axis.
    float m_speed = 10.0f;

    // Runtime state.
    bool m_hasBeenInitialized = false;
    bool m_isFinished = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Initialize();
    void Finished();

    static void Reflect(engine::TypeBuilder<CarFollower>& type);

private:
    void MoveBehindPlayer();

    engine::Subscription m_reviveSubscription;
};

}  // namespace tromble
