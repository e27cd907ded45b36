// The shipped templates of level objects: every one loads and builds without a complaint and
// carries its behaviour, and a few play their part in a run.
#include "engine/content/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/level/CarriableObject.h"
#include "game/level/Collectible.h"
#include "game/level/DeathObject.h"
#include "game/level/DestroyableObject.h"
#include "game/level/FindableObject.h"
#include "game/level/HazardZone.h"
#include "game/level/LevelGoal.h"
#include "game/level/PhysicObject.h"
#include "game/level/Sprinkler.h"
#include "tests/game/level/LevelObjectTestSupport.h"

using namespace tromble;
using tromble::testing::LevelObjectTest;

namespace {

// Shared ground for both the parameterised load check and the two play-throughs below: templates
// come from the real asset path and are instantiated in the base fixture's world.
class LevelTemplatesTest : public LevelObjectTest {
protected:
    // Templates with sounds play through the silent device, so what is logged does not depend on
    // whether the machine running the test has a sound output.
    void SetUp() override {
        // The base goes first here and last in TearDown, so headless mode is switched on and off
        // while the base fixture is set up.
        LevelObjectTest::SetUp();
        engine::Application::SetHeadless(true);
    }
    void TearDown() override {
        // The switch is static rather than part of the fixture, so it has to be put back here;
        // left on, it would carry over into whatever test runs next in the same process.
        engine::Application::SetHeadless(false);
        LevelObjectTest::TearDown();
    }
    // Gives null when the template does not load, so callers assert on the result before they
    // touch it. The instance stands unrotated at the position, whatever the template is.
    engine::GameObject* Place(const std::string& path, const engine::Vec3& position) {
        auto prefab = engine::Assets::Load<engine::Prefab>(path);
        if (!prefab) return nullptr;
        return engine::Instantiate(*prefab, position, engine::IdentityQuat());
    }
};

// One row per template. The collider flag comes last and defaults to true, so a row names it only
// when the template has none, as the sprinkler's does.
struct TemplateCase {
    const char* path;
    // A plain function pointer, filled with an instance of Has below; this lets rows with
    // different component types share one table.
    bool (*hasBehaviour)(const engine::GameObject&);
    MissionSubType subType;  // the mission the object counts for
    bool hasCollider = true;
};

// googletest finds this by argument-dependent lookup and prints the path for a failing row;
// without it the struct would appear as raw bytes.
void PrintTo(const TemplateCase& c, std::ostream* out) { *out << c.path; }

template <class T>
bool Has(const engine::GameObject& object) {
    return object.GetComponent<T>() != nullptr;
}

// The first of the four mission-bearing components found decides the result. None therefore has
// two meanings: the object has no such component, as with the shield, or it has one whose own
// field is None, as with BreakableBox.
MissionSubType SubTypeOf(const engine::GameObject& object) {
    if (auto* prop = object.GetComponent<PhysicObject>()) return prop->m_missionObjectType;
    if (auto* breakable = object.GetComponent<DestroyableObject>()) return breakable->m_missionObjectType;
    if (auto* collectible = object.GetComponent<Collectible>()) return collectible->m_missionObjectType;
    if (auto* findable = object.GetComponent<FindableObject>()) return findable->m_missionObjectType;
    return MissionSubType::None;
}

class TemplateLoadTest : public LevelTemplatesTest, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(TemplateLoadTest, BuildsCleanlyWithItsBehaviourAndMission) {
    const TemplateCase& c = GetParam();
    // Opened before the template is placed, so that warnings from loading and instantiating are
    // caught along with those of the first frames.
    engine::ScopedLogCapture log(engine::LogLevel::Warning);
    engine::GameObject* object = Place(c.path, engine::Vec3(0.0f));
    ASSERT_NE(object, nullptr) << c.path;
    // Two frames give the components time to start and update, so complaints made there also end
    // up in the capture.
    Frames(2);
    // ADD_FAILURE does not stop the test, so all captured lines are listed and the checks below
    // still run.
    for (const auto& line : log.Lines()) ADD_FAILURE() << c.path << ": " << line.text;
    EXPECT_TRUE(c.hasBehaviour(*object)) << c.path;
    EXPECT_EQ(SubTypeOf(*object), c.subType) << c.path;
    // Compared in both directions: a missing collider fails a normal row, and an unexpected one
    // fails the sprinkler's.
    EXPECT_EQ(object->GetComponentInChildren<engine::Collider>(true) != nullptr, c.hasCollider) << c.path;
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, TemplateLoadTest,
    ::testing::Values(
        TemplateCase{"templates/props/SodaCan", Has<PhysicObject>, MissionSubType::Physics_SodaCan},
        TemplateCase{"templates/props/CoffeeCup", Has<PhysicObject>, MissionSubType::Physics_CoffeeCup},
        TemplateCase{"templates/props/MilkCarton", Has<PhysicObject>, MissionSubType::Physics_MilkCarton},
        TemplateCase{"templates/props/PaperRoll", Has<PhysicObject>, MissionSubType::Physics_PaperRoll},
        TemplateCase{"templates/props/WineBottle", Has<PhysicObject>, MissionSubType::Physics_WineBottle},
        TemplateCase{"templates/props/GymBottle", Has<PhysicObject>, MissionSubType::Physics_GymBottle},
        TemplateCase{"templates/props/Football", Has<PhysicObject>, MissionSubType::Physics_Football},
        TemplateCase{"templates/props/RubberBall", Has<PhysicObject>, MissionSubType::Physics_RubberBall},
        TemplateCase{"templates/props/BeerBottle", Has<PhysicObject>, MissionSubType::Physics_BeerBottle},
        TemplateCase{"templates/props/WineBottleBreakable", Has<DestroyableObject>, MissionSubType::Dash_WineBottle},
        TemplateCase{"templates/props/CoffeeCupBreakable", Has<DestroyableObject>, MissionSubType::Dash_CoffeeCup},
        TemplateCase{"templates/props/BeerBottleBreakable", Has<DestroyableObject>, MissionSubType::Dash_BeerBottle},
        TemplateCase{"templates/props/BreakableBox", Has<DestroyableObject>, MissionSubType::None},
        TemplateCase{"templates/props/CarriableShield", Has<CarriableObject>, MissionSubType::None},
        TemplateCase{"templates/collectibles/SugarCube", Has<Collectible>, MissionSubType::Collectible_SugarCube},
        TemplateCase{"templates/collectibles/Snail", Has<Collectible>, MissionSubType::None},
        TemplateCase{"templates/collectibles/Lollipop", Has<FindableObject>, MissionSubType::Find_Lollipop},
        TemplateCase{"templates/collectibles/Key", Has<FindableObject>, MissionSubType::Find_Key},
        TemplateCase{"templates/hazards/HazardZone", Has<HazardZone>, MissionSubType::None},
        TemplateCase{"templates/hazards/HotPlate", Has<DeathObject>, MissionSubType::None},
        TemplateCase{"templates/hazards/Sprinkler", Has<Sprinkler>, MissionSubType::None, false},
        TemplateCase{"templates/goal/GoalCage", Has<LevelGoal>, MissionSubType::None}),
    [](const ::testing::TestParamInfo<TemplateCase>& info) {
        std::string name = info.param.path;
        // Keeps what follows the last slash: in "templates/props/SodaCan" that slash is at index
        // 15, so the name is "SodaCan". A path without a slash would stay whole, since npos + 1
        // wraps to 0. Names must be unique within the suite, so two folders cannot both list a
        // template of the same file name.
        return name.substr(name.find_last_of('/') + 1);
    });

// Follows the goal through its three stages by elapsed time after the player arrives: not yet
// burst at 0.3 s, burst but still in the run at 0.7 s, level won by 2.8 s. Retiming the cage's
// animation can move these limits.
TEST_F(LevelTemplatesTest, WalkingIntoTheGoalCagePlaysItsBurstAndWinsTheLevel) {
    GameManager* manager = MakeGameManager(GameState::Ingame);
    engine::GameObject* cage = Place("templates/goal/GoalCage", engine::Vec3(0.0f, 0.0f, 6.0f));
    ASSERT_NE(cage, nullptr);
    PlayerCharacter* player = MakePlayer(engine::Vec3(0.0f, 1.0f, 0.0f));
    Frames(2);
    auto* goal = cage->GetComponent<LevelGoal>();
    // One unit short of the cage's centre at z = 6, close enough to touch it.
    player->transform().SetPosition(engine::Vec3(0.0f, 1.0f, 5.0f));
    Seconds(0.3f);
    EXPECT_FALSE(goal->m_activated) << "the cage bursts at its animation's event";
    Seconds(0.4f);
    EXPECT_TRUE(goal->m_activated);
    // Bursting and winning are separate steps; the state must not change at the moment of
    // activation.
    EXPECT_EQ(manager->GameState, GameState::Ingame);
    Seconds(2.1f);
    EXPECT_EQ(manager->GameState, GameState::LevelEnd);
    EXPECT_TRUE(goal->m_heartParticles->activeSelf());
    EXPECT_TRUE(goal->m_goalWinAnimation->IsPlaying());
}

TEST_F(LevelTemplatesTest, ADashThroughTheBreakableBottleScattersItsShards) {
    MakeGameManager(GameState::Ingame);
    engine::GameObject* bottle = Place("templates/props/WineBottleBreakable", engine::Vec3(0.0f, 0.5f, 3.0f));
    ASSERT_NE(bottle, nullptr);
    PlayerCharacter* player = MakePlayer(engine::Vec3(0.0f, 0.5f, 0.0f));
    Frames(2);
    // Fetched while the bottle is whole, because the burst has to be watched after the bottle
    // itself has been switched off.
    ExplosionEffect* burst = bottle->GetComponent<DestroyableObject>()->m_explosionEffect.Get();
    ASSERT_NE(burst, nullptr);
    player->transform().SetPosition(engine::Vec3(0.0f, 0.5f, 3.0f));
    Frames(2);
    EXPECT_TRUE(bottle->activeSelf()) << "walking does not break it";
    // Steps out of the bottle first, so that the dash arrives as a new contact and not as a
    // continued one. The dash flag is set before the move for the same reason: it must hold when
    // contact begins.
    player->transform().SetPosition(engine::Vec3(0.0f, 0.5f, -3.0f));
    Frames(2);
    player->InSpecial = true;
    player->transform().SetPosition(engine::Vec3(0.0f, 0.5f, 3.0f));
    Frames(2);
    EXPECT_FALSE(bottle->activeSelf());
    Seconds(0.5f);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(burst->m_objectsToShow.empty());
    for (const auto& shard : burst->m_objectsToShow) {
        ASSERT_TRUE(shard);
        EXPECT_TRUE(shard->activeInHierarchy());
        EXPECT_GT(glm::distance(shard->transform().position(), engine::Vec3(0.0f, 0.5f, 3.0f)), 0.05f);
    }
}

}  // namespace
