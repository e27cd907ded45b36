/*
 * Drives the walking figure, which swings around its pivot leg until input swaps the legs.
 * Initialize builds the chosen model, finds legs, body and colliders and sets the speed;
 * OnGameStart then takes the first step. Update dispatches on the game state, and only the in-game
 * state walks. Input handlers call SwitchLeg or start a dash through ForceMove, whose coroutine
 * writes m_targetPosition for Walk to apply. Die reports the failure to the game manager, and
 * Revive puts the figure back on the point that SaveRevivePoint recorded.
 */
#include "game/player/PlayerCharacter.h"

#include <cmath>
#include <limits>

#include "engine/content/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/MyAudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelData.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimController.h"
#include "game/player/CharacterAudioController.h"
#include "game/player/LegPivotPoint.h"
#include "game/player/SharedSound.h"
#include "game/player/UserInput.h"
#include "game/progress/CharacterLibrary.h"
#include "game/progress/SaveData.h"
#include "game/services/ReportAchievement.h"

namespace tromble {

namespace {

/// The run's state; a scene without a game manager never runs.
GameState CurrentState() {
    const GameManager* manager = GameManager::Instance();
    return manager ? manager->GameState : GameState::WaitingForStart;
}

// Prefers the character picked in the library, then the first library entry, and gives null when
// neither exists. The caller does not own the template it gets.
const CharacterLibrary::CharacterTemplate* ChosenCharacter() {
    const auto& current = CharacterLibrary::CurrentCharacter();
    if (current) return &current;
    const CharacterLibrary* library = CharacterLibrary::Instance();
    if (library && !library->Characters.empty() && library->Characters.front().Character)
        return &library->Characters.front().Character;
    return nullptr;
}

}  // namespace

// ----- initialization -----

void PlayerCharacter::Initialize() {
    m_targetPosition = transform().position();
    m_specialCooldown = kSpecialCooldown;
    // The order matters: AssignLegs and the component lookups below search the model created here,
    // and SaveRevivePoint further down needs the pivot leg that AssignLegs sets.
    BuildModel();
    AssignLegs();
    CharacterAnimController* anim = m_character ? m_character->GetComponent<CharacterAnimController>() : nullptr;
    m_animController = anim;
    if (anim) anim->PlayIdle();
    // A model brings its own voice; the player object's is the level's default.
    AudioController = m_character ? m_character->GetComponent<CharacterAudioController>() : nullptr;
    if (!AudioController) AudioController = GetComponent<CharacterAudioController>();
    m_rb = GetComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = m_rb.Get()) body->SetIsKinematic(true);
    if (Character* character = m_character.Get()) character->InitializeIngame();
    m_colliders.clear();
    // Has to run after the model is built, so that its colliders are tagged and listed too;
    // SetCollidersEnabled later works through this list alone.
    for (engine::Collider* collider : gameObject().GetComponentsInChildren<engine::Collider>(true)) {
        collider->gameObject().SetTag("Player");
        m_colliders.emplace_back(collider);
    }
    // An infinite timer passes the cooldown test at once, so the first dash needs no wait; adding
    // frame times leaves it infinite.
    SpecialCooldownTimer = std::numeric_limits<float>::infinity();
    InitializeBaseSpeed();
    // Unforced, so a point is recorded only if the right leg already stands on static ground.
    SaveRevivePoint(false);
    // Last, because it destroys the colliders and the body gathered above.
    if (IsRacing()) SitInCar();
}

bool PlayerCharacter::IsRacing() { return GameManager::GameMode == GameMode::Racing; }

void PlayerCharacter::SitInCar() {
    // The car carries the figure: its own body and colliders would fight the car's.
    for (const auto& collider : m_colliders)
        if (collider) engine::Destroy(collider.Get());
    // The members are emptied at once, so later code such as SetCollidersEnabled or
    // ApplyDeathReaction finds nothing to act on.
    m_colliders.clear();
    if (m_rb) engine::Destroy(m_rb.Get());
    m_rb.Reset();
}

