// PhysicsWorld: set-up, settings, bodies and colliders. Steps are in PhysicsStep.cpp, queries in
// PhysicsQueries.cpp, the mapping onto Bullet objects is described in PhysicsWorldImpl.h.
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Layer sets with one bit per layer: solids on layers 0 and 3 give layers 0b1001, and masks holds
// every layer that at least one of them may meet.
struct Bits {
    std::uint32_t layers = 0;  // layers of the side
    std::uint32_t masks = 0;   // union of their matrix rows
};

// A single collider answers with its own layer and matrix row. A body answers with the unions that
// RebuildBody gathered over its solids. A side with neither gives zeros, which match nothing.
Bits SideBits(const ContactSide& side) {
    if (side.collider) {
        const int layer = side.collider->desc.layer;
        return Bits{1u << layer, side.collider->settings->collisionMasks[layer]};
    }
    return side.body ? Bits{side.body->solidLayers, side.body->solidMasks} : Bits{};
}

// A body side is never a trigger, because IsRigidSolid keeps triggers out of a body's solids; they
// live in the world as objects of their own.
bool IsTriggerSide(const ContactSide& side) { return side.collider && side.collider->desc.isTrigger; }

// For a body side the answer is the union over its solids, kept up to date by RebuildBody and
// RefilterPairs.
bool IsListened(const ContactSide& side) {
    return side.collider ? side.collider->desc.triggerListened : side.body && side.body->solidsListened;
}

// The pair rules of PhysicsWorld.h, on whole Bullet objects. A rigid body side stands for all its
// solids; the child callback below refines layers per collider inside compounds.
bool CanTouch(const ContactSide& a, const ContactSide& b) {
    if ((!a.body && !a.collider) || (!b.body && !b.collider)) {
        return false;
    }
    // Parts of one body never meet each other, whether solid or trigger.
    if (a.body && a.body == b.body) {
        return false;
    }
    if (a.motion == BodyMotion::Static && b.motion == BodyMotion::Static) {
        return false;
    }
    // Solids need at least one dynamic side, since two sides that only follow pose writes have
    // nothing to resolve. Triggers are exempt, so a kinematic body can still enter a static
    // trigger.
    const bool trigger = IsTriggerSide(a) || IsTriggerSide(b);
    if (!trigger && a.motion != BodyMotion::Dynamic && b.motion != BodyMotion::Dynamic) {
        return false;
    }
    // One listening side is enough to keep a trigger pair.
    if (trigger && !IsListened(a) && !IsListened(b)) {
        return false;
    }
    const Bits bitsA = SideBits(a);
    const Bits bitsB = SideBits(b);
    // Both directions must agree. With unions this can let too much through: a body with solids on
    // layers 2 and 5 passes if only layer 5 may meet the other side, and ChildPairAllowed then
    // drops the layer 2 child.
    return (bitsA.layers & bitsB.masks) != 0 && (bitsB.layers & bitsA.masks) != 0;
}

// Bullet asks this when two bounding boxes begin to overlap and keeps the answer for as long as
// the pair lasts. Whatever changes an input of CanTouch must therefore take the object out of the
// world and put it back.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        return CanTouch(SideOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject)),
                        SideOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject)));
    }
};

// Compound children meet shapes one by one: apply the layer rule per collider. Shapes that are not
// ours (query shapes) pass.
bool ChildPairAllowed(const btCollisionShape* shape0, const btCollisionShape* shape1) {
    // CreateCollider and SetShape store the record in the shape's user pointer. Both records point
    // at the settings of their own world, so either one can answer.
    const auto* a = static_cast<const ColliderRecord*>(shape0->getUserPointer());
    const auto* b = static_cast<const ColliderRecord*>(shape1->getUserPointer());
    return !a || !b || a->settings->LayersCollide(a->desc.layer, b->desc.layer);
}

// Covers plain collision objects, static and kinematic bodies, and dynamic bodies whose every axis
// is frozen, which keep their mass but have zero linear and angular factors.
bool IsImmovable(const btCollisionObject* object) {
    const btRigidBody* rigid = btRigidBody::upcast(object);
    if (!rigid || object->isStaticOrKinematicObject() || rigid->getInvMass() == 0) {
        return true;
    }
    return rigid->getLinearFactor().isZero() && rigid->getAngularFactor().isZero();
}

// Two immovable objects (a kinematic body against a body frozen in every axis) must still make
// contacts, but the solver cannot resolve them.
class Dispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsResponse(const btCollisionObject* body0, const btCollisionObject* body1) override {
        return btCollisionDispatcher::needsResponse(body0, body1) && !(IsImmovable(body0) && IsImmovable(body1));
    }
};

// Runs at the start of each Bullet step, before contacts are solved, so the snapshot holds the
// velocities bodies had before impact. The user info is the Impl pointer handed to
// setInternalTickCallback.
void PreTick(btDynamicsWorld* world, btScalar) {
    static_cast<PhysicsWorld::Impl*>(world->getWorldUserInfo())->SnapshotVelocities();
}

// The volume of the bounding box, not of the shape itself: a sphere of radius 1 counts as 8. The
// tiny lower limit keeps flat shapes from having no share and keeps CompoundInertia from dividing
// by zero.
float LocalVolume(const btCollisionShape& shape) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    return std::max(size.x() * size.y() * size.z(), btScalar(1e-9));
}

// The middle of the shape's bounds in body space. It differs from desc.center.position when the
// shape is not centred on its own origin.
Vec3 LocalCenter(const ColliderRecord& collider) {
    btVector3 min, max;
    collider.shape->getAabb(ToBt(collider.desc.center), min, max);
    return FromBt((min + max) * btScalar(0.5));
}

// A material in range; what had to change is logged for `collider`.
std::optional<PhysicMaterial> Clamped(std::optional<PhysicMaterial> material, const std::string& collider) {
    // An empty optional passes through untouched, so a collider without a material stays that way.
    if (material) {
        for (const std::string& problem : material->Clamp()) {
            Log::Warning("Physics: material of collider " + collider + ": " + problem);
        }
    }
    return material;
}

// Bullet's pools of contact manifolds and pair algorithms. Its defaults (4096 each) take a few
// megabytes to set up when the first scene loads; a level uses a few hundred, and a pool that
// runs out takes more from the heap.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

// Expects a unit quaternion, where w close to 1 or -1 leaves almost nothing for x, y and z; both
// signs mean no rotation. With this tolerance, turns below roughly 0.003 radians count as none.
bool IsIdentity(const Quat& q) { return std::fabs(std::fabs(q.w) - 1.0f) < 1e-6f; }

