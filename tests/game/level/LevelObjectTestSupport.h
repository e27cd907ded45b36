#pragma once
// A world with a fresh in-memory store per test, plus builders for the pieces level objects
// talk to: the game manager in a chosen state, a walking figure made of one collider, a mission
// manager for a level of chosen missions, and props with physics.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Prefab.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavWalkable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerCharacter.h"
#include "game/progress/LevelDefinition.h"
#include "game/progress/MissionManager.h"

namespace tromble::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

class LevelObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetStore(std::make_unique<engine::KeyValueStore>());
        engine::ProjectSettings::Load();  // the layer names and physics settings of the game
        engine::Random::Seed(7);
        GameManager::CurrentLevel = nullptr;
        GameManager::Paused = false;
    }
    void TearDown() override { GameManager::CurrentLevel = nullptr; }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    /// Steps frames until `seconds` of (unit-scaled) time have passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    engine::GameObject* Object(const std::string& name, const engine::Vec3& position = engine::Vec3(0.0f)) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform().SetPosition(position);
        return object;
    }

    /// A flat walkable square of side `size` round the origin, for what walks the navigation mesh.
    void MakeNavFloor(float size) {
        auto* walkable = Object("NavFloor")->AddComponent<engine::NavWalkable>();
        walkable->shape = engine::NavShape::Plane;
        walkable->size = engine::Vec3(size, 0.0f, size);
    }

    /// The level's game manager, started (one frame stepped) and then put in `state`.
    GameManager* MakeGameManager(GameState state) {
        engine::GameObject* object = world.CreateGameObject("GameManager", false);
        auto* manager = object->AddComponent<GameManager>();
        object->SetActive(true);
        Frames(1);
        manager->SetGameState(state);
        return manager;
    }

    /// A walking figure reduced to a kinematic body with one sphere collider tagged "Player" (no
    /// model and no legs unless a test adds them).
    PlayerCharacter* MakePlayer(const engine::Vec3& position, float radius = 0.5f) {
        engine::GameObject* object = world.CreateGameObject("Player", false);
        object->SetTag("Player");
        object->transform().SetPosition(position);
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        object->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        auto* player = object->AddComponent<PlayerCharacter>();
        player->m_rb = engine::Ref<engine::Rigidbody>(body);
        object->SetActive(true);
        return player;
    }

    /// A mission manager for `level` (made the current level), with a star template.
    MissionManager* MakeMissionManager(const LevelDefinition& level) {
        GameManager::CurrentLevel = &level;
        engine::GameObject* object = world.CreateGameObject("MissionManager", false);
        auto* manager = object->AddComponent<MissionManager>();
        manager->m_dontDestroyOnLoad = false;
        manager->m_missionStarPrefab.prefab =
            MakePrefab("templates/MissionStar",
                       engine::Json::parse(R"({"name": "MissionStar", "components": [{"type": "MissionStar"}]})"));
        object->SetActive(true);
        return manager;
    }

    /// The manager's pair of the first mission of `type`, or null.
    static const MissionManager::MissionPair* PairOf(const MissionManager& manager, MissionType type) {
        for (const MissionManager::MissionPair& pair : manager.CurrentMissions)
            if (pair.CurrentMission.Type == type) return &pair;
        return nullptr;
    }
    /// Progress counted for the first mission of `type`; -1 when the level has none.
    static int Progress(const MissionManager& manager, MissionType type) {
        const MissionManager::MissionPair* pair = PairOf(manager, type);
        return pair ? pair->CurrentMission.Count : -1;
    }

    static LevelDefinition MakeLevel(std::vector<MissionDefinition> missions) {
        return LevelDefinition(1, nullptr, "TestLevel", std::move(missions), LeaderboardID::ID::None);
    }

    static std::shared_ptr<engine::Prefab> MakePrefab(const std::string& path, engine::Json root) {
        auto prefab = std::make_shared<engine::Prefab>();
        prefab->path = path;
        prefab->root = std::move(root);
        return prefab;
    }

    /// A static 40 x 1 x 40 floor whose top is at y = 0.
    engine::GameObject* Floor() {
        engine::GameObject* floor = Object("Floor", engine::Vec3(0.0f, -0.5f, 0.0f));
        floor->SetTag("Ground");
        floor->AddComponent<engine::BoxCollider>()->SetSize(engine::Vec3(40.0f, 1.0f, 40.0f));
        return floor;
    }

    /// A trigger box of `size` at `position`, made inactive so components can be added first.
    engine::GameObject* TriggerVolume(const std::string& name, const engine::Vec3& position,
                                      const engine::Vec3& size = engine::Vec3(2.0f)) {
        engine::GameObject* volume = world.CreateGameObject(name, false);
        volume->transform().SetPosition(position);
        auto* box = volume->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return volume;
    }

    /// What a component receives when `other` hits it at `relativeVelocity`.
    static engine::Collision HitBy(engine::Collider& other, const engine::Vec3& relativeVelocity = engine::Vec3(0.0f)) {
        engine::Collision collision;
        collision.collider = &other;
        collision.gameObject = &other.gameObject();
        collision.transform = &other.transform();
        collision.relativeVelocity = relativeVelocity;
        return collision;
    }

    engine::World world;
};

}  // namespace tromble::testing
