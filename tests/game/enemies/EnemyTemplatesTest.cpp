// The shipped enemy templates, placed in small scenes with a figure standing in their way: each
// builds without a complaint, and its authored clips, events and deadly volumes kill the figure
// with its own cause, at its own time.
#include "../level/LevelObjectTestSupport.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"
#include "game/enemies/ChaserGeneric.h"
#include "game/enemies/EnemySimpleAttack.h"

namespace tromble::testing {
namespace {

using engine::Vec3;

// Loads shipped enemy templates, stands a figure where each should strike and advances the world
// until a death is reported or time runs out. Place builds the template and turns logged warnings
// into failures, StandingFigure adds the player and restores the running state, and Run steps the
// frames. The subscription made in SetUp writes the cause and time of a death, and Run watches
// that same list to stop early. Attackers and chasers run from parameter tables, while the
// remaining templates have a test of their own.
class EnemyTemplatesTest : public LevelObjectTest {
protected:
    void SetUp() override {
        LevelObjectTest::SetUp();
        manager = MakeGameManager(GameState::Ingame);
        failed = GameManager::OnFailed.Subscribe([this](DeathCause cause) {
            causes.push_back(cause);
            // `time` is moved on after the frame has run, so a death is stamped with the time at
            // which its frame began: one in the very first frame gets 0.
            deathTime = time;
        });
    }

    engine::GameObject* Place(const std::string& path, const Vec3& position = Vec3(0.0f)) {
        // Opened before the load so that it catches complaints from both loading and building. It
        // closes when Place returns, so later messages are not collected.
        engine::ScopedLogCapture log(engine::LogLevel::Warning);
        auto prefab = engine::Assets::Load<engine::Prefab>(path);
        // A failed load gives null, which the callers check for before they use the object.
        engine::GameObject* object = prefab ? engine::Instantiate(*prefab, position, engine::IdentityQuat()) : nullptr;
        for (const auto& line : log.Lines()) ADD_FAILURE() << path << ": " << line.text;
        return object;
    }

    /// The figure at `position`, with the run going (its start puts the run back to waiting).
    void StandingFigure(const Vec3& position) {
        MakePlayer(position, 0.3f);
        Frames(1);
        manager->SetGameState(GameState::Ingame);
    }

    void Run(float seconds) {
        // `end` is fixed once from the current time, so successive runs add up. Since `causes` is
        // not emptied, a run after a death returns at once.
        for (const float end = time + seconds; time < end && causes.empty(); time += kFrame) Frames(1);
    }