// Diagonal inertia of the solids about the centre of mass: each child's own inertia turned into
// body axes (diagonal part) plus the parallel-axis term; mass shared by bounding volume.
btVector3 CompoundInertia(const BodyRecord& body, float mass) {
    float totalVolume = 0.0f;
    for (const ColliderRecord* solid : body.solids) {
        totalVolume += LocalVolume(*solid->shape);
    }
    btVector3 inertia(0, 0, 0);
    for (const ColliderRecord* solid : body.solids) {
        // With a mass of 10 and bounding volumes of 3 and 1, the shares are 7.5 and 2.5.
        const float share = mass * LocalVolume(*solid->shape) / totalVolume;
        btVector3 own;
        solid->shape->calculateLocalInertia(share, own);
        const btMatrix3x3 basis(ToBt(solid->desc.center.rotation));
        // Measured from body.centerOfMass, so RebuildBody must have updated that before it calls
        // ApplyMotion.
        const btVector3 d = ToBt(LocalCenter(*solid) - body.centerOfMass);
        for (int axis = 0; axis < 3; ++axis) {
            const btVector3 row = basis.getRow(axis);
            // The first three terms are the diagonal of R * I * transpose(R). The last adds the
            // squared distance from each axis: a share of 3 at offset (2, 0, 0) adds nothing about
            // x and 12 about y and z.
            inertia[axis] += row.x() * row.x() * own.x() + row.y() * row.y() * own.y() + row.z() * row.z() * own.z() +
                             share * (d.length2() - d[axis] * d[axis]);
        }
    }
    return inertia;
}

}  // namespace

// ----- Impl -----

PhysicsWorld::Impl::Impl(const PhysicsSettings& initial) : settings(initial) {
    // These callbacks are Bullet globals shared by all worlds in the process. Each world installs
    // the same function, which finds the right settings through the records.
    gCompoundChildShapePairCallback = ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = ChildPairAllowed;
    InstallMaterialCallback();
    configuration = std::make_unique<btDefaultCollisionConfiguration>(PoolSizes());
    dispatcher = std::make_unique<Dispatcher>(configuration.get());
    // Bullet meets spheres and boxes with GJK unless told otherwise. Its direct closest-point test
    // finds the same single contact for far less work; balls, wheels and round pick-ups meet box
    // floors and walls in every level.
    sphereBox = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
    boxSphere = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
    // Bullet looks algorithms up by ordered shape types, so box against sphere needs its own
    // entry, with the swapped flag telling the algorithm that the sphere comes second.
    boxSphere->m_swapped = true;
    dispatcher->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBox.get());
    dispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphere.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    // Bullet keeps plain pointers to these parts, so Impl owns them and they must outlive the
    // world.
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      configuration.get());
    pairFilter = std::make_unique<PairFilter>();
    world->getPairCache()->setOverlapFilterCallback(pairFilter.get());
    // Bullet then refreshes the boxes of active objects only. Code here that moves an object must
    // call updateSingleAabb itself, or overlaps and queries would use the old place.
    world->setForceUpdateAllAabbs(false);
    world->setGravity(ToBt(settings.gravity));
    // The final true registers the callback for the start of the step instead of its end.
    world->setInternalTickCallback(PreTick, this, true);
}

PhysicsWorld::Impl::~Impl() {
    // Objects leave the world before anything is freed, because Bullet's world visits the objects
    // still in it when it is destroyed.
    for (auto& [id, collider] : colliders) {
        RemoveStandalone(*collider);
    }
    for (auto& [id, body] : bodies) {
        RemoveBodyFromWorld(*body);
    }
}

// Returns null for an unknown id after logging which operation asked, so callers only need to test
// the pointer.
BodyRecord* PhysicsWorld::Impl::FindBody(BodyId id, const char* operation) const {
    const auto found = bodies.find(id.value);
    if (found == bodies.end()) {
        Log::Warning(std::string("Physics: ") + operation + " on unknown body " + std::to_string(id.value));
        return nullptr;
    }
    return found->second.get();
}

ColliderRecord* PhysicsWorld::Impl::FindCollider(ColliderId id, const char* operation) const {
    const auto found = colliders.find(id.value);
    if (found == colliders.end()) {
        Log::Warning(std::string("Physics: ") + operation + " on unknown collider " + std::to_string(id.value));
        return nullptr;
    }
    return found->second.get();
}

void PhysicsWorld::Impl::AddBodyToWorld(BodyRecord& body) {
    // Static bodies have no rigid object and are skipped, and the flag makes a second call
    // harmless. A dynamic body wakes as it enters, so each rebuild also wakes it.
    if (body.rigid && !body.inWorld) {
        world->addRigidBody(body.rigid.get());
        body.inWorld = true;
        if (body.IsDynamic()) {
            body.rigid->activate(true);
        }
    }
}

void PhysicsWorld::Impl::RemoveBodyFromWorld(BodyRecord& body) {
    // Removal also drops the broadphase entry and its pairs, which is why a later add passes
    // through the pair filter again.
    if (body.rigid && body.inWorld) {
        world->removeRigidBody(body.rigid.get());
        body.inWorld = false;
    }
}

// A kinematic body whose only solid is its shape as it is (no compound) sits at that solid's
// centre and has no mass: a new place of the solid is a new offset of the body, in place.
bool PhysicsWorld::Impl::MovesAsItsOnlySolid(const BodyRecord& body, const ColliderRecord& collider) const {
    // SetCenter stores the new centre before asking, so the rotation test looks at the new
    // rotation: a solid that has just been turned needs a compound and a full rebuild.
    return body.desc.motion == BodyMotion::Kinematic && !body.compound && body.solids.size() == 1 &&
           body.solids[0] == &collider && IsIdentity(collider.desc.center.rotation);
}

// True for colliders that form part of their body's Bullet shape. Other enabled colliders, meaning
// triggers and those without a moving body, stand in the world as separate objects.
bool PhysicsWorld::Impl::IsRigidSolid(const ColliderRecord& collider) const {
    return collider.body && collider.body->IsMoving() && collider.desc.enabled && !collider.desc.isTrigger;
}

Pose PhysicsWorld::Impl::BodyPose(const BodyRecord& body) const {
    if (!body.rigid) {
        return body.staticPose;
    }
    // Bullet places a rigid body by its centre of mass, so the turned offset is taken off again.
    // With centerOfMass (0, 1, 0) and an unrotated Bullet position of (5, 3, 0), the body's pose
    // is at (5, 2, 0).
    const Pose rigid = FromBt(body.rigid->getWorldTransform());
    return Pose{rigid.position - rigid.rotation * body.centerOfMass, rigid.rotation};
}

