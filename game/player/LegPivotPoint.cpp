/*
 * Answers what lies under one foot and at what height. Both tag queries share one capsule overlap,
 * while the height query casts a ray of its own. Nothing is cached, so each call asks the physics
 * again at the foot's current position. PlayStepParticle stands apart and starts a delayed
 * coroutine for the dust.
 */
#include "game/player/LegPivotPoint.h"

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"

namespace tromble {

namespace {
const std::string kGroundTag = "Ground";
const std::string kMovingGroundTag = "MovingGround";
}  // namespace

engine::Vec3 LegPivotPoint::GetPivotPoint() const { return transform().position(); }

std::vector<engine::Collider*> LegPivotPoint::GetOverlappingColliders() const {
    const engine::Vec3 foot = GetPivotPoint();
    return engine::Physics::OverlapCapsule(foot, foot - engine::Vec3(0.0f, kContactDepth, 0.0f), kContactRadius);
}

GroundType LegPivotPoint::IntersectsGroundType() const {
    for (engine::Collider* collider : GetOverlappingColliders()) {
        if (collider->CompareTag(kGroundTag)) return GroundType::Normal;
        if (collider->CompareTag(kMovingGroundTag)) return GroundType::Moving;
    }
    return GroundType::None;
}

// Runs the overlap again and looks past "Ground" colliders, so it can return a platform even where
// IntersectsGroundType says Normal; a caller that cares has to check the type first.
engine::Transform* LegPivotPoint::GetIntersectingMovingGroundObject() const {
    for (engine::Collider* collider : GetOverlappingColliders())
        if (collider->CompareTag(kMovingGroundTag)) return &collider->transform();
    return nullptr;
}

engine::Vec3 LegPivotPoint::HitpointToGround(engine::Vec3 orig) const {
    const int groundLayer = engine::Layers::NameToLayer(kGroundTag);
    if (groundLayer < 0) return orig;  // no "Ground" layer in this project: nothing to probe
    engine::RaycastHit hit;
    // Starting above the foot lets the ray find ground that is level with the foot or higher: a
    // foot at height 1 is probed from 3.5 down to -2.
    const engine::Vec3 from = GetPivotPoint() + engine::Vec3(0.0f, kProbeHeight, 0.0f);
    if (engine::Physics::Raycast(from, engine::Vectors::Down, hit, kProbeLength,
                                 engine::LayerMask::Of(groundLayer).value))
        return hit.point;
    return orig;
}

void LegPivotPoint::PlayStepParticle() {
    // On a model that is inactive in the hierarchy the puff is dropped, as no coroutine is
    // started.
    if (gameObject().activeInHierarchy()) StartCoroutine(StepParticleRoutine());
}

engine::Routine LegPivotPoint::StepParticleRoutine() {
    co_await engine::WaitForSeconds(kStepParticleDelay);
    // Read after the wait, because the reference may have become null in the meantime.
    if (engine::ParticleSystem* particle = m_stepParticle.Get()) particle->Play();
}

void LegPivotPoint::Reflect(engine::TypeBuilder<LegPivotPoint>& type) {
    type.Field("LegSide", &LegPivotPoint::LegSide).Field("m_stepParticle", &LegPivotPoint::m_stepParticle);
    type.Operation("PlayStepParticle", &LegPivotPoint::PlayStepParticle);
}
TROMBLE_COMPONENT(LegPivotPoint);

}  // namespace tromble
