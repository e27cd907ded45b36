/*
 * Runs a toaster enemy whose state changes are paced by animation events. `InitializeToaster` only
 * starts the turn-on clip; `Update` stays idle until the proxy's `OnAction01` sets
 * `hasBeenInitialized`. From then on `Update` counts `time`, slides the body, aims the nose and
 * starts the pre-attack clip, while the shot itself waits for `OnAction02`. Without a proxy in the
 * children, neither activation nor timed shots happen.
 */
#include "game/hazards/ToasterRailsEnemy.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/MyAudioManager.h"
#include "game/core/GameManager.h"
#include "game/level/LevelRun.h"
#include "game/level/LevelSounds.h"
#include "game/player/PlayerCharacter.h"

namespace tromble {

void ToasterRailsEnemy::Reflect(engine::TypeBuilder<ToasterRailsEnemy>& type) {
    type.Field("toaster", &ToasterRailsEnemy::toaster)
        .Field("weaponNose", &ToasterRailsEnemy::weaponNose)
        .Field("toastPrefab", &ToasterRailsEnemy::toastPrefab)
        .Field("leftStopper", &ToasterRailsEnemy::leftStopper)
        .Field("rightStopper", &ToasterRailsEnemy::rightStopper)
        .Field("toasterAnimation", &ToasterRailsEnemy::toasterAnimation)
        .Field("toasterSleeping", &ToasterRailsEnemy::toasterSleeping)
        .Field("toasterTurnOn", &ToasterRailsEnemy::toasterTurnOn)
        .Field("toasterPreAttack", &ToasterRailsEnemy::toasterPreAttack)
        .Field("toasterTurnOff", &ToasterRailsEnemy::toasterTurnOff)
        .Field("delayBetweenAttacks", &ToasterRailsEnemy::delayBetweenAttacks)
        .Field("shootingPower", &ToasterRailsEnemy::shootingPower)
        .Field("aimOffset", &ToasterRailsEnemy::aimOffset)
        .Field("m_moveSmoothing", &ToasterRailsEnemy::m_moveSmoothing);
    type.Operation("InitializeToaster", &ToasterRailsEnemy::InitializeToaster)
        .Operation("ShutdownToaster", &ToasterRailsEnemy::ShutdownToaster)
        .Operation("Shoot", &ToasterRailsEnemy::Shoot);
}
TROMBLE_COMPONENT(ToasterRailsEnemy);

void ToasterRailsEnemy::Start() {
    // The initializer may switch the toaster on before this runs; playing the sleeping clip then
    // would replace the turn-on clip, whose event is what activates the toaster.
    if (!m_switchedOn) PlayClip(toasterSleeping);
}

void ToasterRailsEnemy::OnEnable() {
    // Subscribed before the proxy check, so a revive still resets the countdown when no proxy is
    // found.
    m_reviveSubscription = GameManager::OnRevive.Subscribe([this] { time = 0.0f; });
    m_animProxy = engine::Ref<GenericAnimationProxy>(GetComponentInChildren<GenericAnimationProxy>(true));
    GenericAnimationProxy* proxy = m_animProxy.Get();
    if (!proxy) return;
    m_turnedOn = proxy->OnAction01.Subscribe([this] { hasBeenInitialized = true; });
    m_shotMoment = proxy->OnAction02.Subscribe([this] {
        // Reset before shooting, so the countdown restarts even if `Shoot` gives up for lack of a
        // template or nose.
        time = 0.0f;
        Shoot();
    });
    m_soundMoment = proxy->OnAction03.Subscribe([this] { PlayShotSound(); });
}

void ToasterRailsEnemy::OnDisable() {
    m_turnedOn.Reset();
    m_shotMoment.Reset();
    m_soundMoment.Reset();
    m_reviveSubscription.Reset();
}

void ToasterRailsEnemy::InitializeToaster() {
    m_switchedOn = true;
    PlayClip(toasterTurnOn);
}

void ToasterRailsEnemy::ShutdownToaster() {
    m_switchedOn = false;
    // Stops moving, aiming and counting at once, without waiting for the turn-off clip. Becoming
    // active again takes another turn-on clip and its event.
    hasBeenInitialized = false;
    PlayClip(toasterTurnOff);
}

void ToasterRailsEnemy::Update() {
    if (!hasBeenInitialized) return;
    time += engine::Time::DeltaTime();
    // With a delay of 3, a `time` of 3.0 does nothing and 3.01 starts the attack. The call then
    // repeats every frame until `OnAction02` zeroes `time`, so the clip has to keep advancing
    // under repeated `Play` calls to reach its shot event.
    if (time > delayBetweenAttacks) PreAttack();
    const PlayerCharacter* player = LevelRun::Player();
    // Without a player the body and nose hold still, but the countdown and the attacks above go
    // on.
    if (!player) return;
    const engine::Vec3 target = player->transform().position();
    FollowPlayer(target);
    Aim(target);
}

void ToasterRailsEnemy::PreAttack() { PlayClip(toasterPreAttack); }

void ToasterRailsEnemy::FollowPlayer(const engine::Vec3& player) {
    engine::GameObject* body = toaster.Get();
    const engine::GameObject* left = leftStopper.Get();
    const engine::GameObject* right = rightStopper.Get();
    if (!body || !left || !right) return;
    const engine::Vec3 own = transform().position();
    // The y and z come from this component's object, not from the moving body, so that object
    // defines the line the body settles on.
    const engine::Vec3 goal(player.x, own.y, own.z);
    // Covers a fraction of the remaining gap: at 0.5 and a 0.02 s frame that is 1%, so from x 0
    // towards 10 the body moves 0.1. `glm::mix` does not limit the fraction; above 1 the body
    // would pass its goal.
    engine::Vec3 next = glm::mix(body->transform().position(), goal, m_moveSmoothing * engine::Time::DeltaTime());
    const float leftX = left->transform().position().x;
    const float rightX = right->transform().position().x;
    // `std::clamp` requires low ≤ high, and min and max ensure it whichever way round the stoppers
    // stand: with left at 4 and right at -4, an x of 6 becomes 4.
    next.x = std::clamp(next.x, std::min(leftX, rightX), std::max(leftX, rightX));
    body->transform().SetPosition(next);
}

void ToasterRailsEnemy::Aim(const engine::Vec3& player) {
    engine::GameObject* nose = weaponNose.Get();
    const engine::GameObject* left = leftStopper.Get();
    const engine::GameObject* right = rightStopper.Get();
    if (!nose || !left || !right) return;
    const float leftX = left->transform().position().x;
    const float rightX = right->transform().position().x;
    if (player.x <= std::min(leftX, rightX) || player.x >= std::max(leftX, rightX)) return;
    nose->transform().LookAt(engine::Vec3(player.x, player.y + aimOffset, player.z));
}

void ToasterRailsEnemy::Shoot() {
    const engine::GameObject* nose = weaponNose.Get();
    if (!toastPrefab || !nose) {
        engine::Log::Warning("ToasterRailsEnemy on '" + name() + "' has no toast template or no nose");
        return;
    }
    const engine::Transform& from = nose->transform();
    engine::GameObject* toast = engine::Instantiate(*toastPrefab, from.position(), from.rotation());
    // A toast without a rigid body is still made and heard, but gets no push.
    if (auto* body = toast ? toast->GetComponent<engine::Rigidbody>() : nullptr)
        body->AddForce(from.forward() * shootingPower, engine::ForceMode::Impulse);
    PlayShotSound();
}

void ToasterRailsEnemy::PlayShotSound() {
    const engine::GameObject* body = toaster.Get();
    // Falls back to this component's own object when no body is assigned.
    LevelSounds::PlayAt(&MyAudioManager::Audio_TennisBallShoot, (body ? body : &gameObject())->transform().position());
}

void ToasterRailsEnemy::PlayClip(const std::shared_ptr<engine::AnimationClip>& clip) {
    engine::Animation* player = toasterAnimation.Get();
    if (!player || !clip) return;
    // `Play` works by name, so a clip is added at its first use. Clip names must differ: a second
    // clip with a known name would not be added, and the earlier one would play.
    if (!player->GetClip(clip->Name())) player->AddClip(clip);
    player->Play(clip->Name());
}

}  // namespace tromble