void PhysicsWorld::Impl::WriteBodyPose(BodyRecord& body, const Pose& pose) {
    if (!body.rigid) {
        body.staticPose = pose;
    } else {
        // The reverse of BodyPose: the centre of mass offset is added before the pose goes to
        // Bullet.
        const btTransform transform = ToBt(Compose(pose, Pose{body.centerOfMass, IdentityQuat()}));
        body.rigid->setWorldTransform(transform);
        // A kinematic body keeps its old interpolation transform, because Bullet derives its
        // pushing velocity from the difference between the two.
        if (body.IsDynamic()) {
            // A teleport: no sweep from the old pose, and the body wakes up where it lands.
            body.rigid->setInterpolationWorldTransform(transform);
            body.rigid->activate(true);
        }
        if (body.inWorld) {
            world->updateSingleAabb(body.rigid.get());
        }
    }
    // Triggers riding on the body, and the colliders of a static body, are separate objects and
    // have to be carried along.
    SyncStandalones(body);
}

void PhysicsWorld::Impl::RebuildBody(BodyRecord& body, bool centreMoved) {
    if (!body.rigid) {
        return;
    }
    // Read before centerOfMass changes, because the Bullet transform has meaning only together
    // with the offset it was written with.
    const Pose pose = BodyPose(body);
    const Vec3 oldCenterOfMass = body.centerOfMass;
    // The shape, mass and layers all change below, so the body stays out of the world until the
    // last line puts it back with fresh pairs.
    RemoveBodyFromWorld(body);
    body.solids.clear();
    body.solidLayers = 0;
    body.solidMasks = 0;
    body.solidsListened = false;
    for (ColliderRecord* collider : body.colliders) {
        if (IsRigidSolid(*collider)) {
            body.solids.push_back(collider);
            body.solidLayers |= 1u << collider->desc.layer;
            body.solidMasks |= settings.collisionMasks[collider->desc.layer];
            body.solidsListened = body.solidsListened || collider->desc.triggerListened;
        }
    }

    // Kept alive until the rigid body has been given its new shape, since it may still refer to
    // this one.
    std::unique_ptr<btCompoundShape> oldCompound = std::move(body.compound);
    // A lone unrotated solid is used directly, without the cost of a compound. That works because
    // the body's origin in Bullet can be placed at the solid's centre, but a rotation would have
    // nowhere to go.
    if (body.solids.size() == 1 && IsIdentity(body.solids[0]->desc.center.rotation)) {
        body.centerOfMass = body.solids[0]->desc.center.position;
        body.rigid->setCollisionShape(body.solids[0]->shape.get());
    } else {
        Vec3 weighted(0.0f);
        float totalVolume = 0.0f;
        for (const ColliderRecord* solid : body.solids) {
            const float volume = LocalVolume(*solid->shape);
            // An average weighted by bounding volume: a volume of 3 at x = 0 and a volume of 1 at
            // x = 4 put the centre of mass at x = 1. Without solids it stays at the body's origin
            // and the compound is empty.
            weighted += LocalCenter(*solid) * volume;
            totalVolume += volume;
        }
        body.centerOfMass = totalVolume > 0.0f ? weighted / totalVolume : Vec3(0.0f);
        body.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.solids.size()));
        for (const ColliderRecord* solid : body.solids) {
            // Children are shifted so that the compound's origin is the centre of mass, which is
            // where Bullet expects it.
            const Pose local{solid->desc.center.position - body.centerOfMass, solid->desc.center.rotation};
            body.compound->addChildShape(ToBt(local), solid->shape.get());
        }
        body.rigid->setCollisionShape(body.compound.get());
    }
    oldCompound.reset();

    // The order matters: the inertia needs the new solids and centre of mass, and writing the
    // saved pose with the new offset keeps the body where it was.
    ApplyMotion(body);
    WriteBodyPose(body, pose);
    if (!centreMoved) {
        KeepKinematicStart(body, oldCenterOfMass);
    }
    ApplyContinuousCollision(body);
    AddBodyToWorld(body);
}

// Bullet moves a kinematic body from where its centre of mass was at the last step to where it
// is now, and gives it the velocity for that. A centre of mass that changed because colliders
// were added, removed, switched or reshaped is no such move: the start point shifts with it.
// (A collider placed elsewhere on the body is a move of that collider, and pushes.)
void PhysicsWorld::Impl::KeepKinematicStart(BodyRecord& body, const Vec3& oldCenterOfMass) {
    if (body.desc.motion != BodyMotion::Kinematic || body.centerOfMass == oldCenterOfMass) {
        return;
    }
    // If the start was at the origin, unrotated, and the centre of mass moves from (0, 0, 0) to
    // (1, 0, 0), the start becomes (1, 0, 0). The body then shows no movement and gets no false
    // velocity.
    const Pose start = FromBt(body.rigid->getInterpolationWorldTransform());
    const Pose bodyStart{start.position - start.rotation * oldCenterOfMass, start.rotation};
    body.rigid->setInterpolationWorldTransform(ToBt(Compose(bodyStart, Pose{body.centerOfMass, IdentityQuat()})));
}

void PhysicsWorld::Impl::ApplyMotion(BodyRecord& body) {
    btRigidBody& rigid = *body.rigid;
    // Read before setMassProps, which marks a body of zero mass as static; writing the flags
    // afterwards removes that mark again.
    int flags = rigid.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (body.desc.motion == BodyMotion::Kinematic) {
        rigid.setMassProps(0, btVector3(0, 0, 0));
        rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic body must not fall asleep, or Bullet would stop following its pose writes.
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia;
        if (body.solids.empty()) {
            // This is 2/5 * mass * radius squared. Zero inertia would not do, because Bullet reads
            // it as a body that cannot turn.
            inertia = btVector3(1, 1, 1) * btScalar(0.1 * body.desc.mass);  // a small ball of radius 0.5
        } else if (!body.compound) {
            body.solids[0]->shape->calculateLocalInertia(body.desc.mass, inertia);
        } else {
            inertia = CompoundInertia(body, body.desc.mass);
        }
        rigid.setMassProps(body.desc.mass, inertia);
        rigid.setCollisionFlags(flags);
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0);
    }
    // The world-space tensor is cached and must be recomputed after the local inertia has changed.
    rigid.updateInertiaTensor();
    ApplyConstraints(body);
    // Has to follow setMassProps, because Bullet stores gravity as a force, already multiplied by
    // the mass.
    ApplyGravity(body);
}

void PhysicsWorld::Impl::ApplyConstraints(BodyRecord& body) {
    // Gives 0 for a frozen axis and 1 for a free one, so multiplying by the result removes just
    // the frozen components.
    const auto factor = [&body](BodyConstraints x, BodyConstraints y, BodyConstraints z) {
        return btVector3(HasAny(body.desc.constraints, x) ? 0 : 1, HasAny(body.desc.constraints, y) ? 0 : 1,
                         HasAny(body.desc.constraints, z) ? 0 : 1);
    };
    const btVector3 linear = factor(BodyConstraints::FreezePositionX, BodyConstraints::FreezePositionY,
                                    BodyConstraints::FreezePositionZ);
    const btVector3 angular = factor(BodyConstraints::FreezeRotationX, BodyConstraints::FreezeRotationY,
                                     BodyConstraints::FreezeRotationZ);
    body.rigid->setLinearFactor(linear);
    body.rigid->setAngularFactor(angular);
    // The factors act on forces and impulses, not on velocity a body already has, so motion along
    // an axis that has just been frozen is removed here.
    body.rigid->setLinearVelocity(body.rigid->getLinearVelocity() * linear);
    body.rigid->setAngularVelocity(body.rigid->getAngularVelocity() * angular);
}

