#pragma once
/// The hit points of an enemy or boss: one record per hit point, the last record current at
/// first. Each record shows its objects and plays its particles while it is current, and may
/// give the owner its movement speed.
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {
class ParticleSystem;
}

namespace tromble {

class HitpointData : public engine::Component {
public:
    struct Hitpoint {
        /// Shown while this hit point is current.
        std::vector<engine::Ref<engine::GameObject>> VisibleObjects;
        /// Played while this hit point is current.
        std::vector<engine::Ref<engine::ParticleSystem>> Particles;
        /// The owner's movement speed for this hit point (with UseSpeedValues).
        float Speed = 0.0f;

        static void Reflect(engine::FieldList<Hitpoint>& fields);
    };

    std::vector<Hitpoint> m_hitpointData;
    /// The owner takes its speed from the current record.
    bool UseSpeedValues = false;
    int CurrentHitpoint = 0;
    bool IsDead = false;

    bool WantsUpdates() const override { return false; }

    /// Once (later calls do nothing): the last record becomes current and is activated.
    void Initialize();
    /// One hit: every record is deactivated, the previous one becomes current and is activated;
    /// past the first the owner is dead (CurrentHitpoint -1).
    void GetHit();
    int MaxHitpoints() const { return static_cast<int>(m_hitpointData.size()); }
    /// The current record, or null when there is none (dead, or no records).
    const Hitpoint* GetCurrentHitpointData() const;

    static void Reflect(engine::TypeBuilder<HitpointData>& type);

private:
    void Activate(const Hitpoint& hitpoint);
    static void Deactivate(const Hitpoint& hitpoint);

    bool m_initialized = false;
};

}  // namespace tromble