void PlayerCharacter::BuildModel() {
    // A model placed under the player in the scene is only a stand-in for the chosen one.
    for (Character* placeholder : gameObject().GetComponentsInChildren<Character>(true))
        engine::Destroy(&placeholder->gameObject());
    // Cleared first, so that a failed choice below leaves a null reference, which Initialize and
    // Walk test for.
    m_character.Reset();
    const CharacterLibrary::CharacterTemplate* chosen = ChosenCharacter();
    if (!chosen) {
        engine::Log::Error("PlayerCharacter: no character to build (no chosen character and no library)");
        return;
    }
    // Parented to the player, so the model is carried along by the swing of this transform.
    m_character = engine::Instantiate(*chosen, transform().position(), transform().rotation(), &transform());
}

void PlayerCharacter::AssignLegs() {
    // The old model is destroyed only at the end of the frame and is still found here; the
    // new model comes last in the hierarchy, so the last leg found of each side wins.
    for (LegPivotPoint* leg : gameObject().GetComponentsInChildren<LegPivotPoint>(true)) {
        if (leg->LegSide == LegPivotPoint::Side::Left) m_legLeft = leg;
        else m_legRight = leg;
    }
    // The walk begins on the right leg, and a revive before the first recorded point returns to it
    // too.
    CurrentLeg = m_legRight;
    m_reviveLeg = m_legRight;
    // Only reported, not fatal: the methods that use the pivot leg test it for null.
    if (!m_legLeft || !m_legRight)
        engine::Log::Error("PlayerCharacter: the character model needs a left and a right leg pivot");
}

void PlayerCharacter::InitializeBaseSpeed() {
    // The base speed is the highest level minimum seen so far.
    const LevelData* level = LevelData::Instance();
    const float minimum = level ? level->RotationSpeedMinimum : kDefaultRotationSpeed;
    const float saved = SaveData::GetLastSavedRotationValue();
    // A damaged or hand-edited value must not make the figure spin at NaN or absurd speed for
    // good: it is ignored for this run and left for the next good value to replace.
    const bool usable = std::isfinite(saved) && std::fabs(saved) <= kMaximumSavedRotationSpeed;
    if (!usable)
        engine::Log::Warning("Saved swing speed " + std::to_string(saved) +
                             " is not usable; using the level's minimum");
    // With a level minimum of 90, a usable saved value of 120 gives 120 and a saved 60 gives 90,
    // so a level with a lower minimum does not pull the speed down.
    const float base = usable && saved > minimum ? saved : minimum;
    if (usable) SaveData::SaveLastSavedRotationValue(base);
    m_initialRotationSpeed = base;
    m_currentMaxRotationSpeed = base;
}

void PlayerCharacter::OnGameStart() {
    // The game state must already be Ingame here, or SwitchLeg returns without doing anything.
    SwitchLeg(true);
    RotationSpeed = m_initialRotationSpeed;
}

// ----- input -----

void PlayerCharacter::OnEnable() {
    // Old subscriptions are dropped first, so that enabling again cannot leave a handler
    // registered twice.
    m_inputSubscriptions.clear();
    m_inputSubscriptions.push_back(UserInput::OnDown.Subscribe([this] { OnInputDown(); }));
    // A delayed press and a release share one handler, so each of them swaps the pivot leg.
    m_inputSubscriptions.push_back(UserInput::OnDelayedDown.Subscribe([this] { OnInputStep(); }));
    m_inputSubscriptions.push_back(UserInput::OnUp.Subscribe([this] { OnInputStep(); }));
    m_swipeSubscription = UserInput::OnSwipe.Subscribe([this](engine::Vec3 input) { OnInputSwipe(input); });
}

void PlayerCharacter::OnDisable() {
    m_inputSubscriptions.clear();
    m_swipeSubscription.Reset();
}

void PlayerCharacter::OnInputStep() {
    // A dash owns the movement until it ends, and in the car there are no steps to take.
    if (InSpecial || IsRacing()) return;
    SwitchLeg(false);
    RunTapCheck();
}