void PhysicsWorld::Impl::ApplyGravity(BodyRecord& body) {
    const bool falls = body.IsDynamic() && body.desc.useGravity;
    // Opts out of the world's gravity, which Bullet would otherwise assign whenever the body is
    // added or the world's value changes. The price is that each change of gravity must be applied
    // body by body, as SetGravity does.
    body.rigid->setFlags(body.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.rigid->setGravity(falls ? ToBt(settings.gravity) : btVector3(0, 0, 0));
}

void PhysicsWorld::Impl::ApplyContinuousCollision(BodyRecord& body) {
    if (!body.desc.continuousCollision || body.solids.empty()) {
        // A threshold of zero switches Bullet's sweep off.
        body.rigid->setCcdMotionThreshold(0);
        body.rigid->setCcdSweptSphereRadius(0);
        return;
    }
    btVector3 min, max;
    body.rigid->getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
    // A box of 2 x 1 x 4 has a half thickness of 0.5, so moving further than that in one step
    // triggers a sweep with a sphere of radius 0.45, which still fits inside the box.
    const btScalar halfThickness = (max - min).minAxis() * btScalar(0.5);  // the thinnest dimension
    body.rigid->setCcdMotionThreshold(halfThickness);
    body.rigid->setCcdSweptSphereRadius(halfThickness * btScalar(0.9));
}

Pose PhysicsWorld::Impl::ColliderWorldPose(const ColliderRecord& collider) const {
    // Without a body, desc.center already is the world pose.
    return collider.body ? Compose(BodyPose(*collider.body), collider.desc.center) : collider.desc.center;
}

void PhysicsWorld::Impl::SyncStandalone(ColliderRecord& collider) {
    if (!collider.object) {
        return;
    }
    collider.object->setWorldTransform(ToBt(ColliderWorldPose(collider)));
    if (collider.inWorld) {
        world->updateSingleAabb(collider.object.get());
        // A static object that moves may leave a sleeping body unsupported or arrive inside one,
        // so the neighbours are woken.
        if (collider.object->isStaticObject()) {
            WakeAround(*collider.object);
        }
    }
}

void PhysicsWorld::Impl::SyncStandalones(BodyRecord& body) {
    for (ColliderRecord* collider : body.colliders) {
        SyncStandalone(*collider);
    }
}

void PhysicsWorld::Impl::AddStandalone(ColliderRecord& collider) {
    if (collider.inWorld) {
        return;
    }
    const bool followsBody = collider.body && collider.body->IsMoving();
    // The object is made once and reused. Its shape, flags and activation state are set again on
    // each add, because they may have changed while it was out of the world.
    if (!collider.object) {
        collider.object = std::make_unique<btCollisionObject>();
        collider.object->setUserPointer(&collider);
        collider.object->setUserIndex(kObjectCollider);
        UseMaterialCallback(*collider.object);
    }
    collider.object->setCollisionShape(collider.shape.get());
    int flags = collider.object->getCollisionFlags() &
                ~(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_STATIC_OBJECT |
                  btCollisionObject::CF_KINEMATIC_OBJECT);
    flags |= followsBody ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider.desc.isTrigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    collider.object->setCollisionFlags(flags);
    // Static objects "sleep" so that sleeping bodies resting on them are not tested every step;
    // objects riding on a body must be tested even while that body sleeps.
    collider.object->forceActivationState(followsBody ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // With inWorld still false this only sets the transform, so the object enters the broadphase
    // at its proper place.
    SyncStandalone(collider);
    world->addCollisionObject(collider.object.get());
    collider.inWorld = true;
    world->updateSingleAabb(collider.object.get());
    if (!followsBody) {
        WakeAround(*collider.object);
    }
}

void PhysicsWorld::Impl::RemoveStandalone(ColliderRecord& collider) {
    if (collider.inWorld) {
        world->removeCollisionObject(collider.object.get());
        collider.inWorld = false;
    }
}

void PhysicsWorld::Impl::RefreshCollider(ColliderRecord& collider) {
    // Out first, then back in if it still belongs there. This one path handles a collider that is
    // new, was switched on or off, changed layer or shape, or turned from solid into trigger.
    RemoveStandalone(collider);
    const bool standalone = !collider.body || !collider.body->IsMoving() || collider.desc.isTrigger;
    if (standalone && collider.desc.enabled) {
        AddStandalone(collider);
    }
    // The collider may have joined or left the solids, so the body gathers them again. RebuildBody
    // returns at once for a static body.
    if (collider.body) {
        RebuildBody(*collider.body);
    }
}

// Bullet filters a pair once, when it forms: taking the object out of the broadphase and putting
// it back makes every pair pass the filter again. Bodies keep their motion and sleep state.
void PhysicsWorld::Impl::RefilterPairs(ColliderRecord& collider) {
    if (collider.inWorld) {
        RemoveStandalone(collider);
        AddStandalone(collider);
    }
    BodyRecord* body = collider.body;
    if (!body || !IsRigidSolid(collider)) {
        return;
    }
    const bool listened = std::any_of(body->solids.begin(), body->solids.end(),
                                      [](const ColliderRecord* solid) { return solid->desc.triggerListened; });
    const bool changed = listened != body->solidsListened;
    body->solidsListened = listened;
    // A body is one object in the broadphase, so its pairs need filtering again only when the
    // answer for all its solids together has changed.
    if (changed && body->inWorld) {
        // Calls Bullet directly because AddBodyToWorld would wake the body.
        world->removeRigidBody(body->rigid.get());
        world->addRigidBody(body->rigid.get());
    }
}

void PhysicsWorld::Impl::WakeTouching(const ColliderRecord& collider) {
    // A collider with an object of its own is looked up by that object; a solid shares the rigid
    // body of its body.
    const btCollisionObject* own = collider.object ? collider.object.get()
                                                   : (collider.body ? collider.body->rigid.get() : nullptr);
    if (collider.body && collider.body->IsDynamic()) {
        collider.body->rigid->activate(true);
    }
    if (own) {
        WakeContactsOf(*own);
    }
}

void PhysicsWorld::Impl::WakeContactsOf(const btCollisionObject& object) {
    // Walks every manifold in the world, so the cost grows with all contacts, not just this
    // object's. Manifolds also exist for pairs that are merely close, so near neighbours may wake
    // too.
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
        if (manifold->getBody0() == &object || manifold->getBody1() == &object) {
            manifold->getBody0()->activate();  // wakes dynamic bodies only
            manifold->getBody1()->activate();
        }
    }
}

namespace {

// Wakes every dynamic body whose bounds overlap the box it is given.
class WakeInBox : public btBroadphaseAabbCallback {
public:
    bool process(const btBroadphaseProxy* proxy) override {
        static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();  // dynamic bodies only
        return true;
    }
};

}  // namespace

void PhysicsWorld::Impl::WakeAround(const btCollisionObject& object) {
    WakeInBox wake;
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    // The box test finds bodies at the object's present place, while the manifolds still name
    // those it touched at the last step. Together they cover both ends of a move.
    broadphase->aabbTest(min, max, wake);
    WakeContactsOf(object);
}

void PhysicsWorld::Impl::RefilterAll() {
    for (auto& [id, body] : bodies) {
        RebuildBody(*body);  // solid layer bits, and a fresh broadphase entry
    }
    for (auto& [id, collider] : colliders) {
        // Disabled colliders are not in the world and must not be added by this.
        if (collider->inWorld) {
            RemoveStandalone(*collider);
            AddStandalone(*collider);
        }
    }
}

// ----- PhysicsWorld: settings -----

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings) : m_impl(std::make_unique<Impl>(settings)) {}
PhysicsWorld::~PhysicsWorld() = default;

