#pragma once
// A small walking level built in code: ground boxes tagged "Ground" on the "Ground" layer, a
// game manager, the one-finger input, and a player object whose model comes from a template
// made here (two feet half a unit apart, a body capsule, a flung-off hat, a shadow).
#include <memory>
#include <string>

#include "engine/content/Prefab.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameManager.h"
#include "game/core/LevelData.h"
#include "game/player/CharacterAnimController.h"
#include "game/player/CharacterAudioController.h"
#include "game/player/LegPivotPoint.h"
#include "game/player/PlayerCharacter.h"
#include "game/progress/CharacterLibrary.h"
#include "tests/game/player/InputTestSupport.h"

namespace tromble::testing {

inline constexpr int kGroundLayer = 8;

/// The test model: feet at x = -0.25 (left) and +0.25 (right) on the model's floor.
inline engine::Json TestModelJson() {
    return engine::Json::parse(R"({
      "name": "TestModel",
      "components": [
        {"type": "Character", "m_name": "Tester", "m_stepTilt": 7, "m_shadowProjectors": ["@shadow"]},
        {"type": "CharacterAnimController", "m_characterAnimParent": "@body", "m_hopAnimParent": "@hop",
         "m_objectsToShowOnDeath": ["@ghost"], "m_objectsToHideOnDeath": ["@smile"], "m_physicObjects": ["@hat"],
         "Animations": {"Idle": "clips/characters/Idle", "WalkLeft": "clips/characters/WalkLeft",
                        "WalkRight": "clips/characters/WalkRight", "HopStill": "clips/characters/HopStill",
                        "HopWalk": "clips/characters/HopWalk"}}
      ],
      "children": [
        {"id": "hop", "name": "Hop", "components": [{"type": "Animation", "playAutomatically": false,
           "clips": ["clips/characters/HopStill", "clips/characters/HopWalk"]}],
         "children": [
          {"id": "body", "name": "Body", "components": [{"type": "Animation", "playAutomatically": false,
             "clips": ["clips/characters/Idle", "clips/characters/WalkLeft", "clips/characters/WalkRight"]}],
           "children": [
            {"name": "Torso", "position": [0, 0.9, 0], "components": [
              {"type": "MeshRenderer", "mesh": "Capsule", "material": {"color": [0.2, 0.6, 1, 1]}},
              {"type": "CapsuleCollider", "radius": 0.3, "height": 1.2}]},
            {"name": "LegL", "position": [-0.25, 0.5, 0], "children": [
              {"name": "FootL", "position": [0, -0.5, 0], "components": [{"type": "LegPivotPoint", "LegSide": "Left"}]}]},
            {"name": "LegR", "position": [0.25, 0.5, 0], "children": [
              {"name": "FootR", "position": [0, -0.5, 0], "components": [{"type": "LegPivotPoint", "LegSide": "Right"}]}]},
            {"name": "ArmL", "position": [-0.4, 1.2, 0]},
            {"name": "ArmR", "position": [0.4, 1.2, 0]},
            {"id": "smile", "name": "Smile", "position": [0, 1.5, 0.3]},
            {"id": "ghost", "name": "Ghost", "active": false},
            {"id": "hat", "name": "Hat", "position": [0, 1.8, 0], "components": [
              {"type": "Rigidbody", "isKinematic": true},
              {"type": "BoxCollider", "size": [0.3, 0.2, 0.3]},
              {"type": "MeshRenderer", "mesh": "Cube", "material": {"color": [1, 0, 0, 1]}}]}
          ]}
        ]},
        {"id": "shadow", "name": "Shadow", "components": [{"type": "BlobShadow"}]}
      ]
    })");
}

inline CharacterLibrary::CharacterTemplate TestModelTemplate() {
    auto prefab = std::make_shared<engine::Prefab>();
    prefab->path = "tests/TestModel";
    prefab->root = TestModelJson();
    return CharacterLibrary::CharacterTemplate{prefab};
}

class PlayerSceneTest : public InputWorldTest {
protected:
    void SetUp() override {
        InputWorldTest::SetUp();
        engine::SetStore(std::make_unique<engine::KeyValueStore>());
        engine::Layers::ResetToDefaults();
        engine::Layers::SetName(kGroundLayer, "Ground");
        CharacterLibrary::SetCurrentCharacter(TestModelTemplate());
        manager = world.CreateGameObject("GameManager")->AddComponent<GameManager>();
        input = world.CreateGameObject("UserInput")->AddComponent<UserInput>();
    }
    void TearDown() override {
        CharacterLibrary::SetCurrentCharacter({});
        InputWorldTest::TearDown();
    }

    /// A static box whose top face is at `topY`, centred on (x, z).
    engine::GameObject* AddGround(engine::Vec3 centre, engine::Vec3 size, const std::string& tag = "Ground") {
        engine::GameObject* ground = world.CreateGameObject(tag, false);
        ground->SetTag(tag);
        ground->SetLayer(kGroundLayer);
        ground->transform().SetPosition(centre - engine::Vec3(0.0f, size.y / 2.0f, 0.0f));
        ground->AddComponent<engine::BoxCollider>()->SetSize(size);
        ground->SetActive(true);
        return ground;
    }
    /// A wide floor with its top at y = 0.
    engine::GameObject* AddFloor() { return AddGround({0.0f, 0.0f, 0.0f}, {40.0f, 1.0f, 40.0f}); }

    /// The player object at `position` with the test settings; the game manager initializes
    /// it when the level starts (BeginLevel).
    PlayerCharacter* AddPlayer(engine::Vec3 position = {0.0f, 0.0f, 0.0f}) {
        engine::GameObject* object = world.CreateGameObject("Player", false);
        object->transform().SetPosition(position);
        object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        object->AddComponent<CharacterAudioController>();
        player = object->AddComponent<PlayerCharacter>();
        player->m_rotationSpeedAddPerQuickTap = 50.0f;
        player->m_maxRotationSpeed = 400.0f;
        object->SetActive(true);
        return player;
    }
    /// Runs the first frame (the level start initializes the player and switches input off, as
    /// for an introduction) and switches input back on, as the end of the introduction does.
    void BeginLevel() {
        Frame();
        input->SetInputEnabled(true);
    }
    /// The run is under way.
    void StartRun() { manager->SetGameState(GameState::Ingame); }
    /// A level with a floor, the player at the origin, started.
    void StartOnFloor() {
        AddFloor();
        AddPlayer();
        BeginLevel();
        StartRun();
    }

    LegPivotPoint* Left() const { return player->m_legLeft.Get(); }
    LegPivotPoint* Right() const { return player->m_legRight.Get(); }
    engine::Vec3 Position() const { return player->transform().position(); }

    GameManager* manager = nullptr;
    UserInput* input = nullptr;
    PlayerCharacter* player = nullptr;
};

}  // namespace tromble::testing
