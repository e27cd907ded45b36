#pragma once
/// A trigger volume that scripts the level. When the player (or an accepted TriggerableObject)
/// enters it during the run, it fires: it activates its camera sequence, stops the player's
/// forced move, and starts five independent delayed reactions (custom events, hide/show,
/// slide, particles, animations), plays its clips, its sound and its event sting.
///
/// Rules:
/// - Only entering is watched. Nothing fires unless the run is `Ingame`.
/// - A one-shot trigger (`m_allowMultipleRuns` false) fires once; `m_activated` is never cleared.
///   A multi-run trigger fires on every accepted entry, and the reactions of several firings may
///   overlap.
/// - Every delay is in scaled time; a delay of 0 still acts in a later frame than the firing.
/// - A slide moves the objects directly (not through physics) by direction × speed × frame time
///   each frame while its progress, growing by frame time / `m_moveTime`, is at most 1.
/// - On a revive (while enabled, with `m_rewindOnRevive`) the visible effects are put back:
///   hidden objects shown, shown ones hidden, particles swapped, played animations sampled at
///   their first pose, stopped ones played, specific clips rewound. Waiting reactions go on.
/// - Lists that content leaves out read as empty, which acts as "absent".
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/content/EventList.h"
#include "engine/core/Event.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/AudioClipData.h"

namespace tromble {

class CameraEventSequence;

class TriggerEvent : public engine::Component {
public:
    /// A clip to play on a clip player, by the clip's name.
    struct AnimationData {
        engine::Ref<engine::Animation> Animation;
        std::shared_ptr<engine::AnimationClip> Clip;

        /// Plays `Clip` on `Animation` by the clip's name (added to the player if it lacks it).
        void Play() const;
        /// Puts the animated object into the clip's first pose without playing.
        void Rewind() const;

        static void Reflect(engine::FieldList<AnimationData>& fields);
    };

    bool m_rewindOnRevive = true;
    bool m_allowMultipleRuns = false;
    /// Read by trigger sequences: revert this trigger's effects when its step ends.
    bool m_revertAfter = false;
    bool m_stopPlayerOnTrigger = true;
    /// Set on the first firing; never cleared.
    bool m_activated = false;
    bool m_triggerableByPlayer = true;
    /// `TriggerableObject` identifiers that may set it off.
    std::vector<int> m_triggerableObjectIdentifiers;
    engine::Ref<CameraEventSequence> m_cameraSequence;
    std::vector<engine::Ref<engine::GameObject>> m_hideObjects;
    std::vector<engine::Ref<engine::GameObject>> m_showObjects;
    float m_delayBeforeHideShowObjects = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> m_moveObjects;
    /// Direction of the slide; its length scales the speed.
    engine::Vec3 m_moveDirection{0.0f};
    /// Units per second.
    float m_moveSpeed = 0.0f;
    /// Seconds the slide lasts.
    float m_moveTime = 0.0f;
    float m_delayBeforeMove = 0.0f;
    std::vector<engine::Ref<engine::ParticleSystem>> m_playParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> m_stopParticles;
    float m_delayBeforePlayStopParticles = 0.0f;
    std::vector<engine::Ref<engine::Animation>> m_playAnimations;
    std::vector<engine::Ref<engine::Animation>> m_stopAnimations;
    float m_delayBeforePlayStopAnimations = 0.0f;
    /// Played at once when firing.
    std::vector<AnimationData> m_specificClips;
    /// The event sting; set to the catalogue's `Audio_DramaticEvent01` when the component is
    /// created, whatever the content holds.
    AudioClipData m_eventAudio;
    float m_delayBeforeEventAudio = 0.0f;
    std::vector<engine::EventList> m_customEvents;
    float m_delayBeforeCustomEvents = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    bool WantsUpdates() const override { return false; }

    /// Whether `object` entering the volume sets the trigger off (see the rules above).
    bool ShouldTrigger(const engine::GameObject& object) const;
    /// Fires the trigger (a one-shot trigger that already fired does nothing).
    void Trigger();
    /// Undoes the hide/show and particle effects (not animations or slides).
    void Revert();
    /// Fires every custom event list, in order, at once.
    void StartCustomEvents();

    static void Reflect(engine::TypeBuilder<TriggerEvent>& type);

private:
    engine::Routine CustomEventsRoutine();
    engine::Routine HideShowRoutine();
    engine::Routine SlideRoutine();
    engine::Routine ParticlesRoutine();
    engine::Routine AnimationsRoutine();
    engine::Routine EventAudioRoutine();
    void Rewind();

    engine::Subscription m_reviveSubscription;
};

}  // namespace tromble