const PhysicsSettings& PhysicsWorld::Settings() const { return m_impl->settings; }

void PhysicsWorld::ApplySettings(const PhysicsSettings& settings) {
    // Copied in place: the collider records point at this object and see the new matrix at once.
    // RefilterAll then rebuilds the bodies, which also gives them the new gravity.
    m_impl->settings = settings;
    m_impl->world->setGravity(ToBt(settings.gravity));
    m_impl->RefilterAll();
}

void PhysicsWorld::SetGravity(const Vec3& gravity) {
    m_impl->settings.gravity = gravity;
    m_impl->world->setGravity(ToBt(gravity));
    for (auto& [id, body] : m_impl->bodies) {
        if (body->rigid) {
            m_impl->ApplyGravity(*body);
            // A sleeping body would otherwise ignore the new gravity until something touched it.
            body->rigid->activate(true);
        }
    }
}

void PhysicsWorld::SetQueriesHitTriggers(bool hit) { m_impl->settings.queriesHitTriggers = hit; }

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    m_impl->settings.SetLayerCollision(a, b, collide);
    // Existing pairs were accepted under the old matrix, so they have to be filtered again.
    m_impl->RefilterAll();
}

// ----- PhysicsWorld: bodies -----

namespace {

// A field of a body's description, or its zero value for an unknown body (logged).
template <typename T>
T ReadDesc(const PhysicsWorld::Impl& impl, BodyId id, T BodyDesc::*field, const char* operation) {
    // The zero value depends on the field's type: an unknown body reads as mass 0, gravity off and
    // motion Static, so IsKinematic is false for it.
    const BodyRecord* body = impl.FindBody(id, operation);
    return body ? body->desc.*field : T{};
}

// Writes a field of a body's description; returns the body for follow-ups, null when unknown.
template <typename T>
BodyRecord* WriteDesc(PhysicsWorld::Impl& impl, BodyId id, T BodyDesc::*field, T value, const char* operation) {
    // Stores the value as given; callers limit it first and pass changes on to Bullet themselves.
    BodyRecord* body = impl.FindBody(id, operation);
    if (body) {
        body->desc.*field = value;
    }
    return body;
}

template <typename T>
T ReadColliderDesc(const PhysicsWorld::Impl& impl, ColliderId id, T ColliderDesc::*field, const char* operation) {
    const ColliderRecord* collider = impl.FindCollider(id, operation);
    return collider ? collider->desc.*field : T{};
}

}  // namespace

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
    auto body = std::make_unique<BodyRecord>();
    body->id = BodyId{m_impl->nextBodyId++};
    body->desc = desc;
    // Written as a negated comparison so that NaN is caught along with zero and negative values;
    // infinity needs its own test.
    if (!(desc.mass > 0.0f) || !std::isfinite(desc.mass)) {
        Log::Error("Physics: body mass " + std::to_string(desc.mass) + " is not positive; using 1");
        body->desc.mass = 1.0f;
    }
    body->desc.maxAngularSpeed = std::max(0.0f, desc.maxAngularSpeed);
    body->staticPose = desc.pose;
    // Both ends of the interpolation start at the given pose, so a body drawn before its first
    // step does not slide in from the origin.
    body->previousPose = body->stepPose = desc.pose;
    if (body->IsMoving()) {
        // Has no shape yet. RebuildBody supplies one, even if only an empty compound, before the
        // body enters the world.
        body->rigid = std::make_unique<btRigidBody>(body->desc.mass, nullptr, nullptr);
        UseMaterialCallback(*body->rigid);
        body->rigid->setUserPointer(body.get());
        body->rigid->setUserIndex(kObjectBody);
        body->rigid->setWorldTransform(ToBt(desc.pose));
        body->rigid->setInterpolationWorldTransform(ToBt(desc.pose));
    }
    // The record stays at the same heap address when its owner moves into the map, so this
    // reference and the rigid body's user pointer remain valid.
    BodyRecord& record = *body;
    m_impl->bodies.emplace(record.id.value, std::move(body));
    m_impl->RebuildBody(record);
    return record.id;
}

void PhysicsWorld::DestroyBody(BodyId id) {
    BodyRecord* body = m_impl->FindBody(id, "DestroyBody");
    if (!body) {
        return;
    }
    // Everything is taken out of the world first and freed afterwards, because the rigid body
    // still uses the shapes that the collider records own.
    for (ColliderRecord* collider : body->colliders) {
        m_impl->tracker.EndPairsOf(collider->id);
        m_impl->RemoveStandalone(*collider);
    }
    m_impl->RemoveBodyFromWorld(*body);
    for (ColliderRecord* collider : body->colliders) {
        m_impl->colliders.erase(collider->id.value);
    }
    m_impl->bodies.erase(id.value);
}

bool PhysicsWorld::IsValid(BodyId body) const { return m_impl->bodies.count(body.value) != 0; }

BodyMotion PhysicsWorld::GetMotion(BodyId id) const { return ReadDesc(*m_impl, id, &BodyDesc::motion, "GetMotion"); }