void PlayerCharacter::OnInputSwipe(engine::Vec3 input) {
    if (CurrentState() != GameState::Ingame || !m_canDoSpecial || IsRacing()) return;
    // `input` points from the finger back to where the press began: its negation is the
    // finger's direction; 0 degrees is straight up the screen, 90 to the right.
    float heading = std::atan2(-input.x, -input.y) * engine::kRad2Deg;
    // Adding the camera's yaw turns the screen heading into a world heading: a swipe to the right
    // (90) under a camera turned by 45 dashes towards 135.
    if (const engine::Camera* camera = engine::Camera::main()) heading += camera->transform().eulerAngles().y;
    transform().SetRotation(engine::Euler(0.0f, heading, 0.0f));
    ForceMove(transform().forward(), m_specialDistance, m_specialSpeed, [this] { CheckParametersAfterDash(); });
    // Has to follow ForceMove, which clears the flag as it starts. While it is set, steps and the
    // swing are off and unforced revive points are refused.
    InSpecial = true;
    // Restarts the cooldown: the next Update turns m_canDoSpecial off until the timer has reached
    // m_specialCooldown again.
    SpecialCooldownTimer = 0.0f;
    for (const auto& particle : m_specialParticles)
        if (engine::ParticleSystem* system = particle.Get()) system->Play();
    CharacterAudioController* voice = AudioController.Get();
    if (voice && !voice->AudioSet.Dash.Sets.empty()) voice->PlayDash();
    else SharedSound::PlayFlat(&MyAudioManager::Audio_Dash01);
    OnDashed.Invoke();
}

// Passed to ForceMove as the action after a dash. The ground is tested here, at the landing, and
// not on the way, so a dash can cross a gap that a step could not.
void PlayerCharacter::CheckParametersAfterDash() {
    UpdateParentingGround();
    const LegPivotPoint* leg = CurrentLeg.Get();
    if (leg && leg->IntersectsGroundType() == GroundType::None) {
        Die(DeathCause::NotOnGround);
        return;
    }
    SaveRevivePoint(false);
}

// ----- the walk -----

void PlayerCharacter::Update() {
    const float dt = engine::Time::DeltaTime();
    // Advances in every game state, so the cooldown also runs down while the figure waits.
    SpecialCooldownTimer += dt;
    m_canDoSpecial = m_specialCooldown <= SpecialCooldownTimer;
    CharacterAnimController* anim = m_animController.Get();
    if (IsRacing()) {
        if (anim) anim->PlayIdle();
        return;
    }
    switch (CurrentState()) {
        case GameState::InCutscene:
        case GameState::WaitingForStart:
            if (anim) anim->PlayIdle();
            // Colliders are off before the run and in cutscenes. The level end and revive states
            // below leave them as they are.
            SetCollidersEnabled(false);
            return;
        case GameState::LevelEnd:
        case GameState::WaitingForRevive:
            if (anim) anim->PlayIdle();
            return;
        case GameState::Ingame:
            SetCollidersEnabled(true);
            Walk();
            return;
    }
}

// Writes only where the state differs, because Update calls this every frame.
void PlayerCharacter::SetCollidersEnabled(bool enabled) {
    for (const auto& ref : m_colliders)
        if (engine::Collider* collider = ref.Get(); collider && collider->enabled() != enabled)
            collider->SetEnabled(enabled);
}

void PlayerCharacter::Walk() {
    LegPivotPoint* leg = CurrentLeg.Get();
    if (!leg) return;
    const float dt = engine::Time::DeltaTime();
    // The height follows the ground under the pivot foot; when the probe hits nothing, the old
    // target height comes back and y stays as it was. The target reaches the transform only during
    // a forced move, as the swing below turns the transform directly.
    m_targetPosition.y = leg->HitpointToGround(m_targetPosition).y;
    if (m_beingForceMoved) transform().SetPosition(m_targetPosition);

    // The lean grows by a fixed step per frame towards the side of the pivot leg.
    const float tiltLimit = m_character ? m_character->m_stepTilt : 7.0f;
    m_targetStepTilt += leg == m_legLeft.Get() ? m_stepTiltSpeed : -m_stepTiltSpeed;
    // The absolute value keeps the bounds in order even for a negative authored tilt: both 7 and
    // -7 hold the lean between -7 and 7.
    m_targetStepTilt = std::clamp(m_targetStepTilt, -std::abs(tiltLimit), std::abs(tiltLimit));
    engine::Vec3 euler = transform().localEulerAngles();
    euler.z = m_targetStepTilt;
    transform().SetLocalEulerAngles(euler);

    // A dash still follows the ground and leans, but it does not swing, and the tap and hop timers
    // stand still meanwhile.
    if (InSpecial) return;

    CharacterAnimController* anim = m_animController.Get();
    if (leg == m_legRight.Get()) {
        // The sign follows the pivot leg: the two legs swing in opposite directions, so that
        // alternating steps join their arcs into a walk.
        RotationSpeed = m_currentMaxRotationSpeed;
        if (anim) anim->PlayWalkLeft();
    } else {
        RotationSpeed = -m_currentMaxRotationSpeed;
        if (anim) anim->PlayWalkRight();
    }
    const float limit = std::abs(m_currentMaxRotationSpeed);
    RotationSpeed = std::clamp(RotationSpeed, -limit, limit);
    // Scaled by the frame time: a speed of 90 in a frame of 0.02 s turns the figure by 1.8 around
    // the foot, which itself stays in place.
    transform().RotateAround(leg->GetPivotPoint(), engine::Vectors::Up, RotationSpeed * dt);
    UpdateTimers();
}

