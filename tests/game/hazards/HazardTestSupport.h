#pragma once
// A level run in progress for thrown hazards: a floor, a game manager in `Ingame`, the walking
// figure reduced to one collider, and the causes of every failure raised, plus small templates
// of thrown objects built in code.
#include <string>
#include <vector>

#include "engine/content/EnumTraits.h"
#include "game/level/DeathObject.h"
#include "tests/game/level/LevelObjectTestSupport.h"

namespace tromble::testing {

class HazardRunTest : public LevelObjectTest {
protected:
    void SetUp() override {
        LevelObjectTest::SetUp();
        floor = Floor();
        manager = MakeGameManager(GameState::Ingame);
        player = MakePlayer(engine::Vec3(0.0f, 0.5f, 10.0f));
        failures = GameManager::OnFailed.Subscribe([this](DeathCause cause) { causes.push_back(cause); });
    }

    /// The figure dies and is revived, and the run goes on.
    void DieAndRevive() {
        player->Die(DeathCause::Hit);
        manager->Revive();
        Frames(1);
        manager->SetGameState(GameState::Ingame);
    }
    void MovePlayer(const engine::Vec3& position) { player->transform().SetPosition(position); }
    engine::Collider& PlayerCollider() { return *player->GetComponent<engine::Collider>(); }
    engine::Collider& FloorCollider() { return *floor->GetComponent<engine::Collider>(); }

    /// A thrown ball of radius 0.25 with no gravity: a solid body that is also deadly (`cause`),
    /// carrying `behaviour` (a component entry) on its root "ball".
    static std::shared_ptr<engine::Prefab> Ball(const std::string& behaviour, DeathCause cause = DeathCause::Hit) {
        return MakePrefab("templates/TestBall", engine::Json::parse(R"({"id": "ball", "name": "Ball", "components": [
            {"type": "Rigidbody", "mass": 1, "useGravity": false},
            {"type": "SphereCollider", "radius": 0.25},
            {"type": "DeathObject", "m_causeOfDeath": ")" + engine::EnumToString(cause) +
                                                                    R"("},
            )" + behaviour + "]}"));
    }
    template <class T>
    int Count() const {
        return static_cast<int>(world.FindObjectsOfType<T>().size());
    }

    engine::GameObject* floor = nullptr;
    GameManager* manager = nullptr;
    PlayerCharacter* player = nullptr;
    std::vector<DeathCause> causes;
    engine::Subscription failures;
};

}  // namespace tromble::testing
