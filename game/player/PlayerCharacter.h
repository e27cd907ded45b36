#pragma once
/// The walking figure of a level: it stands on one foot (the pivot leg) and its body swings
/// around that foot; every step makes the other foot the pivot. Quick steps speed the swing
/// up, a swipe dashes, moving ground carries it, and every death goes through `Die`.
///
/// Each frame in a run (state Ingame) the body is turned about the world up axis through the
/// pivot foot by `RotationSpeed` x frame time degrees: with the right leg as pivot it turns
/// right (clockwise seen from above), with the left leg it turns left. Each press makes one
/// step (the input raises exactly one of its delayed-press and release events per press);
/// a step onto a foot that finds no ground kills the figure with NotOnGround. Outside a run
/// the figure idles with its colliders off (cutscenes, waiting for the first press) or just
/// idles (after the end or a death).
#include <vector>

#include "engine/anim/AnimContent.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/content/EnumTraits.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/audio/AudioClipDataList.h"
#include "game/core/SingletonBehaviour.h"
#include "game/player/CarriedObject.h"
#include "game/player/DeathCause.h"

namespace engine {
class Collider;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace tromble {

class Character;
class CharacterAnimController;
class CharacterAudioController;
class LegPivotPoint;

class PlayerCharacter : public SingletonBehaviour<PlayerCharacter> {
public:
    /// The figure dashed (a swipe).
    inline static engine::Event<PlayerCharacter> OnDashed;

    /// Dash cooldown set at initialization, seconds.
    static constexpr float kSpecialCooldown = 0.55f;
    /// Base swing speed before initialization, degrees per second.
    static constexpr float kDefaultRotationSpeed = 230.0f;
    /// Saved swing speeds above this (degrees per second; ten turns a second) are damage, not progress.
    static constexpr float kMaximumSavedRotationSpeed = 3600.0f;
    /// Chance out of 100 (draws 91..99) that a step adds the shared footstep sound.
    static constexpr int kFootstepSoundFrom = 91;
    /// Impulse of a fall (down, at the pivot foot) and of a hit (up, at the body), units.
    static constexpr float kDeathImpulse = 7.0f;
    /// Largest random angular speed of a hit, per axis, rad/s.
    static constexpr float kHitSpin = 10.0f;
    /// Added to the dash cooldown timer on revive, so the dash is ready at once.
    static constexpr float kReviveCooldownBonus = 100.0f;

    PlayerCharacter() { m_dontDestroyOnLoad = false; }

    // ----- settings -----
    /// Progress curve of a forced move over a parameter from 0 to 1.
    engine::AnimationCurve m_bumpCurve;
    /// Added to the swing speed by each quick step, degrees/s.
    float m_rotationSpeedAddPerQuickTap = 0.0f;
    /// Upper bound of the swing speed, degrees/s.
    float m_maxRotationSpeed = 0.0f;
    /// Speed of the sideways lean, degrees per frame.
    float m_stepTiltSpeed = 1.0f;
    /// A step within this time of the previous one is a quick step, seconds.
    float m_runTapMaxInterval = 0.5f;
    /// Length of the dash, world units.
    float m_specialDistance = 5.0f;
    /// Rate of the dash's progress parameter, 1/s (3: one third of a second).
    float m_specialSpeed = 3.0f;
    /// Minimum time between two dashes, seconds.
    float m_specialCooldown = kSpecialCooldown;
    /// Played when a dash starts.
    std::vector<engine::Ref<engine::ParticleSystem>> m_specialParticles;
    /// Played on revive.
    engine::Ref<engine::ParticleSystem> m_reviveParticle;
    /// Footstep sounds of the level; when it has no clips, some steps play the shared footstep.
    AudioClipDataList m_randomAudioOnFootsteps;

    /// Time without a step after which the idle hop starts, seconds.
    float m_hopDelay = 1.0f;

    // ----- run-time state that levels and their objects set -----
    /// Swing speed of this frame, degrees/s, signed (the walking update recomputes it).
    float RotationSpeed = 0.0f;
    engine::Ref<LegPivotPoint> m_legLeft;
    engine::Ref<LegPivotPoint> m_legRight;
    /// The leg the body swings around.
    engine::Ref<LegPivotPoint> CurrentLeg;
    /// Time since the last dash, seconds; +infinity until the first.
    float SpecialCooldownTimer = 0.0f;
    /// A dash is running.
    bool InSpecial = false;
    engine::Ref<engine::Rigidbody> m_rb;
    /// The voice of the walk, on the player object.
    engine::Ref<CharacterAudioController> AudioController;
    /// Set and cleared by hazard zones and trigger events; blocks saving revive points.
    bool IsInHazardZone = false;
    bool IsCarryingObject = false;
    /// The carried object (a carriable level prop).
    engine::Ref<CarriedObject> CarryObject;

