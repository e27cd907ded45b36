#pragma once
/// The animation of a character model: a body player (idle and the two walk clips), a hop
/// player on the model's hop parent (the walk hop at each step, the still hop while standing),
/// and the death and revive effects.
///
/// Material colours: renderers keep the colours the model was authored with; the colour this
/// controller sets tints them (white shows the authored colours, black burns them black).
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Color.h"
#include "game/player/CharacterAnimations.h"
#include "game/player/DeathCause.h"

namespace engine {
class Renderer;
class Rigidbody;
}  // namespace engine

namespace tromble {

class Character;

class CharacterAnimController : public engine::Component {
public:
    static constexpr float kIdleFade = 0.25f;
    static constexpr float kWalkFade = 0.2f;
    static constexpr float kWalkHopFade = 0.15f;
    /// Explosion that flings the physics parts off at death.
    static constexpr float kExplosionForce = 200.0f;
    static constexpr float kExplosionRadius = 100.0f;
    static constexpr float kExplosionHeight = 1.0f;
    /// The squash a squish or a burn ends in.
    static constexpr engine::Vec3 kSquashedScale{1.2f, 0.1f, 1.2f};

    CharacterAnimations Animations;
    /// Carries the body animation player.
    engine::Ref<engine::GameObject> m_characterAnimParent;
    /// Carries the hop animation player; hiding it hides the model.
    engine::Ref<engine::GameObject> m_hopAnimParent;
    std::vector<engine::Ref<engine::GameObject>> m_objectsToShowOnDeath;
    std::vector<engine::Ref<engine::GameObject>> m_objectsToHideOnDeath;
    /// Parts flung off at death.
    std::vector<engine::Ref<engine::Rigidbody>> m_physicObjects;

    engine::Ref<engine::Animation> m_characterAnimator;
    engine::Ref<engine::Animation> m_hopAnimator;
    std::vector<engine::Ref<engine::Renderer>> m_renderers;
    engine::Ref<Character> m_myCharacter;
    bool m_initialized = false;
    bool m_hasExploded = false;

    void Awake() override { Initialize(); }
    bool WantsUpdates() const override { return false; }

    /// Once only: finds the two players on their parents, every renderer under the model (and
    /// its authored colour) and the Character on this object. Later calls change nothing.
    void Initialize();
    /// The body player cross-fades to `clip` (by its name) over `fadeTime` seconds; while it
    /// plays, asking again for the clip last asked for keeps the fade under way.
    void PlayAnimation(const engine::AnimationClip* clip, float fadeTime);
    void PlayIdle();
    void PlayWalkLeft();
    void PlayWalkRight();
    /// Walk hop: the hop player stops, then cross-fades to HopWalk. Still hop: the hop player
    /// plays HopStill (one already playing continues).
    void PlayHop(bool walkHop);
    /// Whether the hop player is playing.
    bool IsHopping() const;
    void StopAnimations();
    /// Show-on-death objects take `visible`, hide-on-death objects the opposite.
    void SetExtraObjectsVisibility(bool visible);
    /// The hop parent (the whole model) and the shadow objects take `visible`.
    void SetCharacterVisibility(bool visible);
    /// Tints every renderer of the model by `color` (white: the authored colours).
    void SetAllChildMaterialsColor(engine::Color color);
    /// The death of the model: animation, effects by cause, and the parts flung off (once per
    /// level run).
    void PlayDie(DeathCause cause);
    /// Undoes the death effects (not the flung-off parts) and cross-fades to idle.
    void Revive();

    static void Reflect(engine::TypeBuilder<CharacterAnimController>& type);

private:
    void Explode();
    engine::Routine BurnSequence();
    engine::Routine SquashSequence(float delay, float duration);
    static void ResetPlayerTilt();

    std::vector<engine::Color> m_authoredColors;        // parallel to m_renderers
    const engine::AnimationClip* m_bodyClip = nullptr;  // the clip the body player last faded to
};

}  // namespace tromble
