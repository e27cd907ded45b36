/*
 * Drives two animation players of a character model, one for the body and one for hops, and stages
 * its death and revival. Initialize must run first, since it caches the players, the renderers and
 * their colours that the other methods use. PlayDie stops the animations, adds effects by cause,
 * some of them as coroutines, and ends in Explode. Revive cancels those coroutines and resets
 * colour, scale and visibility, but leaves the flung-off parts and m_hasExploded as they are.
 */
#include "game/player/CharacterAnimController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/player/Character.h"
#include "game/player/PlayerCharacter.h"

namespace tromble {

namespace {

engine::Animation* PlayerOn(const engine::Ref<engine::GameObject>& parent) {
    engine::GameObject* object = parent.Get();
    return object ? object->GetComponent<engine::Animation>() : nullptr;
}

void SetActiveAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& ref : objects)
        if (engine::GameObject* object = ref.Get()) object->SetActive(active);
}

void PlayParticle(const engine::Ref<engine::ParticleSystem>& particle) {
    if (engine::ParticleSystem* system = particle.Get()) system->Play();
}

// Tags are held per object, so the whole subtree has to be visited to change them.
void TagHierarchy(engine::Transform& root, const std::string& tag) {
    root.gameObject().SetTag(tag);
    for (engine::Transform* child : root.children()) TagHierarchy(*child, tag);
}

}  // namespace

void CharacterAnimController::Initialize() {
    // The guard also protects the authored colours: a second pass after a tint would record the
    // tinted colours as the authored ones.
    if (m_initialized) return;
    m_initialized = true;
    m_characterAnimator = PlayerOn(m_characterAnimParent);
    m_hopAnimator = PlayerOn(m_hopAnimParent);
    if (!m_characterAnimator) engine::Log::Warning("Character model '" + name() + "' has no body animation player");
    if (!m_hopAnimator) engine::Log::Warning("Character model '" + name() + "' has no hop animation player");
    m_renderers.clear();
    m_authoredColors.clear();
    // Both lists grow together, so index i in one belongs to index i in the other.
    // SetAllChildMaterialsColor relies on this, and a destroyed renderer keeps its slot.
    for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
        m_renderers.emplace_back(renderer);
        m_authoredColors.push_back(renderer->material.color);
    }
    m_myCharacter = GetComponent<Character>();
}

void CharacterAnimController::PlayAnimation(const engine::AnimationClip* clip, float fadeTime) {
    engine::Animation* player = m_characterAnimator.Get();
    if (!player || !clip) return;
    // The walk asks for its clip every frame; asking again for the clip being faded to keeps
    // the running fade instead of starting it over (it would never finish).
    if (clip == m_bodyClip && player->IsPlaying(clip->Name())) return;
    // Recorded only once a fade is really requested; a null clip or a missing player leaves the
    // previous value. A clip that has finished playing gets past the test above and is faded in
    // again.
    m_bodyClip = clip;
    player->CrossFade(clip->Name(), fadeTime);
}

void CharacterAnimController::PlayIdle() { PlayAnimation(Animations.Idle.get(), kIdleFade); }
void CharacterAnimController::PlayWalkLeft() { PlayAnimation(Animations.WalkLeft.get(), kWalkFade); }
void CharacterAnimController::PlayWalkRight() { PlayAnimation(Animations.WalkRight.get(), kWalkFade); }

void CharacterAnimController::PlayHop(bool walkHop) {
    engine::Animation* player = m_hopAnimator.Get();
    if (!player) return;
    if (walkHop) {
        // Tested before Stop, so a model without this clip keeps whatever hop is running.
        if (!Animations.HopWalk) return;
        player->Stop();
        player->CrossFade(Animations.HopWalk->Name(), kWalkHopFade);
    } else if (Animations.HopStill) {
        player->Play(Animations.HopStill->Name());
    }
}

bool CharacterAnimController::IsHopping() const {
    const engine::Animation* player = m_hopAnimator.Get();
    return player && player->IsPlaying();
}

void CharacterAnimController::StopAnimations() {
    // Forgetting the clip makes the next request start a new fade, even for the same clip.
    m_bodyClip = nullptr;
    if (engine::Animation* player = m_characterAnimator.Get()) player->Stop();
    if (engine::Animation* player = m_hopAnimator.Get()) player->Stop();
}

void CharacterAnimController::SetExtraObjectsVisibility(bool visible) {
    SetActiveAll(m_objectsToShowOnDeath, visible);
    SetActiveAll(m_objectsToHideOnDeath, !visible);
}

// The shadows need their own call because in a level they are detached from the model and would
// stay visible without it.
void CharacterAnimController::SetCharacterVisibility(bool visible) {
    if (engine::GameObject* hopParent = m_hopAnimParent.Get()) hopParent->SetActive(visible);
    if (Character* character = m_myCharacter.Get()) character->SetShadowProjectorVisibility(visible);
}

void CharacterAnimController::SetAllChildMaterialsColor(engine::Color color) {
    // Multiplies the stored colour, not the current one, so repeated tints do not build up. An
    // authored red of 0.8 under a tint of 0.5 gives 0.4 on each call, and white brings back 0.8.
    for (std::size_t i = 0; i < m_renderers.size(); ++i)
        if (engine::Renderer* renderer = m_renderers[i].Get()) renderer->material.color = m_authoredColors[i] * color;
}

void CharacterAnimController::ResetPlayerTilt() {
    if (PlayerCharacter* player = PlayerCharacter::Instance()) player->ResetTilt();
}

