// Materials on Bullet contacts.
//
// Bullet keeps one friction and one restitution per collision object and combines two objects'
// values by multiplying them. Ours belong to colliders, several colliders may share one rigid
// body (a compound), and the combine rule is chosen by the materials (PhysicMaterial.h). So
// every object we make asks for Bullet's contact-added callback (CF_CUSTOM_MATERIAL_CALLBACK).
// The narrow phase calls it each time it adds or refreshes a contact point, before the solver
// runs: it finds the collider on each side (a compound child by its shape), picks static or
// dynamic friction from the sliding speed at the point, and writes the combined friction and
// restitution into the point. A material change needs no rebuild: the next step's points carry
// it. Rolling and spinning friction stay 0: balls roll until drag slows them.
#include "engine/physics/PhysicsWorldImpl.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

namespace engine {

namespace {

btVector3 VelocityAt(const btCollisionObject* object, const btVector3& point) {
    const btRigidBody* rigid = btRigidBody::upcast(object);
    return rigid ? rigid->getVelocityInLocalPoint(point - rigid->getCenterOfMassPosition()) : btVector3(0, 0, 0);
}

// Speed at which the two surfaces slide past each other at the contact point.
float SlideSpeed(const btManifoldPoint& point, const btCollisionObject* first, const btCollisionObject* second) {
    const btVector3 relative = VelocityAt(first, point.getPositionWorldOnA()) -
                               VelocityAt(second, point.getPositionWorldOnB());
    const btVector3& normal = point.m_normalWorldOnB;
    return static_cast<float>((relative - normal * relative.dot(normal)).length());
}

bool ApplyMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstIndex,
                    const btCollisionObjectWrapper* second, int, int secondIndex) {
    const ColliderRecord* a = ResolveCollider(first->getCollisionObject(), first->getCollisionShape(), firstIndex);
    const ColliderRecord* b = ResolveCollider(second->getCollisionObject(), second->getCollisionShape(), secondIndex);
    if (!a || !b) {
        return false;  // not ours (no such contacts are made today): Bullet's values stay
    }
    const PhysicMaterial& materialA = MaterialOf(*a);
    const PhysicMaterial& materialB = MaterialOf(*b);
    const float slide = SlideSpeed(point, first->getCollisionObject(), second->getCollisionObject());
    point.m_combinedFriction = CombinedFriction(materialA, materialB, slide);
    point.m_combinedRestitution = CombinedBounciness(materialA, materialB);
    point.m_combinedRollingFriction = 0;
    point.m_combinedSpinningFriction = 0;
    return true;
}

}  // namespace

const PhysicMaterial& MaterialOf(const ColliderRecord& collider) {
    return collider.desc.material ? *collider.desc.material : collider.settings->defaultMaterial;
}

void UseMaterialCallback(btCollisionObject& object) {
    object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

void InstallMaterialCallback() { gContactAddedCallback = ApplyMaterials; }

}  // namespace engine
