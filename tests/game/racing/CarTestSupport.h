/*
 * Builds the world the car tests run in and hands them a complete, initialized car that waits for
 * its start call. The fixture ties the static input state to the world's frames, then offers a
 * road and a car assembled from a root with the body and a child with the Car and its wheels.
 * Tests first place the road, then make the car, then call OnGameStart to drive it. Static
 * accessors at the end reach the rigidbody and the yaw for checks.
 */
#pragma once
// A racing test world: the level-object fixture plus builders for the player's car (a box body
// on four sphere wheels) and a long flat road.
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/racing/Car.h"
#include "game/racing/CarWheel.h"
#include "game/racing/PlayerCar.h"
#include "tests/game/level/LevelObjectTestSupport.h"

namespace tromble::testing {

class CarTest : public LevelObjectTest {
protected:
    void SetUp() override {
        LevelObjectTest::SetUp();
        // Input is static and outlives the fixture, so it is cleared here and again in TearDown;
        // otherwise a key held in one test would still steer in the next.
        engine::Input::Reset();
        // Each frame starts a new input frame, so a key fed between frames is seen as held.
        world.inputHook = [this] { engine::Input::BeginFrame(world.Time().unscaledTime, m_inputFrame++); };
    }
    void TearDown() override {
        engine::Input::Reset();
        LevelObjectTest::TearDown();
    }

    /// A static road 40 wide and 600 long along z, its top at y = 0.
    engine::GameObject* Road() {
        // The box is 1 thick and centred at y = -0.5, which puts its top at 0; along z it reaches
        // from -50 to 550, so a car starting at 0 has road behind it too.
        engine::GameObject* road = Object("Road", engine::Vec3(0.0f, -0.5f, 250.0f));
        road->AddComponent<engine::BoxCollider>()->SetSize(engine::Vec3(40.0f, 1.0f, 600.0f));
        return road;
    }

    /// The player's car at `position` heading along +z, initialized (not yet driving).
    PlayerCar* MakeCar(const engine::Vec3& position, const engine::Quat& rotation = engine::IdentityQuat()) {
        // The root is created inactive and activated only after the body, the shell, the wheels
        // and PlayerCar are all in place, so no part wakes up in a half-built car.
        engine::GameObject* root = world.CreateGameObject("PlayerCar", false);
        root->SetTag("Player");
        root->transform().SetPositionAndRotation(position, rotation);
        auto* body = root->AddComponent<engine::Rigidbody>();
        body->SetMass(20.0f);
        auto* shell = root->AddComponent<engine::BoxCollider>();
        shell->SetSize(engine::Vec3(1.8f, 0.6f, 3.0f));
        // The shell spans y = 0.5 to 1.1, while the wheels, centred at 0.4 with radius 0.4, reach
        // down to 0. The wheels therefore meet the road first and the shell stays clear of it.
        shell->SetCenter(engine::Vec3(0.0f, 0.8f, 0.0f));
        engine::GameObject* carObject = world.CreateGameObject("Car");
        carObject->transform().SetParent(&root->transform(), false);
        Car* car = carObject->AddComponent<Car>();
        car->Acceleration = 40.0f;
        car->MaxSpeed = 30.0f;
        car->TurnAcc = 0.06f;
        car->TurnMaxSpeed = 3.0f;
        car->DownForce = 2000.0f;
        car->Nozzle = &Child(*carObject, "Nozzle", engine::Vec3(0.0f, 0.4f, 0.0f))->transform();
        car->DownForceNode = &Child(*carObject, "DownForce", engine::Vec3(0.0f, 0.4f, 0.0f))->transform();
        for (float x : {-0.9f, 0.9f})
            for (float z : {-1.1f, 1.1f}) AddWheel(*carObject, engine::Vec3(x, 0.4f, z), z > 0.0f);
        auto* player = root->AddComponent<PlayerCar>();
        root->SetActive(true);
        player->Initialize();
        return player;
    }

    // `local` is in the parent's space: it is set after parenting, so the child follows the
    // parent's position and rotation.
    engine::GameObject* Child(engine::GameObject& parent, const std::string& name, const engine::Vec3& local) {
        engine::GameObject* child = world.CreateGameObject(name);
        child->transform().SetParent(&parent.transform(), false);
        child->transform().SetLocalPosition(local);
        return child;
    }

    void AddWheel(engine::GameObject& car, const engine::Vec3& local, bool front) {
        engine::GameObject* wheel = Child(car, front ? "FrontWheel" : "RearWheel", local);
        auto* collider = wheel->AddComponent<engine::SphereCollider>();
        collider->SetRadius(0.4f);
        engine::PhysicMaterial slick;
        slick.dynamicFriction = 0.0f;
        slick.staticFriction = 0.0f;
        // Minimum makes the wheel's zero win over the friction of whatever it touches, so the
        // road's material cannot brake the car.
        slick.frictionCombine = engine::PhysicMaterialCombine::Minimum;
        collider->SetMaterial(slick);
        auto* carWheel = wheel->AddComponent<CarWheel>();
        carWheel->m_position = front ? CarWheel::Position::Front : CarWheel::Position::Rear;
        carWheel->m_rotateParent = &wheel->transform();
    }

    // Must keep rising, as it numbers the input frames; the hook passes the old value, so the
    // first frame is 0.
    std::int64_t m_inputFrame = 0;

    static engine::Rigidbody& Body(PlayerCar& car) { return *car.m_rb; }
    static float Heading(PlayerCar& car) { return car.transform().eulerAngles().y; }
};

}  // namespace tromble::testing
