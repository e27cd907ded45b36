#pragma once
// A world fixture with an event recorder, and small builders for bodies and colliders.
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace engine {

inline std::ostream& operator<<(std::ostream& out, ColliderId id) { return out << "collider " << id.value; }
inline std::ostream& operator<<(std::ostream& out, ContactEventType type) { return out << ContactEventTypeName(type); }

/// Listener that keeps every event and answers questions about them (pairs in either order).
class EventRecorder : public ContactListener {
public:
    void OnContactEvent(const ContactEvent& event) override { m_events.push_back(event); }

    int Count(ContactEventType type, ColliderId a, ColliderId b) const {
        return static_cast<int>(std::count_if(m_events.begin(), m_events.end(), [&](const ContactEvent& event) {
            return event.type == type && event.Involves(a) && event.Involves(b);
        }));
    }
    bool Contains(ContactEventType type, ColliderId a, ColliderId b) const { return Count(type, a, b) > 0; }
    /// First recorded event of this type for the pair, or null.
    const ContactEvent* Find(ContactEventType type, ColliderId a, ColliderId b) const {
        for (const ContactEvent& event : m_events) {
            if (event.type == type && event.Involves(a) && event.Involves(b)) {
                return &event;
            }
        }
        return nullptr;
    }
    /// Events that involve `a` (any type).
    int CountInvolving(ColliderId a) const {
        return static_cast<int>(std::count_if(m_events.begin(), m_events.end(),
                                              [&](const ContactEvent& event) { return event.Involves(a); }));
    }
    const std::vector<ContactEvent>& Events() const { return m_events; }
    void Clear() { m_events.clear(); }

private:
    std::vector<ContactEvent> m_events;
};

inline constexpr float kStep = 0.02f;

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { world.SetListener(&recorder); }

    BodyId Body(BodyMotion motion, const Vec3& position, float mass = 1.0f) {
        BodyDesc desc;
        desc.motion = motion;
        desc.pose.position = position;
        desc.mass = mass;
        return world.CreateBody(desc);
    }
    ColliderId Add(BodyId body, const ColliderShape& shape, bool trigger = false, const Vec3& centre = Vec3(0.0f),
                   int layer = 0) {
        ColliderDesc desc;
        desc.shape = shape;
        desc.center.position = centre;
        desc.isTrigger = trigger;
        desc.layer = layer;
        return world.CreateCollider(body, desc);
    }
    /// A static box without a body, centred at `centre`.
    ColliderId StaticBox(const Vec3& centre, const Vec3& size, bool trigger = false, int layer = 0) {
        return Add(BodyId{}, BoxShape{size}, trigger, centre, layer);
    }
    /// A 40 x 1 x 40 ground box whose top is at y = 0.
    ColliderId Ground(int layer = 0) { return StaticBox(Vec3(0, -0.5f, 0), Vec3(40, 1, 40), false, layer); }
    /// A dynamic ball of radius `radius`, its collider id in `collider` when asked.
    BodyId Ball(const Vec3& position, float radius = 0.5f, ColliderId* collider = nullptr, float mass = 1.0f) {
        const BodyId body = Body(BodyMotion::Dynamic, position, mass);
        const ColliderId id = Add(body, SphereShape{radius});
        if (collider) {
            *collider = id;
        }
        return body;
    }
    void Steps(int count, float dt = kStep) {
        for (int i = 0; i < count; ++i) {
            world.Step(dt);
        }
    }

    PhysicsWorld world;
    EventRecorder recorder;
};

inline void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

}  // namespace engine
