// PhysicsWorld::Step: per-step body rules (drag, angular speed limit), the Bullet step, and the
// contacts it leaves behind turned into events by the ContactTracker.
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <cmath>

namespace engine {

namespace {

// Solid contacts count while the surfaces are within this distance: resting bodies hover around
// zero, and must not flicker between exit and enter. Trigger contacts need a real overlap.
constexpr btScalar kSolidContactDistance = 0.02f;

// Bullet damps by v *= (1 - d)^dt; our drag rule is v *= 1 / (1 + drag * dt).
btScalar BulletDamping(float drag, float dt) {
    return drag > 0.0f ? btScalar(1.0 - std::pow(1.0 + double(drag) * dt, -1.0 / dt)) : btScalar(0);
}

void ClampAngularSpeed(BodyRecord& body) {
    const btVector3 angular = body.rigid->getAngularVelocity();
    const btScalar speed = angular.length();
    if (speed > body.desc.maxAngularSpeed) {
        body.rigid->setAngularVelocity(angular * (body.desc.maxAngularSpeed / speed));
    }
}

// Asleep or static: the object did not move in this step.
bool AtRest(const btCollisionObject* object) {
    return object->isStaticObject() || object->getActivationState() == ISLAND_SLEEPING;
}

btVector3 PreStepVelocityAt(const BodyRecord* body, const btVector3& point) {
    if (!body || !body->rigid) {
        return btVector3(0, 0, 0);
    }
    const btVector3 arm = point - body->rigid->getWorldTransform().getOrigin();
    return ToBt(body->preStepVelocity) + ToBt(body->preStepAngularVelocity).cross(arm);
}

}  // namespace

void PhysicsWorld::Impl::SnapshotVelocities() {
    for (auto& [id, body] : bodies) {
        if (body->rigid) {
            body->preStepVelocity = FromBt(body->rigid->getLinearVelocity());
            body->preStepAngularVelocity = FromBt(body->rigid->getAngularVelocity());
            body->asleepAtStepStart = body->rigid->getActivationState() == ISLAND_SLEEPING;
        }
    }
}

void PhysicsWorld::Impl::PrepareStep(float dt) {
    for (auto& [id, body] : bodies) {
        if (body->rigid && body->IsDynamic()) {
            if (body->dampedStep != dt || body->dampedDrag != body->desc.drag ||
                body->dampedAngularDrag != body->desc.angularDrag) {
                body->rigid->setDamping(BulletDamping(body->desc.drag, dt), BulletDamping(body->desc.angularDrag, dt));
                body->dampedStep = dt;
                body->dampedDrag = body->desc.drag;
                body->dampedAngularDrag = body->desc.angularDrag;
            }
            ClampAngularSpeed(*body);
        }
    }
}

void PhysicsWorld::Impl::FinishStep() {
    for (auto& [id, body] : bodies) {
        // Asleep through the whole step: Bullet did not move it, so its pose and its colliders stand.
        if (body->rigid && body->asleepAtStepStart && body->rigid->getActivationState() == ISLAND_SLEEPING) {
            body->previousPose = body->stepPose;
            continue;
        }
        if (body->rigid && body->IsDynamic()) {
            ClampAngularSpeed(*body);
        }
        body->previousPose = body->stepPose;
        body->stepPose = BodyPose(*body);
        if (body->rigid) {
            SyncStandalones(*body);
        }
    }
}

Vec3 PhysicsWorld::Impl::RelativeVelocity(const ColliderRecord& a, const ColliderRecord& b,
                                          const btVector3& point) const {
    return FromBt(PreStepVelocityAt(a.body, point) - PreStepVelocityAt(b.body, point));
}

void PhysicsWorld::Impl::CollectContacts() {
    const int manifoldCount = dispatcher->getNumManifolds();
    for (int i = 0; i < manifoldCount; ++i) {
        const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            const ColliderRecord* first = ResolveCollider(manifold->getBody0(), nullptr, point.m_index0);
            const ColliderRecord* second = ResolveCollider(manifold->getBody1(), nullptr, point.m_index1);
            if (!first || !second) {
                continue;
            }
            const bool trigger = first->desc.isTrigger || second->desc.isTrigger;
            if (point.getDistance() > (trigger ? btScalar(0) : kSolidContactDistance)) {
                continue;
            }
            // Bullet's normal points from body 1 towards body 0.
            Vec3 normalOnFirst = FromBt(point.m_normalWorldOnB);
            if (second->id < first->id) {
                std::swap(first, second);
                normalOnFirst = -normalOnFirst;
            }
            const btVector3 where = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * btScalar(0.5);
            const bool resting = AtRest(manifold->getBody0()) && AtRest(manifold->getBody1());
            observed.push_back(ObservedContact{first->id, second->id, trigger, resting, first->desc.userData,
                                               second->desc.userData, FromBt(where), normalOnFirst,
                                               RelativeVelocity(*first, *second, where)});
            break;  // a manifold holds one collider pair (compound children get their own)
        }
    }
}

void PhysicsWorld::Step(float dt) {
    if (m_impl->stepping) {
        Log::Error("Physics: Step called while a step is reporting its events; ignored");
        return;
    }
    if (!(dt > 1e-6f) || !std::isfinite(dt)) {
        Log::Error("Physics: Step(" + std::to_string(dt) + ") ignored: the step must be a positive time");
        return;
    }
    m_impl->stepping = true;
    m_impl->PrepareStep(dt);
    m_impl->world->stepSimulation(dt, 0, dt);
    m_impl->FinishStep();
    m_impl->events.clear();
    m_impl->CollectContacts();
    m_impl->tracker.Update(m_impl->observed, m_impl->events);
    ++m_impl->stepCount;
    if (m_impl->listener) {
        for (std::size_t i = 0; i < m_impl->events.size(); ++i) {
            m_impl->listener->OnContactEvent(m_impl->events[i]);
        }
    }
    m_impl->stepping = false;
}

const std::vector<ContactEvent>& PhysicsWorld::Events() const { return m_impl->events; }

void PhysicsWorld::SetListener(ContactListener* listener) { m_impl->listener = listener; }

std::uint64_t PhysicsWorld::StepCount() const { return m_impl->stepCount; }

}  // namespace engine
