#pragma once
/// A hidden item (lollipop, key) that serves a `Find` mission. When the player walks into it,
/// it waits until its collect animation has stopped playing, then plays its burst on its own,
/// plays the catalogue's `Audio_Star_Collected_1` flat, hides and reports `Find` once.
#include "engine/anim/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "game/progress/MissionSubType.h"

namespace tromble {

class FindableObject : public engine::Component {
public:
    engine::Ref<engine::Animation> m_collectAnimation;
    engine::Ref<engine::ParticleSystem> m_collectParticle;
    MissionSubType m_missionObjectType = MissionSubType::None;
    /// Found (runtime).
    bool m_activated = false;

    void OnTriggerEnter(engine::Collider& other) override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<FindableObject>& type);

private:
    engine::Routine FindRoutine();
};

}  // namespace tromble
