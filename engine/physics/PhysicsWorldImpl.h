#pragma once
// Private state of PhysicsWorld, shared by its implementation files.
//
// How colliders map onto Bullet objects:
// - A dynamic or kinematic body is one btRigidBody. Its solid colliders are its shape: a single
//   collider whose centre has no rotation is used directly (the rigid body sits at the centre of
//   mass, which is then the collider's centre); otherwise they are children of a btCompoundShape.
// - Every other collider (triggers on moving bodies, colliders of static bodies, colliders
//   without a body) is its own btCollisionObject, moved to follow its body.
// - btCollisionObject user pointer/index: the BodyRecord (kind Body) or ColliderRecord (kind
//   Collider). Every shape we make points at its ColliderRecord, which resolves compound children
//   in contacts and queries.
// - Friction and restitution are never Bullet's per-object values: every object asks for the
//   contact-added callback, which writes the colliders' combined materials into each contact
//   point (BulletMaterials.cpp).
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct BodyRecord;

enum ObjectKind : int { kObjectBody = 1, kObjectCollider = 2 };

struct ColliderRecord {
    ColliderId id;
    BodyRecord* body = nullptr;
    ColliderDesc desc;
    const PhysicsSettings* settings = nullptr;
    std::unique_ptr<btTriangleMesh> mesh;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // standalone collider; null for a rigid body's solid
    bool inWorld = false;                       // standalone object added to the Bullet world
};

struct BodyRecord {
    BodyId id;
    BodyDesc desc;
    Pose staticPose;          // pose of a static body
    Pose previousPose;        // pose before the last step, for interpolation
    Pose stepPose;            // pose after the last step (kinematic moves written since come later)
    Vec3 centerOfMass{0.0f};  // in the body frame
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderRecord*> colliders;  // ascending id
    std::vector<ColliderRecord*> solids;     // enabled solid colliders making the rigid shape
    std::uint32_t solidLayers = 0;           // bits of the solids' layers
    std::uint32_t solidMasks = 0;            // union of the solids' matrix rows
    bool solidsListened = false;             // some solid's trigger events are heard
    Vec3 preStepVelocity{0.0f};
    Vec3 preStepAngularVelocity{0.0f};
    bool asleepAtStepStart = false;  // asleep when the current step began
    // Bullet's damping factors for the last step length and drags (a pow each, worth keeping).
    float dampedStep = 0.0f;
    float dampedDrag = 0.0f;
    float dampedAngularDrag = 0.0f;
    bool inWorld = false;

    bool IsMoving() const { return desc.motion != BodyMotion::Static; }
    bool IsDynamic() const { return desc.motion == BodyMotion::Dynamic; }
};

// Which Bullet object a collider's contacts come from, and what it is made of.
struct ContactSide {
    const BodyRecord* body = nullptr;          // owning body, if any
    const ColliderRecord* collider = nullptr;  // standalone collider; null for a rigid body
    BodyMotion motion = BodyMotion::Static;
};

btVector3 ToBt(const Vec3& v);
btQuaternion ToBt(const Quat& q);
btTransform ToBt(const Pose& pose);
Vec3 FromBt(const btVector3& v);
Quat FromBt(const btQuaternion& q);
Pose FromBt(const btTransform& t);
Pose Compose(const Pose& parent, const Pose& child);

ContactSide SideOf(const btCollisionObject* object);
/// Collider of a contact or query hit: the object's own collider, or a rigid body's solid found
/// by the hit shape (a compound child) or by `childIndex`.
const ColliderRecord* ResolveCollider(const btCollisionObject* object, const btCollisionShape* hitShape,
                                      int childIndex);
/// Query filter on one collider.
bool PassesQuery(const ColliderRecord& collider, std::uint32_t mask, bool hitTriggers);
/// Query filter on a Bullet object: can any of its colliders pass?
bool ObjectMayPassQuery(const btCollisionObject* object, std::uint32_t mask, bool hitTriggers);

