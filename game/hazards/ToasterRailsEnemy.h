#pragma once
/// A toaster sliding on rails that follows the player along x and shoots toasts at it.
///
/// - At start it plays `toasterSleeping`, unless it was switched on before it started. `InitializeToaster` plays
/// `toasterTurnOn`;
///   `ShutdownToaster` stops it (`hasBeenInitialized` := false) and plays `toasterTurnOff`.
///   Its `ToasterInitializer` calls both.
/// - While enabled it listens to the animation proxy in its children: action 1 (end of the
///   turn-on clip) makes it active; action 2 (the shot moment of the pre-attack clip) resets
///   `time` and shoots; action 3 plays `Audio_TennisBallShoot` at the body.
/// - Every frame while active: `time` grows; past `delayBetweenAttacks` the pre-attack clip is
///   played (until its shot event resets `time`). The body moves towards (player x, own y,
///   own z) by `m_moveSmoothing` × frame time, its x clamped between the stoppers' x. While the
///   player's x lies strictly between the stoppers' x, the nose aims at the player raised by
///   `aimOffset`; otherwise it keeps its last direction.
/// - `Shoot` makes a toast at the nose, pushes it by the nose's forward × `shootingPower` and
///   plays `Audio_TennisBallShoot`.
/// - A revive resets `time`, so the player gets a full delay before the next shot.
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Event.h"
#include "game/player/GenericAnimationProxy.h"

namespace tromble {

class ToasterRailsEnemy : public engine::Component {
public:
    /// The moving body.
    engine::Ref<engine::GameObject> toaster;
    /// Where toasts leave; aimed at the player.
    engine::Ref<engine::GameObject> weaponNose;
    /// The toast (a `ToastShootable`, a rigid body and a `DeathObject`).
    std::shared_ptr<engine::Prefab> toastPrefab;
    /// Their x coordinates bound the rail.
    engine::Ref<engine::GameObject> leftStopper;
    engine::Ref<engine::GameObject> rightStopper;
    engine::Ref<engine::Animation> toasterAnimation;
    std::shared_ptr<engine::AnimationClip> toasterSleeping;
    std::shared_ptr<engine::AnimationClip> toasterTurnOn;
    std::shared_ptr<engine::AnimationClip> toasterPreAttack;
    std::shared_ptr<engine::AnimationClip> toasterTurnOff;
    /// Seconds between shots.
    float delayBetweenAttacks = 3.0f;
    /// Impulse of a toast along the nose's forward axis.
    float shootingPower = 5.0f;
    /// Height added to the player's position when aiming.
    float aimOffset = 0.0f;
    /// Rate at which the body follows the player along the rail.
    float m_moveSmoothing = 0.5f;

    /// Run time.
    bool hasBeenInitialized = false;
    float time = 0.0f;
    engine::Ref<GenericAnimationProxy> m_animProxy;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void InitializeToaster();
    void ShutdownToaster();
    void Shoot();

    static void Reflect(engine::TypeBuilder<ToasterRailsEnemy>& type);

private:
    void PreAttack();
    void FollowPlayer(const engine::Vec3& player);
    void Aim(const engine::Vec3& player);
    void PlayClip(const std::shared_ptr<engine::AnimationClip>& clip);
    void PlayShotSound();

    bool m_switchedOn = false;
    engine::Subscription m_turnedOn;
    engine::Subscription m_shotMoment;
    engine::Subscription m_soundMoment;
    engine::Subscription m_reviveSubscription;
};

}  // namespace tromble
