/*
 * Lets a game object component drive one body in the physics world while keeping its own copy of
 * the settings in m_desc. Setters write m_desc first and pass the value on if HasBody(), so
 * settings can be changed with or without a body. Enabling hands the component to the current
 * PhysicsSystem, and disabling removes the body again. Pose is shared with the transform:
 * comparing its change count with m_syncedChange tells whether the transform or the body holds the
 * newer pose. Without a body, forces are dropped, while velocity writes go to the initial velocity
 * fields.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {

// Constraints from content: a list of flag names ("FreezePositionY", "FreezeRotation"), one
// name, or the flags' number.
void ReadConstraints(Rigidbody& body, const Json& value, ReadContext& context) {
    if (!value.is_array()) {
        // Starts from the present flags and applies the result only when the read succeeds, so an
        // unreadable value leaves the constraints as they were.
        RigidbodyConstraints single = body.constraints();
        if (FieldCodec<RigidbodyConstraints>::Read(value, single, context)) body.SetConstraints(single);
        return;
    }
    // A list replaces the earlier constraints instead of adding to them, since the union starts at
    // None. An empty list therefore unfreezes every axis, and an entry that fails to read is left
    // out while the others still count.
    RigidbodyConstraints combined = RigidbodyConstraints::None;
    for (const Json& name : value) {
        RigidbodyConstraints flag = RigidbodyConstraints::None;
        if (FieldCodec<RigidbodyConstraints>::Read(name, flag, context)) combined = combined | flag;
    }
    body.SetConstraints(combined);
}

}  // namespace

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& type) {
    // Settings kept in the body description are read into it directly.
    const auto desc = [](auto member) {
        // The member pointer is captured by value because the returned reader outlives this call.
        // The reader changes m_desc only and doesn't touch a body already in the world.
        return [member](Rigidbody& body, const Json& value, ReadContext& context) {
            using Value = std::remove_reference_t<decltype(body.m_desc.*member)>;
            FieldCodec<Value>::Read(value, body.m_desc.*member, context);
        };
    };
    type.Custom("mass",
                [](Rigidbody& body, const Json& value, ReadContext& context) {
                    float mass = body.mass();
                    if (!FieldCodec<float>::Read(value, mass, context)) return;
                    // Written as a negated comparison so that NaN is refused along with zero and
                    // negative numbers. The earlier mass then stays in m_desc.
                    if (!(mass > 0.0f)) {
                        context.Error("mass must be positive, got " + value.dump());
                        return;
                    }
                    body.m_desc.mass = mass;
                })
        .Custom("drag", desc(&BodyDesc::drag))
        .Custom("angularDrag", desc(&BodyDesc::angularDrag))
        .Custom("useGravity", desc(&BodyDesc::useGravity))
        .Custom("isKinematic",
                [](Rigidbody& body, const Json& value, ReadContext& context) {
                    bool kinematic = body.isKinematic();
                    if (FieldCodec<bool>::Read(value, kinematic, context))
                        body.m_desc.motion = kinematic ? BodyMotion::Kinematic : BodyMotion::Dynamic;
                })
        .Custom("constraints", ReadConstraints)
        .Custom("interpolation",
                [](Rigidbody& body, const Json& value, ReadContext& context) {
                    RigidbodyInterpolation mode = body.interpolation();
                    if (FieldCodec<RigidbodyInterpolation>::Read(value, mode, context))
                        body.m_desc.interpolate = mode == RigidbodyInterpolation::Interpolate;
                })
        .Custom("collisionDetectionMode",
                [](Rigidbody& body, const Json& value, ReadContext& context) {
                    CollisionDetectionMode mode = body.m_detection;
                    if (FieldCodec<CollisionDetectionMode>::Read(value, mode, context))
                        body.SetCollisionDetectionMode(mode);
                })
        .Custom("maxAngularVelocity", desc(&BodyDesc::maxAngularSpeed))
        .Field("velocity", &Rigidbody::m_initialVelocity)
        .Field("angularVelocity", &Rigidbody::m_initialAngularVelocity);
}
TROMBLE_COMPONENT(Rigidbody);

void Rigidbody::OnEnable() {
    // With no current system nothing is added, and the component goes on working from its stored
    // settings and transform.
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->AddBody(*this);
}

void Rigidbody::OnDisable() {
    // HasBody() covers an enable that found no system. Throughout the class m_system is used only
    // after this check.
    if (HasBody()) m_system->RemoveBody(*this);
}

// ---------------------------------------------------------------- settings

void Rigidbody::SetMass(float mass) {
    if (!(mass > 0.0f)) {
        Log::Error("Rigidbody on '" + name() + "': mass " + std::to_string(mass) + " is not positive; ignored");
        return;
    }
    m_desc.mass = mass;
    if (HasBody()) m_system->world().SetMass(m_body, mass);
}

void Rigidbody::SetDrag(float drag) {
    m_desc.drag = drag;
    if (HasBody()) m_system->world().SetDrag(m_body, drag);
}

void Rigidbody::SetAngularDrag(float drag) {
    m_desc.angularDrag = drag;
    if (HasBody()) m_system->world().SetAngularDrag(m_body, drag);
}

void Rigidbody::SetUseGravity(bool use) {
    m_desc.useGravity = use;
    if (HasBody()) m_system->world().SetUseGravity(m_body, use);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the present mode again returns here, which avoids a needless switch: the world puts
    // a body at rest whenever it changes mode.
    if (kinematic == isKinematic()) return;
    m_desc.motion = kinematic ? BodyMotion::Kinematic : BodyMotion::Dynamic;
    if (!HasBody()) return;
    // The body takes the transform's pose as it changes mode, wherever code left it.
    m_system->SyncBody(*this);
    m_system->world().SetKinematic(m_body, kinematic);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    m_desc.constraints = constraints;
    if (HasBody()) m_system->world().SetConstraints(m_body, constraints);
}

RigidbodyInterpolation Rigidbody::interpolation() const {
    return m_desc.interpolate ? RigidbodyInterpolation::Interpolate : RigidbodyInterpolation::None;
}

void Rigidbody::SetInterpolation(RigidbodyInterpolation interpolation) {
    m_desc.interpolate = interpolation == RigidbodyInterpolation::Interpolate;
    if (HasBody()) m_system->world().SetInterpolation(m_body, m_desc.interpolate);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    m_detection = mode;
    // The description has one flag for all modes other than Discrete, so the exact mode can't be
    // recovered from it and is kept in m_detection.
    m_desc.continuousCollision = mode != CollisionDetectionMode::Discrete;
    if (HasBody()) m_system->world().SetContinuousCollision(m_body, m_desc.continuousCollision);
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    // Negative limits become 0, so -3 stops all spin. NaN also gives 0, because std::max returns
    // its first argument when the comparison is false.
    m_desc.maxAngularSpeed = std::max(0.0f, radiansPerSecond);
    if (HasBody()) m_system->world().SetMaxAngularSpeed(m_body, m_desc.maxAngularSpeed);
}

// ---------------------------------------------------------------- motion

Vec3 Rigidbody::velocity() const { return HasBody() ? m_system->world().GetVelocity(m_body) : Vec3(0.0f); }

void Rigidbody::SetVelocity(const Vec3& velocity) {
    if (HasBody()) m_system->world().SetVelocity(m_body, velocity);
    else m_initialVelocity = velocity;
}

Vec3 Rigidbody::angularVelocity() const {
    return HasBody() ? m_system->world().GetAngularVelocity(m_body) : Vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const Vec3& velocity) {
    if (HasBody()) m_system->world().SetAngularVelocity(m_body, velocity);
    else m_initialAngularVelocity = velocity;
}

Vec3 Rigidbody::GetPointVelocity(const Vec3& worldPoint) const {
    return HasBody() ? m_system->world().GetPointVelocity(m_body, worldPoint) : Vec3(0.0f);
}

Vec3 Rigidbody::worldCenterOfMass() const {
    return HasBody() ? m_system->world().GetCenterOfMass(m_body) : transform().position();
}

// Until the next sync, a pose written to the transform by code is the body's pose to be.
bool Rigidbody::TransformLeads() const { return !HasBody() || transform().changeCount() != m_syncedChange; }

Vec3 Rigidbody::position() const {
    // After MovePosition this already returns the new place, although the body gets it only at the
    // next sync.
    return TransformLeads() ? transform().position() : m_system->world().GetPose(m_body).position;
}

Quat Rigidbody::rotation() const {
    return TransformLeads() ? transform().rotation() : m_system->world().GetPose(m_body).rotation;
}

void Rigidbody::WritePoseNow(const Pose& pose) {
    Transform& own = transform();
    // Skips the write only if nobody has changed the transform since the last one and the pose is
    // exactly equal. Checking the pose alone would miss a transform that other code has moved
    // meanwhile.
    if (own.changeCount() == m_syncedChange && pose.position == m_writtenPose.position &&
        pose.rotation == m_writtenPose.rotation)
        return;
    own.SetPositionAndRotation(pose.position, pose.rotation);
    m_writtenPose = pose;
    // Must be read after the write. If the write takes the count from 7 to 8, storing 8 marks the
    // transform as in step; storing 7 would make TransformLeads() take this write for one made by
    // game code.
    m_syncedChange = own.changeCount();
}

void Rigidbody::SetPosition(const Vec3& position) {
    if (!HasBody()) {
        transform().SetPosition(position);
        return;
    }
    // rotation() returns a rotation still waiting in the transform, so calling MoveRotation and
    // then SetPosition keeps both changes. Taking it from the world would lose the pending one.
    const Pose pose{position, rotation()};
    m_system->world().SetPose(m_body, pose);
    // Updates the transform at once and marks it as synced, so later reads come from the body.
    WritePoseNow(pose);
}

void Rigidbody::SetRotation(const Quat& rotation) {
    if (!HasBody()) {
        transform().SetRotation(rotation);
        return;
    }
    const Pose pose{position(), rotation};
    m_system->world().SetPose(m_body, pose);
    WritePoseNow(pose);
}

void Rigidbody::MovePosition(const Vec3& position) {
    // The transform follows at once; the next sync hands the move to the body.
    transform().SetPosition(position);
}

// Leaves m_syncedChange alone on purpose: the differing count is what marks the transform's pose
// as the newer one.
void Rigidbody::MoveRotation(const Quat& rotation) { transform().SetRotation(rotation); }

// ---------------------------------------------------------------- forces

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (HasBody()) m_system->world().AddForce(m_body, force, mode);
}

// Turns the vector from body axes to world axes using the newest rotation, pending or not. With
// the body turned 90 degrees about Y, a local (0, 0, 10) acts as (10, 0, 0).
void Rigidbody::AddRelativeForce(const Vec3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (HasBody()) m_system->world().AddTorque(m_body, torque, mode);
}

void Rigidbody::AddRelativeTorque(const Vec3& torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    if (HasBody()) m_system->world().AddForceAtPosition(m_body, force, position, mode);
}

void Rigidbody::AddExplosionForce(float strength, const Vec3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (HasBody()) m_system->world().AddExplosionForce(m_body, strength, centre, radius, upwardsModifier, mode);
}

// Without a body the answer is false, the same as for a body that is awake.
bool Rigidbody::IsSleeping() const { return HasBody() && m_system->world().IsSleeping(m_body); }

void Rigidbody::WakeUp() {
    if (HasBody()) m_system->world().WakeUp(m_body);
}

}  // namespace engine
