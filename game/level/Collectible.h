#pragma once
/// A pick-up in the level: a sugar cube (the currency) or a snail (which halves the walking
/// figure's swing speed). Walking into it collects it.
///
/// Rules:
/// - When it starts, it gets a mission star if its `Collect` mission is open.
/// - Collecting: the burst plays on its own (detached, gone when finished), the catalogue's
///   `Audio_CollectibleSugarCube01` plays flat, the collectible hides; a snail halves the swing
///   speed, a sugar cube adds 1 to the balance (the balance change is announced by the resource
///   manager; the in-game interface has no collect entry point yet). Then it reports
///   `Collect` once, whether or not it has a star (the star is not hidden by the pick-up).
#include "engine/content/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/render/ParticleSystem.h"
#include "game/progress/MissionSubType.h"

namespace tromble {

class Collectible : public engine::Component {
public:
    enum class Type { SugarCube = 0, Snail = 1 };

    /// A sugar cube was picked up (after it was added to the balance).
    inline static engine::Event<Collectible> OnSugarCubeCollected;

    Type m_type = Type::SugarCube;
    /// Burst played on pick-up.
    engine::Ref<engine::ParticleSystem> m_collectParticle;
    MissionSubType m_missionObjectType = MissionSubType::None;
    engine::Ref<engine::Transform> m_missionStarParent;
    /// Height of the star above the collectible.
    float m_missionStarOffset = 3.0f;

    // Runtime state.
    engine::Ref<engine::GameObject> m_missionStar;
    bool m_activated = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<Collectible>& type);

private:
    void Collect();
};

}  // namespace tromble

TROMBLE_ENUM(tromble::Collectible::Type, SugarCube, Snail);