void CharacterAnimController::PlayDie(DeathCause cause) {
    using Cause = DeathCause;
    // Has to come before the switch, or it would stop the idle that NotOnGround starts. Drown and
    // Hit add nothing of their own and go straight on to the parts being flung off.
    StopAnimations();
    SetExtraObjectsVisibility(true);
    switch (cause) {
        case Cause::NotOnGround:
            PlayIdle();
            break;
        case Cause::Burnt:
            StartCoroutine(BurnSequence());
            PlayParticle(Animations.DieByBurningParticle);
            ResetPlayerTilt();
            break;
        case Cause::Squished:
            // With a duration of 0.01 s, a frame of 0.016 s already moves t from 0 to 1.6, so the
            // model is flat by the next frame.
            StartCoroutine(SquashSequence(0.0f, 0.01f));
            ResetPlayerTilt();
            break;
        case Cause::Cut:
            SetCharacterVisibility(false);
            PlayParticle(Animations.DieByCutParticle);
            ResetPlayerTilt();
            break;
        case Cause::Drown:
        case Cause::Hit:
            break;
    }
    Explode();
}

void CharacterAnimController::Explode() {
    if (m_hasExploded) return;
    // Revive does not clear this flag, so a second death of the same model flings nothing off: its
    // parts are already detached.
    m_hasExploded = true;
    const engine::Vec3 centre = transform().position() + engine::Vec3(0.0f, kExplosionHeight, 0.0f);
    PlayerCharacter* player = PlayerCharacter::Instance();
    for (const auto& ref : m_physicObjects) {
        engine::Rigidbody* part = ref.Get();
        if (!part) continue;
        // A flung-off part is no longer the figure's: its colliders stop following the
        // figure's state and stop counting as the player.
        if (player) player->ReleaseColliders(part->gameObject());
        part->transform().SetParent(nullptr, true);
        // A kinematic body ignores forces, so this must precede the explosion force.
        part->SetIsKinematic(false);
        part->AddExplosionForce(kExplosionForce, centre, kExplosionRadius);
        // Without the player's tag, loose parts that touch a trigger volume are not taken for the
        // player.
        TagHierarchy(part->transform(), "Untagged");
    }
}

void CharacterAnimController::Revive() {
    // Comes first, since a burn or squash still under way would overwrite the colour and scale
    // reset below on a later frame.
    StopAllCoroutines();
    SetAllChildMaterialsColor(engine::Colors::White);
    transform().SetLocalScale(engine::Vectors::One);
    SetExtraObjectsVisibility(false);
    SetCharacterVisibility(true);
    PlayIdle();
}

// The full sequence takes about 1.6 s: 0.1 s of waiting, 0.5 s of darkening, 0.75 s as a black
// figure and 0.25 s of squashing.
engine::Routine CharacterAnimController::BurnSequence() {
    constexpr float kBurnDuration = 0.5f;
    co_await engine::WaitForSeconds(0.1f);
    for (float t = 0.0f; t <= 1.0f; t += engine::Time::DeltaTime() / kBurnDuration) {
        SetAllChildMaterialsColor(engine::Lerp(engine::Colors::White, engine::Colors::Black, t));
        co_await engine::NextFrame();
    }
    // The last step usually carries t past 1 and ends the loop before full black is reached, so
    // the end colour is set explicitly.
    SetAllChildMaterialsColor(engine::Colors::Black);
    co_await SquashSequence(0.75f, 0.25f);
}

// Shared by both deaths that flatten the model: Squished runs it at once, the burn awaits it as
// its last stage. It scales the model's root, which Revive sets back to one.
engine::Routine CharacterAnimController::SquashSequence(float delay, float duration) {
    co_await engine::WaitForSeconds(delay);
    for (float t = 0.0f; t <= 1.0f; t += engine::Time::DeltaTime() / duration) {
        // Blends from unit scale, whatever the current scale is. At t = 0.5 the scale is (1.1,
        // 0.55, 1.1): wider and about half as high.
        transform().SetLocalScale(engine::Lerp(engine::Vectors::One, kSquashedScale, t));
        co_await engine::NextFrame();
    }
    // Sets the exact end scale, for the same reason as the final black in BurnSequence.
    transform().SetLocalScale(kSquashedScale);
}

void CharacterAnimController::Reflect(engine::TypeBuilder<CharacterAnimController>& type) {
    type.Field("Animations", &CharacterAnimController::Animations)
        .Field("m_characterAnimParent", &CharacterAnimController::m_characterAnimParent)
        .Field("m_hopAnimParent", &CharacterAnimController::m_hopAnimParent)
        .Field("m_objectsToShowOnDeath", &CharacterAnimController::m_objectsToShowOnDeath)
        .Field("m_objectsToHideOnDeath", &CharacterAnimController::m_objectsToHideOnDeath)
        .Field("m_physicObjects", &CharacterAnimController::m_physicObjects);
    type.Operation("Initialize", &CharacterAnimController::Initialize)
        .Operation("PlayIdle", &CharacterAnimController::PlayIdle)
        .Operation("PlayWalkLeft", &CharacterAnimController::PlayWalkLeft)
        .Operation("PlayWalkRight", &CharacterAnimController::PlayWalkRight)
        .Operation("PlayHop", &CharacterAnimController::PlayHop)
        .Operation("StopAnimations", &CharacterAnimController::StopAnimations)
        .Operation("SetExtraObjectsVisibility", &CharacterAnimController::SetExtraObjectsVisibility)
        .Operation("SetCharacterVisibility", &CharacterAnimController::SetCharacterVisibility)
        .Operation("PlayDie", &CharacterAnimController::PlayDie)
        .Operation("Revive", &CharacterAnimController::Revive);
}
TROMBLE_COMPONENT(CharacterAnimController);

}  // namespace tromble
