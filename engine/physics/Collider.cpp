/*
 * Connects a collider component to its entry in the physics world. Awake hands it to the current
 * PhysicsSystem, if there is one; later changes to trigger, material and enabled state go to the
 * world under m_id, while shape edits go through SyncCollider. Setters store their value first and
 * tell the world only when m_system and, where used, m_id are valid, so they also work before
 * Awake and after OnDestroy.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsProjectSettings.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

Vec3 ClosestOnSegment(const Vec3& a, const Vec3& b, const Vec3& point) {
    const Vec3 axis = b - a;
    const float length2 = glm::dot(axis, axis);
    // The clamp keeps the result between the ends; a segment of zero length gives `a` instead of
    // dividing by zero.
    const float t = length2 > 0.0f ? std::clamp(glm::dot(point - a, axis) / length2, 0.0f, 1.0f) : 0.0f;
    return a + axis * t;
}

// Closest point of a ball of `radius` around `centre`; the point itself when inside.
Vec3 ClosestOnBall(const Vec3& centre, float radius, const Vec3& point) {
    const Vec3 offset = point - centre;
    const float distance = glm::length(offset);
    // Outside, the offset is shortened to the radius: at distance 4 from a ball of radius 1 it is
    // scaled by 0.25. A point at the centre takes the first branch, so it never divides by zero.
    return distance <= radius ? point : centre + offset * (radius / distance);
}

}  // namespace

void Collider::Awake() {
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->AddCollider(*this);
}

void Collider::OnEnable() {
    m_touching = true;
    if (!m_system) return;
    m_system->SyncCollider(*this);
    if (m_id.IsValid()) m_system->world().SetEnabled(m_id, true);
}

void Collider::OnDisable() {
    m_touching = false;
    if (m_system && m_id.IsValid()) m_system->world().SetEnabled(m_id, false);
}

void Collider::OnDestroy() {
    if (m_system) m_system->RemoveCollider(*this);
    m_system = nullptr;
}

void Collider::SetIsTrigger(bool trigger) {
    m_isTrigger = trigger;
    if (m_system && m_id.IsValid()) m_system->world().SetTrigger(m_id, trigger);
}

PhysicMaterial Collider::material() const {
    if (m_material) return *m_material;
    return m_system ? m_system->world().Settings().defaultMaterial : PhysicsProjectSettings::Defaults().defaultMaterial;
}

void Collider::SetMaterial(const PhysicMaterial& material) {
    // Clamped in a copy, so the caller's material keeps its values.
    PhysicMaterial clamped = material;
    for (const std::string& problem : clamped.Clamp()) {
        Log::Warning("Collider on '" + name() + "': material " + problem);
    }
    m_material = clamped;
    if (m_system && m_id.IsValid()) m_system->world().SetMaterial(m_id, m_material);
}

void Collider::ResetMaterial() {
    m_material.reset();
    // Passes on the now empty optional, which stands for the default material.
    if (m_system && m_id.IsValid()) m_system->world().SetMaterial(m_id, m_material);
}

void Collider::ShapeChanged() {
    if (m_system) m_system->SyncCollider(*this, true);
}

Rigidbody* Collider::attachedRigidbody() const { return m_rigidbody.Get(); }

Aabb Collider::bounds() const {
    if (m_system && m_id.IsValid()) return m_system->world().GetBounds(m_id);
    const Vec3 at = transform().position();
    return Aabb{at, at};
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
    if (!m_system || !m_id.IsValid()) return point;
    const Pose pose = m_system->world().GetWorldPose(m_id);
    // The conjugate undoes a unit rotation. Scale is not undone, because the shape below already
    // includes it.
    const Vec3 local = glm::conjugate(pose.rotation) * (point - pose.position);
    // A mirrored object has a negative scale, which without abs would give negative sizes and
    // reversed clamp limits.
    const Vec3 closest = ClosestPointInShape(ScaledShape(glm::abs(transform().lossyScale())), local);
    return pose.position + pose.rotation * closest;
}

Vec3 Collider::ClosestPointInShape(const ColliderShape& shape, const Vec3& point) const {
    if (const auto* box = std::get_if<BoxShape>(&shape)) return glm::clamp(point, -box->size * 0.5f, box->size * 0.5f);
    if (const auto* sphere = std::get_if<SphereShape>(&shape)) return ClosestOnBall(Vec3(0.0f), sphere->radius, point);
    if (const auto* capsule = std::get_if<CapsuleShape>(&shape)) {
        Vec3 tip(0.0f);
        // Distance from the centre to the middle of a cap: height 2 and radius 0.5 give 0.5. When
        // the height is below twice the radius it is 0, both ends meet and the capsule acts as a
        // ball.
        tip[capsule->axis] = std::max(0.0f, capsule->height * 0.5f - capsule->radius);
        return ClosestOnBall(ClosestOnSegment(-tip, tip, point), capsule->radius, point);
    }
    return point;
}

}  // namespace engine