void PlayerCharacter::UpdateTimers() {
    const float dt = engine::Time::DeltaTime();
    // Speed gained by quick taps lasts only while the taps keep coming; after a longer gap it
    // drops back to the initial speed in one go.
    if (m_tapTimer > m_runTapMaxInterval) m_currentMaxRotationSpeed = m_initialRotationSpeed;
    if (m_hopTimer >= m_hopDelay) {
        // Restarted every frame while standing: the still hop continues as long as no step comes.
        StopCoroutine(m_hopRoutine);
        m_hopRoutine = StartCoroutine(HopRoutine());
    }
    m_tapTimer += dt;
    m_hopTimer += dt;
}

// Plays the still hop, waits for its end and then starts itself again as a new coroutine. Each new
// handle is stored in m_hopRoutine, which is what lets SwitchLeg and Die end the loop.
engine::Routine PlayerCharacter::HopRoutine() {
    if (CharacterAnimController* anim = m_animController.Get()) anim->PlayHop(false);
    co_await engine::WaitWhile([this] {
        const CharacterAnimController* anim = m_animController.Get();
        return anim && anim->IsHopping();
    });
    m_hopRoutine = StartCoroutine(HopRoutine());
}

// Takes one step. With `initial` the pivot leg stays the same and neither the step particle nor
// the step voice plays, but the ground check, the hop and the revive point are handled as for any
// other step.
void PlayerCharacter::SwitchLeg(bool initial) {
    if (CurrentState() != GameState::Ingame) return;
    if (!initial) {
        CurrentLeg = CurrentLeg == m_legRight ? m_legLeft : m_legRight;
        if (LegPivotPoint* leg = CurrentLeg.Get()) leg->PlayStepParticle();
        if (CharacterAudioController* voice = AudioController.Get()) voice->PlayStep();
    }
    LegPivotPoint* leg = CurrentLeg.Get();
    if (!leg) return;
    // The test is made on the new pivot foot, after the swap: setting a foot down over a gap is
    // what makes the figure fall. Returning here also leaves the revive point at the last good
    // footing.
    if (leg->IntersectsGroundType() == GroundType::None) {
        Die(DeathCause::NotOnGround);
        return;
    }
    if (CharacterAnimController* anim = m_animController.Get()) anim->PlayHop(true);
    PlayFootstepSound();
    UpdateParentingGround();
    SaveRevivePoint(false);
    // A step restarts the standing time and ends the still hop, which returns after m_hopDelay
    // without another step.
    m_hopTimer = 0.0f;
    StopCoroutine(m_hopRoutine);
}

void PlayerCharacter::RunTapCheck() {
    // With a current speed of 90, 30 added per tap and a maximum of 140, two quick taps give 120
    // and then 140. A tap after a longer gap adds nothing, but it restarts the timer, so the next
    // one can count as quick.
    if (m_tapTimer <= m_runTapMaxInterval) {
        const float limit = std::abs(m_maxRotationSpeed);
        m_currentMaxRotationSpeed = std::clamp(m_currentMaxRotationSpeed + m_rotationSpeedAddPerQuickTap, -limit,
                                               limit);
    }
    m_tapTimer = 0.0f;
}

void PlayerCharacter::PlayFootstepSound() {
    // The roll has to reach kFootstepSoundFrom, so a higher value makes the sound rarer. An empty
    // m_randomAudioOnFootsteps turns it off.
    if (engine::Random::Range(0, 100) < kFootstepSoundFrom || !m_randomAudioOnFootsteps.Sets.empty()) return;
    SharedSound::PlayFlat(&MyAudioManager::Audio_FootOnGround01);
}

