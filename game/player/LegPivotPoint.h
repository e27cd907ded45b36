#pragma once
/// A foot of a character model: the point the body swings around while this leg is the pivot
/// leg, the kind of ground under it, the ground height under it, and a dust puff when the foot
/// is set down.
///
/// Ground is recognised only by what the level content gives its colliders: static walkable
/// ground is tagged "Ground", moving platforms "MovingGround", and the height probe sees only
/// colliders on the physics layer "Ground", whatever their tag.
#include <vector>

#include "engine/content/EnumTraits.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "game/player/GroundType.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

namespace tromble {

class LegPivotPoint : public engine::Component {
public:
    enum class Side { Left = 0, Right = 1 };

    /// Radius of the contact capsule, world units.
    static constexpr float kContactRadius = 0.2f;
    /// The contact capsule's axis runs this far straight down from the foot.
    static constexpr float kContactDepth = 2.0f;
    /// The height probe starts this far above the foot...
    static constexpr float kProbeHeight = 2.5f;
    /// ...and is this long (it reaches 3 units below the foot).
    static constexpr float kProbeLength = 5.5f;
    /// Delay between a step and its dust puff, seconds of scaled time.
    static constexpr float kStepParticleDelay = 0.125f;

    /// Which leg this is.
    Side LegSide = Side::Left;
    /// Played when the foot is set down; may be absent.
    engine::Ref<engine::ParticleSystem> m_stepParticle;

    bool WantsUpdates() const override { return false; }

    /// The foot's world position.
    engine::Vec3 GetPivotPoint() const;
    /// What the foot touches: the first collider of the contact volume tagged "Ground" gives
    /// Normal, tagged "MovingGround" Moving (in the order the physics query lists them); None
    /// when no collider matches.
    GroundType IntersectsGroundType() const;
    /// The transform of the first collider of the contact volume tagged "MovingGround", or null.
    engine::Transform* GetIntersectingMovingGroundObject() const;
    /// The ground point under the foot (a downward ray on the "Ground" layer), or `orig` when
    /// the ray hits nothing.
    engine::Vec3 HitpointToGround(engine::Vec3 orig) const;
    /// Plays the step particle 0.125 s (scaled) from now.
    void PlayStepParticle();

    static void Reflect(engine::TypeBuilder<LegPivotPoint>& type);

private:
    /// Every collider overlapping the capsule from the foot to 2 units below it, radius 0.2,
    /// on every layer, triggers as the physics settings decide.
    std::vector<engine::Collider*> GetOverlappingColliders() const;
    engine::Routine StepParticleRoutine();
};

}  // namespace tromble

TROMBLE_ENUM(tromble::LegPivotPoint::Side, Left, Right);