void PhysicsWorld::SetKinematic(BodyId id, bool kinematic) {
    BodyRecord* body = m_impl->FindBody(id, "SetKinematic");
    if (!body) {
        return;
    }
    // A static body has no rigid object that could be switched.
    if (!body->IsMoving()) {
        Log::Error("Physics: SetKinematic on static body " + std::to_string(id.value) + " ignored");
        return;
    }
    const BodyMotion motion = kinematic ? BodyMotion::Kinematic : BodyMotion::Dynamic;
    if (body->desc.motion == motion) {
        return;
    }
    body->desc.motion = motion;
    // The body changes mode at rest. Matching the interpolation transform to the present one also
    // keeps earlier movement from turning into a kinematic velocity.
    body->rigid->setLinearVelocity(btVector3(0, 0, 0));
    body->rigid->setAngularVelocity(btVector3(0, 0, 0));
    body->rigid->setInterpolationWorldTransform(body->rigid->getWorldTransform());
    // Triggers on the body depend on its motion in the pair rules, so they leave the world here
    // and return below with fresh pairs. Solids come back as part of the rebuilt body.
    for (ColliderRecord* collider : body->colliders) {
        m_impl->RemoveStandalone(*collider);
    }
    m_impl->RebuildBody(*body);  // motion flags, mass and a fresh broadphase entry for the pair rules
    for (ColliderRecord* collider : body->colliders) {
        if (collider->desc.enabled && collider->desc.isTrigger) {
            m_impl->AddStandalone(*collider);
        }
    }
}

bool PhysicsWorld::IsKinematic(BodyId body) const { return GetMotion(body) == BodyMotion::Kinematic; }

bool PhysicsWorld::IsSleeping(BodyId id) const {
    const BodyRecord* body = m_impl->FindBody(id, "IsSleeping");
    // Only dynamic bodies can be asleep; static and kinematic ones report false.
    return body && body->rigid && body->IsDynamic() && !body->rigid->isActive();
}

void PhysicsWorld::WakeUp(BodyId id) {
    BodyRecord* body = m_impl->FindBody(id, "WakeUp");
    if (body && body->rigid && body->IsDynamic()) {
        body->rigid->activate(true);
    }
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
    BodyRecord* body = m_impl->FindBody(id, "SetMass");
    if (!body) {
        return;
    }
    // A bad value leaves the old mass in place, unlike CreateBody, which has no earlier value and
    // uses 1.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Error("Physics: SetMass(" + std::to_string(mass) + ") ignored: mass must be positive");
        return;
    }
    body->desc.mass = mass;
    if (body->rigid) {
        // Inertia and gravity force both depend on mass, so all of it is set again. A kinematic
        // body keeps zero mass in Bullet, and the stored value takes effect when it becomes
        // dynamic.
        m_impl->ApplyMotion(*body);
    }
}

float PhysicsWorld::GetMass(BodyId id) const { return ReadDesc(*m_impl, id, &BodyDesc::mass, "GetMass"); }

void PhysicsWorld::SetUseGravity(BodyId id, bool use) {
    BodyRecord* body = WriteDesc(*m_impl, id, &BodyDesc::useGravity, use, "SetUseGravity");
    if (body && body->rigid) {
        m_impl->ApplyGravity(*body);
        body->rigid->activate(true);
    }
}

bool PhysicsWorld::GetUseGravity(BodyId id) const {
    return ReadDesc(*m_impl, id, &BodyDesc::useGravity, "GetUseGravity");
}

void PhysicsWorld::SetDrag(BodyId id, float drag) {
    // Negative values become 0, and so does NaN, because std::max returns its first argument when
    // the comparison fails. The value is only stored here and is not passed to Bullet.
    WriteDesc(*m_impl, id, &BodyDesc::drag, std::max(0.0f, drag), "SetDrag");
}

float PhysicsWorld::GetDrag(BodyId id) const { return ReadDesc(*m_impl, id, &BodyDesc::drag, "GetDrag"); }

void PhysicsWorld::SetAngularDrag(BodyId id, float drag) {
    WriteDesc(*m_impl, id, &BodyDesc::angularDrag, std::max(0.0f, drag), "SetAngularDrag");
}

float PhysicsWorld::GetAngularDrag(BodyId id) const {
    return ReadDesc(*m_impl, id, &BodyDesc::angularDrag, "GetAngularDrag");
}

void PhysicsWorld::SetConstraints(BodyId id, BodyConstraints constraints) {
    BodyRecord* body = WriteDesc(*m_impl, id, &BodyDesc::constraints, constraints, "SetConstraints");
    if (body && body->rigid) {
        m_impl->ApplyConstraints(*body);
        // A body asleep under the old constraints has to wake before it can move along an axis
        // that was freed.
        body->rigid->activate(true);
    }
}

BodyConstraints PhysicsWorld::GetConstraints(BodyId id) const {
    return ReadDesc(*m_impl, id, &BodyDesc::constraints, "GetConstraints");
}

void PhysicsWorld::SetVelocity(BodyId id, const Vec3& velocity) {
    BodyRecord* body = m_impl->FindBody(id, "SetVelocity");
    // Kinematic bodies are passed over silently, because their velocity comes from pose writes.
    // For dynamic ones the linear factor removes frozen axes.
    if (body && body->IsDynamic()) {
        body->rigid->setLinearVelocity(ToBt(velocity) * body->rigid->getLinearFactor());
        body->rigid->activate(true);
    }
}

Vec3 PhysicsWorld::GetVelocity(BodyId id) const {
    const BodyRecord* body = m_impl->FindBody(id, "GetVelocity");
    return body && body->rigid ? FromBt(body->rigid->getLinearVelocity()) : Vec3(0.0f);
}

void PhysicsWorld::SetAngularVelocity(BodyId id, const Vec3& velocity) {
    BodyRecord* body = m_impl->FindBody(id, "SetAngularVelocity");
    if (body && body->IsDynamic()) {
        Vec3 clamped = velocity;
        const float speed = glm::length(clamped);
        // Scales the vector and keeps its direction: with a limit of 7, a speed of 14 is halved.
        // The limit is never negative, so a speed of zero does not reach the division.
        if (speed > body->desc.maxAngularSpeed) {
            clamped *= body->desc.maxAngularSpeed / speed;
        }
        body->rigid->setAngularVelocity(ToBt(clamped) * body->rigid->getAngularFactor());
        body->rigid->activate(true);
    }
}

Vec3 PhysicsWorld::GetAngularVelocity(BodyId id) const {
    const BodyRecord* body = m_impl->FindBody(id, "GetAngularVelocity");
    return body && body->rigid ? FromBt(body->rigid->getAngularVelocity()) : Vec3(0.0f);
}

Vec3 PhysicsWorld::GetPointVelocity(BodyId id, const Vec3& point) const {
    const BodyRecord* body = m_impl->FindBody(id, "GetPointVelocity");
    if (!body || !body->rigid) {
        return Vec3(0.0f);
    }
    // Bullet wants the point relative to the centre of mass and returns v + w x r. A spin of (0,
    // 0, 2) adds (0, 2, 0) at offset (1, 0, 0).
    return FromBt(body->rigid->getVelocityInLocalPoint(ToBt(point) - body->rigid->getWorldTransform().getOrigin()));
}