void PlayerCharacter::UpdateParentingGround() {
    // Detached first in every case, so that a step from a platform to static ground or to another
    // platform does not leave the figure riding the old one.
    transform().SetParent(nullptr, true);
    const LegPivotPoint* leg = CurrentLeg.Get();
    if (!leg || leg->IntersectsGroundType() != GroundType::Moving) return;
    // As a child of the platform the figure moves along with it between steps.
    if (engine::Transform* ground = leg->GetIntersectingMovingGroundObject()) transform().SetParent(ground, true);
}

// ----- operations for other components -----

void PlayerCharacter::StopRotationTemporarily() {
    m_previousRotationSpeed = RotationSpeed;
    RotationSpeed = 0.0f;
}

void PlayerCharacter::ContinueRotation() { RotationSpeed = m_previousRotationSpeed; }

void PlayerCharacter::ForceMove(engine::Vec3 dir, float amount, float speed, std::function<void()> actionAfter) {
    // One forced move runs at a time: a new one cancels the old one, whose actionAfter is then not
    // called.
    StopCoroutine(m_forceMoveRoutine);
    m_beingForceMoved = true;
    InSpecial = false;
    const engine::Vec3 position = transform().position();
    engine::Vec3 destination = position + dir * amount;
    // Keeps the move level whatever the height part of `dir`; Walk takes the height from the
    // ground.
    destination.y = position.y;
    m_forceMoveRoutine = StartCoroutine(ForceMoveRoutine(destination, speed, std::move(actionAfter)));
}

engine::Routine PlayerCharacter::ForceMoveRoutine(engine::Vec3 destination, float speed,
                                                  std::function<void()> actionAfter) {
    // Stops the swing for the length of the move. The end restores the initial speed, not the
    // earlier one, so a move costs whatever quick taps had gained.
    m_currentMaxRotationSpeed = 0.0f;
    const engine::Vec3 start = transform().position();
    // Without an authored curve the move runs linearly.
    const bool curved = m_bumpCurve.KeyCount() > 0;
    // `t` is progress and not seconds: a speed of 4 covers the move in about 0.25 s. The loop only
    // writes m_targetPosition, so the figure moves only while Update keeps calling Walk.
    for (float t = 0.0f; t <= 1.0f; t += engine::Time::DeltaTime() * speed) {
        destination.y = transform().position().y;
        m_targetPosition = engine::Lerp(start, destination, curved ? m_bumpCurve.Evaluate(t) : t);
        co_await engine::NextFrame();
    }
    // The handle and the flags are reset before the callback, so that it can save a revive point
    // or start another ForceMove without having its state overwritten afterwards.
    m_forceMoveRoutine = {};
    m_currentMaxRotationSpeed = m_initialRotationSpeed;
    InSpecial = false;
    m_beingForceMoved = false;
    if (actionAfter) actionAfter();
}

// Cancels without calling actionAfter, so a dash stopped this way skips CheckParametersAfterDash.
void PlayerCharacter::StopForceMove() {
    StopCoroutine(m_forceMoveRoutine);
    m_forceMoveRoutine = {};
    m_beingForceMoved = false;
    InSpecial = false;
}

void PlayerCharacter::StopForceMoveIfInSpecial() {
    if (InSpecial) StopForceMove();
}

void PlayerCharacter::SetPositionExternally(engine::Vec3 pos) {
    // Only x and z are taken over; the height stays with the ground probe in Walk.
    m_targetPosition = engine::Vec3(pos.x, m_targetPosition.y, pos.z);
}

void PlayerCharacter::StartCarry(CarriedObject* obj) {
    if (CurrentState() != GameState::Ingame) return;
    IsCarryingObject = true;
    CarryObject = obj;
}

void PlayerCharacter::EndCarry() {
    CarriedObject* carried = CarryObject.Get();
    if (!carried) return;
    carried->EndCarry();
    IsCarryingObject = false;
    CarryObject.Reset();
}

std::string PlayerCharacter::GetCharacterName() const {
    const Character* character = m_character.Get();
    return character ? character->m_name : std::string();
}

// ----- death and revive -----

