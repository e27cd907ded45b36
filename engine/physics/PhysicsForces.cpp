// PhysicsWorld forces. Force and Acceleration go into Bullet's accumulators (cleared after each
// step); Impulse and VelocityChange change velocities at once. Mass-independent modes are turned
// into mass-dependent ones by the body's mass (or inertia), so frozen axes stay frozen throughout.
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <cmath>

namespace engine {

namespace {

bool UsesMass(ForceMode mode) { return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange; }
bool IsInstant(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }

// World inertia tensor times `v`: what turns an angular acceleration into a torque.
btVector3 WorldInertiaTimes(const btRigidBody& rigid, const btVector3& v) {
    const btMatrix3x3& basis = rigid.getWorldTransform().getBasis();
    return basis * (rigid.getLocalInertia() * (basis.transpose() * v));
}

}  // namespace

// The dynamic body to push, woken up; null for unknown, kinematic and static bodies.
static btRigidBody* PushableRigid(PhysicsWorld::Impl& impl, BodyId id, const char* operation) {
    BodyRecord* body = impl.FindBody(id, operation);
    if (!body || !body->IsDynamic()) {
        return nullptr;
    }
    body->rigid->activate(true);
    return body->rigid.get();
}

void PhysicsWorld::AddForce(BodyId body, const Vec3& force, ForceMode mode) {
    btRigidBody* rigid = PushableRigid(*m_impl, body, "AddForce");
    if (!rigid) {
        return;
    }
    const btVector3 scaled = ToBt(force) * (UsesMass(mode) ? btScalar(1) / rigid->getInvMass() : btScalar(1));
    if (IsInstant(mode)) {
        rigid->applyCentralImpulse(scaled);
    } else {
        rigid->applyCentralForce(scaled);
    }
}

void PhysicsWorld::AddTorque(BodyId body, const Vec3& torque, ForceMode mode) {
    btRigidBody* rigid = PushableRigid(*m_impl, body, "AddTorque");
    if (!rigid) {
        return;
    }
    const btVector3 scaled = UsesMass(mode) ? WorldInertiaTimes(*rigid, ToBt(torque)) : ToBt(torque);
    if (IsInstant(mode)) {
        rigid->applyTorqueImpulse(scaled);
    } else {
        rigid->applyTorque(scaled);
    }
}

void PhysicsWorld::AddForceAtPosition(BodyId body, const Vec3& force, const Vec3& position, ForceMode mode) {
    btRigidBody* rigid = PushableRigid(*m_impl, body, "AddForceAtPosition");
    if (!rigid) {
        return;
    }
    const btVector3 scaled = ToBt(force) * (UsesMass(mode) ? btScalar(1) / rigid->getInvMass() : btScalar(1));
    const btVector3 arm = ToBt(position) - rigid->getWorldTransform().getOrigin();
    if (IsInstant(mode)) {
        rigid->applyImpulse(scaled, arm);
    } else {
        rigid->applyForce(scaled, arm);
    }
}

void PhysicsWorld::AddExplosionForce(BodyId body, float strength, const Vec3& centre, float radius,
                                     float upwardsModifier, ForceMode mode) {
    if (!IsValid(body)) {
        Log::Warning("Physics: AddExplosionForce on unknown body " + std::to_string(body.value));
        return;
    }
    const Vec3 target = GetCenterOfMass(body);
    const float distance = glm::length(target - centre);
    if (radius > 0.0f && distance >= radius) {
        return;
    }
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    const Vec3 away = target - (centre - Vectors::Up * upwardsModifier);
    const float length = glm::length(away);
    const Vec3 direction = length > 1e-6f ? away / length : Vectors::Up;
    AddForce(body, direction * (strength * falloff), mode);
}

}  // namespace engine
