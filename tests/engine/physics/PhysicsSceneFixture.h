/*
 * Tests build a scene with the object helpers, attach a log to the objects they care about, run
 * frames and then ask the journal what arrived. All logs of one test write to the same journal, so
 * it keeps the order of messages across receivers. The messages are copies of what the callbacks
 * were given, which lets a test look at them after the callback has returned.
 */
#pragma once
// Scene-level fixture: a World stepped at 60 frames per second, builders for objects with
// physics components, and a component that records every contact message it receives.
#include "PhysicsFixture.h"

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace physicstest {

using namespace engine;

/// One message as a component received it.
struct Message {
    ContactEventType type;
    std::string receiver;  // object of the receiving component
    std::string other;     // object of the other collider
    // Tests compare this through Get() with the collider they expect.
    Ref<Collider> otherCollider;
    // Null when the other collider belongs to no body, as with static ground.
    Rigidbody* otherBody = nullptr;
    GameObject* otherObject = nullptr;
    // This and the two vectors below are filled for collisions; trigger messages leave them at
    // zero.
    Vec3 relativeVelocity{0.0f};
    Vec3 normal{0.0f};
    Vec3 point{0.0f};
};

/// Appends every contact and trigger message to a shared journal.
struct ContactLog : Component {
    // The journal is borrowed, not owned, and both recording methods write through it, so it must
    // be set before the first message arrives. SceneTest::Log passes the fixture's own.
    explicit ContactLog(std::vector<Message>* journal = nullptr) : journal(journal) {}
    std::vector<Message>* journal;

    // Takes normal and point from the first contact, so every collision message, exits included,
    // must carry at least one.
    void Collide(ContactEventType type, const Collision& collision) {
        Message message{type,
                        name(),
                        collision.gameObject->name(),
                        Ref<Collider>(collision.collider),
                        collision.rigidbody,
                        collision.gameObject,
                        collision.relativeVelocity,
                        collision.contacts.at(0).normal,
                        collision.contacts.at(0).point};
        journal->push_back(message);
    }
    // The initialiser stops after the object, so velocity, normal and point keep their zero
    // defaults.
    void Trigger(ContactEventType type, Collider& other) {
        journal->push_back(
            Message{type, name(), other.name(), Ref<Collider>(&other), other.attachedRigidbody(), &other.gameObject()});
    }
    void OnCollisionEnter(const Collision& c) override { Collide(ContactEventType::CollisionEnter, c); }
    void OnCollisionStay(const Collision& c) override { Collide(ContactEventType::CollisionStay, c); }
    void OnCollisionExit(const Collision& c) override { Collide(ContactEventType::CollisionExit, c); }
    void OnTriggerEnter(Collider& other) override { Trigger(ContactEventType::TriggerEnter, other); }
    void OnTriggerStay(Collider& other) override { Trigger(ContactEventType::TriggerStay, other); }
    void OnTriggerExit(Collider& other) override { Trigger(ContactEventType::TriggerExit, other); }
    bool WantsUpdates() const override { return false; }
};

// Shorter than the 0.02 s physics step, so a frame may run no step at all: 6 frames make 0.1 s and
// hold 5 steps. Tests count in frames and must allow for this.
inline constexpr float kFrame = 1.0f / 60.0f;

class SceneTest : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    // The position is set after parenting, so it is a world position even for a child: a child put
    // at (-1, 3, 0) under a parent at (0, 3, 0) gets the local position (-1, 0, 0).
    GameObject* Object(const std::string& name, const Vec3& position, GameObject* parent = nullptr) {
        GameObject* object = world.CreateGameObject(name);
        if (parent) object->transform().SetParent(&parent->transform(), false);
        object->transform().SetPosition(position);
        return object;
    }
    // Attach the log before the contact begins, or its enter message is not recorded.
    ContactLog* Log(GameObject* object) { return object->AddComponent<ContactLog>(&journal); }
    /// A static 40 x 1 x 40 box whose top is at y = 0.
    GameObject* Ground() {
        // Without a Rigidbody the box is static.
        GameObject* ground = Object("Ground", Vec3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider>()->SetSize(Vec3(40, 1, 40));
        return ground;
    }
    // Returns the object; tests fetch the Rigidbody to change gravity, velocity or interpolation
    // before running frames.
    GameObject* Ball(const std::string& name, const Vec3& position, float radius = 0.5f) {
        GameObject* ball = Object(name, position);
        ball->AddComponent<SphereCollider>()->SetRadius(radius);
        ball->AddComponent<Rigidbody>();
        return ball;
    }
    // Direction matters here: "Ball" hearing of "Ground" and "Ground" hearing of "Ball" are
    // separate messages. Matching is by name, so objects in one test need distinct names.
    int Count(ContactEventType type, const std::string& receiver, const std::string& other) const {
        return static_cast<int>(std::count_if(journal.begin(), journal.end(), [&](const Message& m) {
            return m.type == type && m.receiver == receiver && m.other == other;
        }));
    }
    int CountFor(const std::string& receiver) const {
        return static_cast<int>(
            std::count_if(journal.begin(), journal.end(), [&](const Message& m) { return m.receiver == receiver; }));
    }
    // The pointer goes into the journal's vector, so read it before running more frames: a new
    // message can move the elements.
    const Message* Find(ContactEventType type, const std::string& receiver, const std::string& other) const {
        for (const Message& message : journal)
            if (message.type == type && message.receiver == receiver && message.other == other) return &message;
        return nullptr;
    }
    // Gives access to backend state by id, for checks that the components' own getters would not
    // prove.
    PhysicsWorld& Backend() { return world.GetSystem<PhysicsSystem>().world(); }

    World world;
    std::vector<Message> journal;
};

}  // namespace physicstest