void PlayerCharacter::SaveRevivePoint(bool forced) {
    if (!forced) {
        // Unforced calls record only footing worth returning to: static ground, outside hazard
        // zones and forced moves. A platform may have moved on by the time of the revive. `forced`
        // skips these tests and takes the current pose as it is.
        if (IsInHazardZone || InSpecial || m_beingForceMoved) return;
        const LegPivotPoint* leg = CurrentLeg.Get();
        if (!leg || leg->IntersectsGroundType() != GroundType::Normal) return;
    }
    m_revivePoint = transform().position();
    m_reviveRotation = transform().rotation();
    // The leg belongs to the pose: the position was reached by swinging around this foot, and the
    // other foot may hang over a gap.
    m_reviveLeg = CurrentLeg;
}

void PlayerCharacter::Die(DeathCause cause) {
    // Detaching and stopping the move come before the state test, so they happen even for a death
    // reported after the run has ended. The test then drops the rest of a repeated death.
    transform().SetParent(nullptr, true);
    StopForceMove();
    const GameState state = CurrentState();
    if (state == GameState::LevelEnd || state == GameState::WaitingForRevive) return;
    engine::Log::Info("The figure dies: " + engine::EnumToString(cause));
    StopCoroutine(m_hopRoutine);
    if (GameManager* manager = GameManager::Instance()) manager->OnLevelFailed(cause);
    if (engine::Rigidbody* body = m_rb.Get()) body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    ApplyDeathReaction(cause);
    if (CharacterAudioController* voice = AudioController.Get()) voice->PlayDead(cause);
    if (CharacterAnimController* anim = m_animController.Get()) anim->PlayDie(cause);
}

// The swing drives a kinematic body without gravity; a dead figure falls and tumbles freely.
void PlayerCharacter::Fall(engine::Rigidbody& body) {
    body.SetIsKinematic(false);
    body.SetUseGravity(true);
}

void PlayerCharacter::ApplyDeathReaction(DeathCause cause) {
    engine::Rigidbody* body = m_rb.Get();
    switch (cause) {
        case DeathCause::NotOnGround: {
            if (body) {
                Fall(*body);
                const LegPivotPoint* leg = CurrentLeg.Get();
                const engine::Vec3 at = leg ? leg->GetPivotPoint() : transform().position();
                // The push acts at the pivot foot and not at the centre of the body, so it can tip
                // the figure over as well as drive it down.
                body->AddForceAtPosition(engine::Vectors::Down * kDeathImpulse, at, engine::ForceMode::Impulse);
            }
            if (CameraManager* camera = CameraManager::Instance()) camera->Shake(CameraShakeValues(0.2f, 1.0f));
            ReportAchievement::DoReport(AchievementID::ID::ImFine);
            break;
        }
        case DeathCause::Burnt: {
            engine::Vec3 euler = transform().eulerAngles();
            // Removes only the lean. Burnt, squished, cut and drowned figures keep their kinematic
            // body; falls and hits alone are handed to physics.
            euler.z = 0.0f;
            transform().SetEulerAngles(euler);
            ReportAchievement::DoReport(AchievementID::ID::Toasty);
            break;
        }
        case DeathCause::Squished:
            ReportAchievement::DoReport(AchievementID::ID::Splat);
            break;
        case DeathCause::Cut:
        case DeathCause::Drown:
            break;
        case DeathCause::Hit:
            if (body) {
                // Has to come before the spin and the impulse, since a kinematic body does not
                // respond to forces.
                Fall(*body);
                body->SetAngularVelocity(engine::Vec3(engine::Random::Range(-kHitSpin, kHitSpin),
                                                      engine::Random::Range(-kHitSpin, kHitSpin),
                                                      engine::Random::Range(-kHitSpin, kHitSpin)));
                body->AddForceAtPosition(engine::Vectors::Up * kDeathImpulse, transform().position(),
                                         engine::ForceMode::Impulse);
            }
            ReportAchievement::DoReport(AchievementID::ID::Ouch);
            break;
    }
}