    // ----- run-time state the figure keeps -----
    /// Base swing speed of the run and the current bound of quick steps, degrees/s.
    float InitialRotationSpeed() const { return m_initialRotationSpeed; }
    float CurrentMaxRotationSpeed() const { return m_currentMaxRotationSpeed; }
    /// Current sideways lean, degrees.
    float StepTilt() const { return m_targetStepTilt; }
    /// The dash's cooldown is over and the run allows one.
    bool CanDoSpecial() const { return m_canDoSpecial; }
    /// A forced move (dash or other) is running.
    bool BeingForceMoved() const { return m_beingForceMoved; }
    /// The last safe place: position, rotation and pivot leg.
    const engine::Vec3& RevivePoint() const { return m_revivePoint; }
    const engine::Quat& ReviveRotation() const { return m_reviveRotation; }
    LegPivotPoint* ReviveLeg() const { return m_reviveLeg.Get(); }
    /// The chosen character's model under the figure, and its animation controller.
    Character* CharacterModel() const { return m_character.Get(); }
    CharacterAnimController* AnimController() const { return m_animController.Get(); }
    /// The figure's colliders (the model's, tagged "Player").
    const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return m_colliders; }

    // ----- called by the game manager -----
    /// Level start: builds the chosen character's model under the player object, finds its
    /// legs, colliders and voice, sets the base swing speed and saves the first revive point.
    /// In a race the body and colliders are removed: the figure sits in the car.
    void Initialize();
    /// The run was started by a press: the initial foot placement (refused unless Ingame)
    /// and the base swing speed.
    void OnGameStart();

    // ----- operations for other components -----
    /// Sets the swing speed of this frame.
    void SetRotationSpeed(float speed) { RotationSpeed = speed; }
    /// Keeps the swing speed and sets it to 0 / restores it.
    void StopRotationTemporarily();
    void ContinueRotation();
    /// Moves the body by `dir` x `amount` (height kept, then following the ground) along the
    /// bump curve, the curve's parameter running at `speed` per second; `actionAfter` is
    /// called when the move completes (not when it is stopped).
    void ForceMove(engine::Vec3 dir, float amount, float speed, std::function<void()> actionAfter = {});
    /// Stops a running forced move; nothing else is restored.
    void StopForceMove();
    void StopForceMoveIfInSpecial();
    /// The held position takes the x and z of `pos`.
    void SetPositionExternally(engine::Vec3 pos);
    /// Detaches the figure, then parents it to the moving ground under the pivot foot, if any.
    void UpdateParentingGround();
    /// Only in a run: the figure carries `obj`.
    void StartCarry(CarriedObject* obj);
    /// Ends a carry (the object is told).
    void EndCarry();
    /// The model's display name.
    std::string GetCharacterName() const;

    // ----- death and revive -----
    /// Saves the current pose and pivot leg as the revive point. Unless `forced`, nothing is
    /// saved in a hazard zone, during a dash or forced move, or off static ground.
    void SaveRevivePoint(bool forced);
    /// The only way to kill the figure; a run already failed or ended is not failed again.
    void Die(DeathCause cause);
    /// Back to the last revive point, upright; the state becomes WaitingForStart.
    void Revive();
    /// The body's lean (local z angle) back to 0.
    void ResetTilt();
    /// `part` (a piece flung off the model) and everything under it stop being the figure's
    /// colliders.
    void ReleaseColliders(const engine::GameObject& part);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<PlayerCharacter>& type);

private:
    void BuildModel();
    void AssignLegs();
    void InitializeBaseSpeed();
    void SetCollidersEnabled(bool enabled);
    /// In a race the figure sits in the car and neither walks nor takes taps and swipes.
    static bool IsRacing();
    /// Racing: the figure's body and colliders are removed; the car carries it.
    void SitInCar();
    void Walk();
    void UpdateTimers();
    void SwitchLeg(bool initial);
    void RunTapCheck();
    void PlayFootstepSound();
    void OnInputDown() {}
    void OnInputStep();
    void OnInputSwipe(engine::Vec3 input);
    void CheckParametersAfterDash();
    void ApplyDeathReaction(DeathCause cause);
    static void Fall(engine::Rigidbody& body);
    engine::Routine ForceMoveRoutine(engine::Vec3 destination, float speed, std::function<void()> actionAfter);
    engine::Routine HopRoutine();

    float m_initialRotationSpeed = kDefaultRotationSpeed;
    float m_currentMaxRotationSpeed = kDefaultRotationSpeed;
    /// Kept by StopRotationTemporarily for ContinueRotation.
    float m_previousRotationSpeed = 0.0f;
    float m_targetStepTilt = 0.0f;
    /// Time since the last step, seconds.
    float m_tapTimer = 0.0f;
    float m_hopTimer = 0.0f;
    bool m_canDoSpecial = false;
    bool m_beingForceMoved = false;
    /// Where the body is held during a forced move; its height follows the ground.
    engine::Vec3 m_targetPosition{0.0f};
    engine::Vec3 m_revivePoint{0.0f};
    engine::Quat m_reviveRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<LegPivotPoint> m_reviveLeg;
    engine::Ref<Character> m_character;
    engine::Ref<CharacterAnimController> m_animController;
    std::vector<engine::Ref<engine::Collider>> m_colliders;
    engine::RoutineHandle m_hopRoutine;
    engine::RoutineHandle m_forceMoveRoutine;
    std::vector<engine::Subscription> m_inputSubscriptions;
    engine::Subscription m_swipeSubscription;
};

}  // namespace tromble