/// The material a collider's contacts use: its own, or its world's default.
const PhysicMaterial& MaterialOf(const ColliderRecord& collider);
/// Makes Bullet hand `object`'s contact points to the material callback.
void UseMaterialCallback(btCollisionObject& object);
/// Installs the contact-added callback that writes combined materials into contact points.
void InstallMaterialCallback();

/// Builds the Bullet shape of a description. `convexOnly` turns meshes into convex hulls.
/// Returns false (and logs) for a shape that cannot be built.
bool BuildShape(const ColliderShape& shape, bool convexOnly, std::unique_ptr<btCollisionShape>& outShape,
                std::unique_ptr<btTriangleMesh>& outMesh);

struct PhysicsWorld::Impl {
    explicit Impl(const PhysicsSettings& settings);
    ~Impl();

    PhysicsSettings settings;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    // Sphere against box (and box against sphere): the closest-point test, not GJK (see the constructor).
    std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> boxSphere;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<btOverlapFilterCallback> pairFilter;

    std::map<std::uint32_t, std::unique_ptr<BodyRecord>> bodies;  // by id: ordered iteration
    std::map<std::uint32_t, std::unique_ptr<ColliderRecord>> colliders;
    std::uint32_t nextBodyId = 1;
    std::uint32_t nextColliderId = 1;

    ContactTracker tracker;
    std::vector<ObservedContact> observed;
    std::vector<ContactEvent> events;
    ContactListener* listener = nullptr;
    bool stepping = false;
    std::uint64_t stepCount = 0;

    BodyRecord* FindBody(BodyId id, const char* operation) const;
    ColliderRecord* FindCollider(ColliderId id, const char* operation) const;
    bool HitTriggers(TriggerQuery query) const {
        return query == TriggerQuery::UseGlobal ? settings.queriesHitTriggers : query == TriggerQuery::Collide;
    }

    // Bodies
    void AddBodyToWorld(BodyRecord& body);
    void RemoveBodyFromWorld(BodyRecord& body);
    // Rigid shape, mass properties, filters; re-adds it. `centreMoved`: a collider of it was
    // placed elsewhere, which a kinematic body's next step counts as a move.
    void RebuildBody(BodyRecord& body, bool centreMoved = false);
    void ApplyMotion(BodyRecord& body);  // flags and mass properties for the current motion
    void KeepKinematicStart(BodyRecord& body, const Vec3& oldCenterOfMass);
    void ApplyConstraints(BodyRecord& body);
    void ApplyGravity(BodyRecord& body);
    void ApplyContinuousCollision(BodyRecord& body);
    Pose BodyPose(const BodyRecord& body) const;
    void WriteBodyPose(BodyRecord& body, const Pose& pose);

    // Colliders
    bool IsRigidSolid(const ColliderRecord& collider) const;
    bool MovesAsItsOnlySolid(const BodyRecord& body, const ColliderRecord& collider) const;
    Pose ColliderWorldPose(const ColliderRecord& collider) const;
    void SyncStandalone(ColliderRecord& collider);
    void SyncStandalones(BodyRecord& body);
    void AddStandalone(ColliderRecord& collider);
    void RemoveStandalone(ColliderRecord& collider);
    void RefreshCollider(ColliderRecord& collider);  // after a change of enabled / trigger / shape / layer
    void RefilterPairs(ColliderRecord& collider);    // its Bullet object's pairs found again
    void RefilterAll();
    void WakeTouching(const ColliderRecord& collider);  // the collider's body and what it touches
    // A static object that appears or moves wakes the dynamic bodies in its bounds and those it
    // touched: Bullet never tests a sleeping body against a static object, so a trigger moved
    // onto a body at rest would otherwise never meet it, nor leave it.
    void WakeAround(const btCollisionObject& object);
    void WakeContactsOf(const btCollisionObject& object);  // dynamic bodies in its contact manifolds

    // Steps
    void SnapshotVelocities();
    void PrepareStep(float dt);
    void FinishStep();
    void CollectContacts();
    Vec3 RelativeVelocity(const ColliderRecord& a, const ColliderRecord& b, const btVector3& point) const;
};

}  // namespace engine