void PhysicsWorld::SetMaxAngularSpeed(BodyId id, float radiansPerSecond) {
    // Changes the limit only; a body that already turns faster is not slowed by this call.
    WriteDesc(*m_impl, id, &BodyDesc::maxAngularSpeed, std::max(0.0f, radiansPerSecond), "SetMaxAngularSpeed");
}

float PhysicsWorld::GetMaxAngularSpeed(BodyId id) const {
    return ReadDesc(*m_impl, id, &BodyDesc::maxAngularSpeed, "GetMaxAngularSpeed");
}

void PhysicsWorld::SetInterpolation(BodyId id, bool interpolate) {
    WriteDesc(*m_impl, id, &BodyDesc::interpolate, interpolate, "SetInterpolation");
}

bool PhysicsWorld::GetInterpolation(BodyId id) const {
    return ReadDesc(*m_impl, id, &BodyDesc::interpolate, "GetInterpolation");
}

void PhysicsWorld::SetContinuousCollision(BodyId id, bool enabled) {
    BodyRecord* body = WriteDesc(*m_impl, id, &BodyDesc::continuousCollision, enabled, "SetContinuousCollision");
    if (body && body->rigid) {
        m_impl->ApplyContinuousCollision(*body);
    }
}

bool PhysicsWorld::GetContinuousCollision(BodyId id) const {
    return ReadDesc(*m_impl, id, &BodyDesc::continuousCollision, "GetContinuousCollision");
}

Pose PhysicsWorld::GetPose(BodyId id) const {
    const BodyRecord* body = m_impl->FindBody(id, "GetPose");
    return body ? m_impl->BodyPose(*body) : Pose{};
}

Pose PhysicsWorld::GetInterpolatedPose(BodyId id, float alpha) const {
    const BodyRecord* body = m_impl->FindBody(id, "GetInterpolatedPose");
    if (!body) {
        return Pose{};
    }
    // Without interpolation the current pose is returned and alpha has no effect.
    if (!body->desc.interpolate) {
        return m_impl->BodyPose(*body);
    }
    const float t = Clamp01(alpha);
    // Blends from the step before the last to the last one: x = 2 and x = 4 with alpha 0.25 give
    // 2.5. Values of alpha outside 0 to 1 are clamped, so the pose never runs ahead of the
    // simulation.
    return Pose{Lerp(body->previousPose.position, body->stepPose.position, t),
                Slerp(body->previousPose.rotation, body->stepPose.rotation, t)};
}

void PhysicsWorld::SetPose(BodyId id, const Pose& pose) {
    BodyRecord* body = m_impl->FindBody(id, "SetPose");
    if (!body) {
        return;
    }
    m_impl->WriteBodyPose(*body, Pose{pose.position, glm::normalize(pose.rotation)});
    // A teleport resets both interpolation poses, or the body would be shown gliding from its old
    // place. A kinematic write is a movement, so its history is kept.
    if (body->desc.motion != BodyMotion::Kinematic) {
        body->previousPose = body->stepPose = m_impl->BodyPose(*body);
    }
}

Vec3 PhysicsWorld::GetCenterOfMass(BodyId id) const {
    const BodyRecord* body = m_impl->FindBody(id, "GetCenterOfMass");
    if (!body) {
        return Vec3(0.0f);
    }
    const Pose pose = m_impl->BodyPose(*body);
    // The centre of mass is kept in body space, so it is turned and then added: a body at (5, 2,
    // 0), unrotated, with offset (0, 1, 0) gives (5, 3, 0).
    return pose.position + pose.rotation * body->centerOfMass;
}

std::uint64_t PhysicsWorld::GetUserData(BodyId id) const {
    return ReadDesc(*m_impl, id, &BodyDesc::userData, "GetUserData");
}

std::vector<ColliderId> PhysicsWorld::GetColliders(BodyId id) const {
    std::vector<ColliderId> ids;
    if (const BodyRecord* body = m_impl->FindBody(id, "GetColliders")) {
        for (const ColliderRecord* collider : body->colliders) {
            ids.push_back(collider->id);
        }
    }
    return ids;
}

// ----- PhysicsWorld: colliders -----

ColliderId PhysicsWorld::CreateCollider(BodyId bodyId, const ColliderDesc& desc) {
    BodyRecord* body = nullptr;
    // An id of 0 asks for a collider without a body, placed in the world by its centre. An unknown
    // id other than 0 is a failure and gives an invalid collider id.
    if (bodyId.IsValid() && !(body = m_impl->FindBody(bodyId, "CreateCollider"))) {
        return ColliderId{};
    }
    auto collider = std::make_unique<ColliderRecord>();
    collider->body = body;
    collider->desc = desc;
    collider->settings = &m_impl->settings;
    collider->desc.material = Clamped(desc.material, "being created");
    // Checked before the layer is used, because it serves as a shift count and as an index into
    // the collision matrix.
    if (!IsValidLayer(desc.layer)) {
        Log::Error("Physics: collider layer " + std::to_string(desc.layer) + " is not 0 to 31; using 0");
        collider->desc.layer = 0;
    }
    // A shape that cannot be built ends the call before an id is used up or anything is
    // registered.
    if (!BuildShape(desc.shape, body && body->IsMoving(), collider->shape, collider->mesh)) {
        return ColliderId{};
    }
    // Lets ChildPairAllowed get from a child shape back to its collider.
    collider->shape->setUserPointer(collider.get());
    collider->id = ColliderId{m_impl->nextColliderId++};
    ColliderRecord& record = *collider;
    m_impl->colliders.emplace(record.id.value, std::move(collider));
    if (body) {
        // Must come before RefreshCollider, because RebuildBody gathers the solids from this list.
        body->colliders.push_back(&record);
    }
    m_impl->RefreshCollider(record);
    return record.id;
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
    ColliderRecord* collider = m_impl->FindCollider(id, "DestroyCollider");
    if (!collider) {
        return;
    }
    // Pairs are ended while the collider record still exists; it is erased at the end.
    m_impl->tracker.EndPairsOf(id);
    m_impl->RemoveStandalone(*collider);
    if (BodyRecord* body = collider->body) {
        std::erase(body->colliders, collider);
        m_impl->RebuildBody(*body);  // drops the shape from the rigid body before it is freed
    }
    m_impl->colliders.erase(id.value);
}

bool PhysicsWorld::IsValid(ColliderId collider) const { return m_impl->colliders.count(collider.value) != 0; }

BodyId PhysicsWorld::GetBody(ColliderId id) const {
    const ColliderRecord* collider = m_impl->FindCollider(id, "GetBody");
    return collider && collider->body ? collider->body->id : BodyId{};
}

std::uint64_t PhysicsWorld::GetUserData(ColliderId id) const {
    return ReadColliderDesc(*m_impl, id, &ColliderDesc::userData, "GetUserData");
}

