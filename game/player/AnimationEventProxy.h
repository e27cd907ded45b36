#pragma once
/// A toolbox of effects for animation clips authored in the content: each public operation is
/// meant to be called by an animation event at a marked frame of a clip.
///
/// With `m_rewindOnRevive`, a revive undoes the two visibility operations (the hidden objects
/// come back, the shown ones go away).
#include <vector>

#include "engine/content/EventList.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "game/audio/AudioClipData.h"
#include "game/camera/CameraShakeValues.h"
#include "game/progress/MissionSubType.h"
#include "game/progress/MissionType.h"

namespace engine {
class ParticleSystem;
}

namespace tromble {

class AnimationEventProxy : public engine::Component {
public:
    /// Raised by PlayExternalEvent (the level goal listens).
    inline static engine::Event<AnimationEventProxy> OnEventPlayed;
    /// Seconds the player takes to settle onto `m_playerParent`.
    static constexpr float kParentPlayerTime = 0.7f;

    bool m_rewindOnRevive = false;
    std::vector<engine::Ref<engine::GameObject>> m_hideObjects;
    std::vector<engine::Ref<engine::GameObject>> m_showObjects;
    std::vector<engine::Ref<engine::ParticleSystem>> m_playParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> m_stopParticles;
    CameraShakeValues m_cameraShake;
    engine::Ref<engine::Transform> m_playerParent;
    engine::EventList m_customEvents;
    MissionType m_missionType = MissionType::FinishLevel;
    MissionSubType m_missionSubType = MissionSubType::None;
    int m_missionCount = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    void HideObjects();
    void ShowObjects();
    void PlayParticles();
    void StopParticles();
    /// Both play the catalogue's star sound, flat.
    void PlayFirstAudioClips();
    void PlaySecondAudioClips();
    /// The first / second world clip, positional and attached to this object.
    void PlayWorldAudio1();
    void PlayWorldAudio2();
    void PlayExternalEvent();
    /// The player becomes a child of `m_playerParent` and glides onto its pose over 0.7 s;
    /// it then sits exactly on it with unit scale.
    void ParentPlayerTo();
    /// The player is detached and gets unit scale.
    void UnparentPlayer();
    void PlayCustomEvents();
    void ShakeCamera();
    /// One unit of progress for the mission (type, sub-type, count).
    void ReportMissionProgress();

    static void Reflect(engine::TypeBuilder<AnimationEventProxy>& type);

private:
    void OnRevive();
    engine::Routine ParentPlayerRoutine(engine::Ref<engine::Transform> player, engine::Ref<engine::Transform> parent);

    AudioClipData m_worldAudio1;
    AudioClipData m_worldAudio2;
    engine::Subscription m_reviveSubscription;
};

}  // namespace tromble