    GameManager* manager = nullptr;
    std::vector<DeathCause> causes;
    float time = 0.0f;
    // Negative until a death has been recorded, so it cannot be mistaken for a death at time 0.
    float deathTime = -1.0f;
    engine::Subscription failed;
};

/// A test name from a template's path: its last part.
template <class Case>
std::string TemplateName(const ::testing::TestParamInfo<Case>& info) {
    const std::string path = info.param.path;
    // GoogleTest accepts no slashes in test names: "templates/enemies/KnifeAttacker" becomes
    // "KnifeAttacker". A path without a slash is kept whole, because npos + 1 wraps to 0.
    return path.substr(path.rfind('/') + 1);
}

struct AttackerCase {
    const char* path;
    DeathCause cause;
};

class AttackerTemplateTest : public EnemyTemplatesTest, public ::testing::WithParamInterface<AttackerCase> {};

TEST_P(AttackerTemplateTest, StrikesAFigureOnItsMarkAtTheHitOfItsFirstAttack) {
    const AttackerCase& c = GetParam();
    engine::GameObject* object = Place(c.path);
    ASSERT_NE(object, nullptr);
    auto* attacker = object->GetComponent<EnemySimpleAttack>();
    ASSERT_NE(attacker, nullptr);
    ASSERT_NE(attacker->m_deathPoint.Get(), nullptr);
    // The figure stands exactly on the attacker's own death point, so the test holds wherever a
    // template places it.
    StandingFigure(attacker->m_deathPoint.Get()->position());
    // The wait is taken from the template's own interval, with three seconds on top for the strike
    // itself.
    Run(attacker->m_attackInterval + 3.0f);
    // Fatal on a mismatch, because the next line reads the first entry.
    ASSERT_EQ(causes.size(), 1u) << c.path;
    EXPECT_EQ(causes[0], c.cause);
    EXPECT_GE(deathTime, attacker->m_attackInterval) << "struck during its pause";
}

TEST_P(AttackerTemplateTest, SparesAFigureBesideItsMark) {
    engine::GameObject* object = Place(GetParam().path);
    ASSERT_NE(object, nullptr);
    const Vec3 mark = object->GetComponent<EnemySimpleAttack>()->m_deathPoint.Get()->position();
    // Two units to the side is enough to be spared. With no death to end it early, the run lasts
    // its full eight seconds.
    StandingFigure(mark + Vec3(2.0f, 0.0f, 0.0f));
    Run(8.0f);
    EXPECT_TRUE(causes.empty());
}

// Every row goes through both tests above, so three templates give six tests, named by the last
// part of their path.
INSTANTIATE_TEST_SUITE_P(Shipped, AttackerTemplateTest,
                         ::testing::Values(AttackerCase{"templates/enemies/KnifeAttacker", DeathCause::Cut},
                                           AttackerCase{"templates/enemies/HammerAttacker", DeathCause::Squished},
                                           AttackerCase{"templates/enemies/CleaverAttacker", DeathCause::Cut}),
                         TemplateName<AttackerCase>);

struct ChaserCase {
    const char* path;
    MissionSubType defeat;
};

class ChaserTemplateTest : public EnemyTemplatesTest, public ::testing::WithParamInterface<ChaserCase> {};

TEST_P(ChaserTemplateTest, RunsDownAFigureStandingOnItsPath) {
    const ChaserCase& c = GetParam();
    auto* path = Object("Path")->AddComponent<engine::Spline>();
    // A straight track of 30 units along z; the figure is put 4 units along it, so the chaser has
    // to travel to reach it.
    path->points = {Vec3(0.0f), Vec3(0.0f, 0.0f, 30.0f)};
    engine::GameObject* object = Place(c.path);
    ASSERT_NE(object, nullptr);
    auto* chaser = object->GetComponent<ChaserGeneric>();
    ASSERT_NE(chaser, nullptr);
    EXPECT_EQ(chaser->m_missionDefeatType, c.defeat);
    // The template has no track of its own in this scene, so the spline is assigned first and the
    // follower is then set to its start, as the percent is a place along that spline.
    chaser->Follower()->spline = engine::Ref<engine::Spline>(path);
    chaser->Follower()->SetPercent(0.0f);
    StandingFigure(Vec3(0.0f, 0.0f, 4.0f));
    // Started last, once the figure is standing and the game is back in Ingame.
    chaser->InitializeFollow();
    Run(8.0f);
    ASSERT_EQ(causes.size(), 1u) << c.path;
    EXPECT_EQ(causes[0], DeathCause::Hit);
}

// The mission type tells these templates apart; the cause of death is Hit for all four.
INSTANTIATE_TEST_SUITE_P(
    Shipped, ChaserTemplateTest,
    ::testing::Values(ChaserCase{"templates/enemies/PotChaser", MissionSubType::Defeat_PotChaser},
                      ChaserCase{"templates/enemies/LawnMowerChaser", MissionSubType::Defeat_LawnMover},
                      ChaserCase{"templates/enemies/MotorSawChaser", MissionSubType::Defeat_Chainsaw},
                      ChaserCase{"templates/enemies/VacuumChaser", MissionSubType::Defeat_Vacuum}),
    TemplateName<ChaserCase>);

TEST_F(EnemyTemplatesTest, TheGraterWalksUpToANearFigureAndGratesIt) {
    // The floor is laid before the grater is placed, since the grater has to walk four units
    // across it to reach the figure.
    MakeNavFloor(30.0f);
    StandingFigure(Vec3(0.0f, 0.0f, 4.0f));
    ASSERT_NE(Place("templates/enemies/CheeseGraterFollower"), nullptr);
    Run(8.0f);
    ASSERT_EQ(causes.size(), 1u);
    EXPECT_EQ(causes[0], DeathCause::Cut);
}

TEST_F(EnemyTemplatesTest, TheRollingPinFlattensAFigureOnItsTrackAfterItsDelay) {
    StandingFigure(Vec3(0.0f, 0.0f, 0.0f));
    ASSERT_NE(Place("templates/enemies/RollingPinRoller"), nullptr);
    Run(5.0f);
    ASSERT_EQ(causes.size(), 1u);
    EXPECT_EQ(causes[0], DeathCause::Squished);
    // The figure stands at the spot where the template itself is placed, so a pin that was deadly
    // from the start would kill at about 0. The lower bound proves the delay.
    EXPECT_GT(deathTime, 0.5f);
}

TEST_F(EnemyTemplatesTest, TheToyCarRunsIntoAFigureOnItsTrack) {
    StandingFigure(Vec3(0.0f, 0.0f, 0.0f));
    ASSERT_NE(Place("templates/enemies/RcCar"), nullptr);
    Run(5.0f);
    ASSERT_EQ(causes.size(), 1u);
    EXPECT_EQ(causes[0], DeathCause::Hit);
}

}  // namespace
}  // namespace tromble::testing