void PlayerCharacter::Revive() {
    if (engine::Rigidbody* body = m_rb.Get()) {
        // Undoes the interpolation set by Die and takes the body back from physics. Gravity can
        // stay switched on, as it does not move a kinematic body.
        body->SetInterpolation(engine::RigidbodyInterpolation::None);
        body->SetIsKinematic(true);
    }
    CurrentLeg = m_reviveLeg;
    // Also resets the height that Walk falls back on when its ground probe finds nothing.
    m_targetPosition = m_revivePoint;
    // Only the yaw is restored: the saved rotation may contain the lean of a step, which is
    // dropped.
    const engine::Quat upright = engine::Euler(0.0f, engine::EulerAngles(m_reviveRotation).y, 0.0f);
    transform().SetParent(nullptr, true);
    if (engine::Rigidbody* body = m_rb.Get()) {
        body->SetPosition(m_revivePoint);
        body->SetRotation(upright);
    } else {
        // Used when there is no body, as after SitInCar.
        transform().SetPositionAndRotation(m_revivePoint, upright);
    }
    if (CharacterAnimController* anim = m_animController.Get()) anim->Revive();
    if (engine::ParticleSystem* particle = m_reviveParticle.Get()) particle->Play();
    // Shortens what is left of the dash cooldown; it does not necessarily end it.
    SpecialCooldownTimer += kReviveCooldownBonus;
    UpdateParentingGround();
    // Goes back to waiting and not straight into the run, so the figure idles with its colliders
    // off until play resumes.
    if (GameManager* manager = GameManager::Instance()) manager->SetGameState(GameState::WaitingForStart);
}

void PlayerCharacter::ResetTilt() {
    engine::Vec3 euler = transform().localEulerAngles();
    euler.z = 0.0f;
    transform().SetLocalEulerAngles(euler);
    // The stored lean has to be cleared along with the angle, or the next Walk would build on the
    // old value and write it back.
    m_targetStepTilt = 0.0f;
}

// Takes the colliders under `part` off the list, so that SetCollidersEnabled no longer switches
// them. Entries whose collider is gone are dropped in the same pass.
void PlayerCharacter::ReleaseColliders(const engine::GameObject& part) {
    std::erase_if(m_colliders, [&part](const engine::Ref<engine::Collider>& ref) {
        const engine::Collider* collider = ref.Get();
        return !collider || collider->transform().IsChildOf(part.transform());
    });
}

void PlayerCharacter::Reflect(engine::TypeBuilder<PlayerCharacter>& type) {
    ReflectSingleton(type);
    // The fields are the authored settings; run state such as the legs, the timers and the revive
    // point is set up in code.
    type.Field("m_bumpCurve", &PlayerCharacter::m_bumpCurve)
        .Field("m_rotationSpeedAddPerQuickTap", &PlayerCharacter::m_rotationSpeedAddPerQuickTap)
        .Field("m_maxRotationSpeed", &PlayerCharacter::m_maxRotationSpeed)
        .Field("m_stepTiltSpeed", &PlayerCharacter::m_stepTiltSpeed)
        .Field("m_runTapMaxInterval", &PlayerCharacter::m_runTapMaxInterval)
        .Field("m_specialDistance", &PlayerCharacter::m_specialDistance)
        .Field("m_specialSpeed", &PlayerCharacter::m_specialSpeed)
        .Field("m_specialCooldown", &PlayerCharacter::m_specialCooldown)
        .Field("m_specialParticles", &PlayerCharacter::m_specialParticles)
        .Field("m_reviveParticle", &PlayerCharacter::m_reviveParticle)
        .Field("m_randomAudioOnFootsteps", &PlayerCharacter::m_randomAudioOnFootsteps)
        .Field("m_hopDelay", &PlayerCharacter::m_hopDelay);
    type.Operation("SetRotationSpeed", &PlayerCharacter::SetRotationSpeed)
        .Operation("StopRotationTemporarily", &PlayerCharacter::StopRotationTemporarily)
        .Operation("ContinueRotation", &PlayerCharacter::ContinueRotation)
        .Operation("StopForceMove", &PlayerCharacter::StopForceMove)
        .Operation("StopForceMoveIfInSpecial", &PlayerCharacter::StopForceMoveIfInSpecial)
        .Operation("UpdateParentingGround", &PlayerCharacter::UpdateParentingGround)
        .Operation("EndCarry", &PlayerCharacter::EndCarry)
        .Operation("SaveRevivePoint", &PlayerCharacter::SaveRevivePoint)
        .Operation("Die", &PlayerCharacter::Die)
        .Operation("Revive", &PlayerCharacter::Revive)
        .Operation("ResetTilt", &PlayerCharacter::ResetTilt);
}
TROMBLE_COMPONENT(PlayerCharacter);

}  // namespace tromble