void PhysicsWorld::SetEnabled(ColliderId id, bool enabled) {
    ColliderRecord* collider = m_impl->FindCollider(id, "SetEnabled");
    if (!collider || collider->desc.enabled == enabled) {
        return;
    }
    collider->desc.enabled = enabled;
    // Its tracked pairs are ended here, as in DestroyCollider, since the collider is about to
    // leave the world.
    if (!enabled) {
        m_impl->tracker.EndPairsOf(id);
    }
    m_impl->RefreshCollider(*collider);
}

bool PhysicsWorld::IsEnabled(ColliderId id) const {
    return ReadColliderDesc(*m_impl, id, &ColliderDesc::enabled, "IsEnabled");
}

void PhysicsWorld::SetTrigger(ColliderId id, bool trigger) {
    ColliderRecord* collider = m_impl->FindCollider(id, "SetTrigger");
    if (!collider || collider->desc.isTrigger == trigger) {
        return;
    }
    collider->desc.isTrigger = trigger;
    // Moves the collider between its body's solids and an object of its own, depending on the new
    // value.
    m_impl->RefreshCollider(*collider);
}

bool PhysicsWorld::IsTrigger(ColliderId id) const {
    return ReadColliderDesc(*m_impl, id, &ColliderDesc::isTrigger, "IsTrigger");
}

void PhysicsWorld::SetTriggerListened(ColliderId id, bool listened) {
    ColliderRecord* collider = m_impl->FindCollider(id, "SetTriggerListened");
    if (!collider || collider->desc.triggerListened == listened) {
        return;
    }
    collider->desc.triggerListened = listened;
    // Lighter than RefreshCollider: the flag affects only which pairs form, so the body is neither
    // rebuilt nor woken.
    m_impl->RefilterPairs(*collider);
}

bool PhysicsWorld::IsTriggerListened(ColliderId id) const {
    return ReadColliderDesc(*m_impl, id, &ColliderDesc::triggerListened, "IsTriggerListened");
}

void PhysicsWorld::SetLayer(ColliderId id, int layer) {
    ColliderRecord* collider = m_impl->FindCollider(id, "SetLayer");
    if (!collider || collider->desc.layer == layer) {
        return;
    }
    // An invalid layer keeps the old one, whereas CreateCollider falls back to 0.
    if (!IsValidLayer(layer)) {
        Log::Error("Physics: SetLayer(" + std::to_string(layer) + ") ignored: layers are 0 to 31");
        return;
    }
    collider->desc.layer = layer;
    // The body's layer unions and the existing pairs both depend on the layer.
    m_impl->RefreshCollider(*collider);
}

int PhysicsWorld::GetLayer(ColliderId id) const {
    return ReadColliderDesc(*m_impl, id, &ColliderDesc::layer, "GetLayer");
}

void PhysicsWorld::SetCenter(ColliderId id, const Pose& center) {
    ColliderRecord* collider = m_impl->FindCollider(id, "SetCenter");
    if (!collider) {
        return;
    }
    // Compared before the new centre is stored in the next line.
    const bool moved = center.position != collider->desc.center.position;
    collider->desc.center = Pose{center.position, glm::normalize(center.rotation)};
    if (m_impl->IsRigidSolid(*collider)) {
        BodyRecord& body = *collider->body;
        // A sphere turned about its centre changes neither the body's shape nor its mass.
        if (!moved && std::holds_alternative<SphereShape>(collider->desc.shape)) {
            return;
        }
        if (m_impl->MovesAsItsOnlySolid(body, *collider)) {
            // The pose is read with the old centre of mass and written with the new one, so the
            // body stays put while its solid moves. The interpolation transform keeps the old
            // start, so Bullet sees a movement and the solid pushes.
            const Pose pose = m_impl->BodyPose(body);
            body.centerOfMass = collider->desc.center.position;
            m_impl->WriteBodyPose(body, pose);
        } else {
            // Passing true leaves out KeepKinematicStart, so here too the new place counts as a
            // movement.
            m_impl->RebuildBody(body, true);
        }
    } else {
        // Triggers and static colliders are objects of their own, so only that object has to move.
        // A collider that has no object yet just keeps the new centre for later.
        m_impl->SyncStandalone(*collider);
    }
}

void PhysicsWorld::SetMaterial(ColliderId id, const std::optional<PhysicMaterial>& material) {
    ColliderRecord* collider = m_impl->FindCollider(id, "SetMaterial");
    if (!collider) {
        return;
    }
    collider->desc.material = Clamped(material, std::to_string(id.value));
    // A body at rest may have to start sliding or moving under the new material, which it cannot
    // do while asleep.
    m_impl->WakeTouching(*collider);
}

PhysicMaterial PhysicsWorld::GetMaterial(ColliderId id) const {
    const ColliderRecord* collider = m_impl->FindCollider(id, "GetMaterial");
    // Goes through MaterialOf because the stored material is optional and may be empty.
    return collider ? MaterialOf(*collider) : PhysicMaterial{};
}

Pose PhysicsWorld::GetCenter(ColliderId id) const {
    return ReadColliderDesc(*m_impl, id, &ColliderDesc::center, "GetCenter");
}

void PhysicsWorld::SetShape(ColliderId id, const ColliderShape& shape) {
    ColliderRecord* collider = m_impl->FindCollider(id, "SetShape");
    if (!collider) {
        return;
    }
    std::unique_ptr<btCollisionShape> built;
    std::unique_ptr<btTriangleMesh> mesh;
    // The new shape is built first, so a failure leaves the collider as it was.
    if (!BuildShape(shape, collider->body && collider->body->IsMoving(), built, mesh)) {
        return;
    }
    built->setUserPointer(collider);
    // The old shape must stay alive until nothing in the world refers to it.
    m_impl->RemoveStandalone(*collider);
    // Both old objects are held by these locals until the function returns, by which time
    // RefreshCollider has given the body and the collider's object the new shape.
    std::unique_ptr<btCollisionShape> oldShape = std::move(collider->shape);
    std::unique_ptr<btTriangleMesh> oldMesh = std::move(collider->mesh);
    collider->shape = std::move(built);
    collider->mesh = std::move(mesh);
    collider->desc.shape = shape;
    m_impl->RefreshCollider(*collider);
}

Pose PhysicsWorld::GetWorldPose(ColliderId id) const {
    const ColliderRecord* collider = m_impl->FindCollider(id, "GetWorldPose");
    return collider ? m_impl->ColliderWorldPose(*collider) : Pose{};
}

Aabb PhysicsWorld::GetBounds(ColliderId id) const {
    const ColliderRecord* collider = m_impl->FindCollider(id, "GetBounds");
    if (!collider) {
        return Aabb{};
    }
    btVector3 min, max;
    // Worked out from the present pose and not taken from the broadphase, so it also holds for a
    // disabled collider.
    collider->shape->getAabb(ToBt(m_impl->ColliderWorldPose(*collider)), min, max);
    return Aabb{FromBt(min), FromBt(max)};
}

}  // namespace engine
