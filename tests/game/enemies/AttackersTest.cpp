// A knife that strikes on its clip's hit event, the rolling pin's delayed roll and the toy car's
// start sound: the clips are built in code with the events the content gives them.
#include "../level/LevelObjectTestSupport.h"
#include "engine/anim/Animation.h"
#include "game/enemies/EnemyFollower.h"
#include "game/enemies/EnemyGenericRoller.h"
#include "game/enemies/EnemySimpleAttack.h"
#include "game/player/GenericAnimationProxy.h"

namespace tromble::testing {
namespace {

using engine::Vec3;

std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length, engine::WrapMode wrap,
                                            std::vector<engine::AnimationEvent> events = {}) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->SetLength(length);
    clip->SetWrapMode(wrap);
    for (engine::AnimationEvent& event : events) clip->AddEvent(std::move(event));
    return clip;
}

class AttackersTest : public LevelObjectTest {
protected:
    void SetUp() override {
        LevelObjectTest::SetUp();
        manager = MakeGameManager(GameState::Ingame);
        failed = GameManager::OnFailed.Subscribe([this](DeathCause cause) { causes.push_back(cause); });
    }

    /// A knife at the origin whose strike point is 2 units ahead of it (and an extra one 2 units
    /// behind): idle clip, then an attack clip of 0.6 s with its wind-up at 0.1 s, its hit at
    /// 0.3 s and its strike sound at 0.4 s.
    EnemySimpleAttack* MakeKnife(float interval, float firstDelay) {
        engine::GameObject* knife = world.CreateGameObject("Knife", false);
        engine::GameObject* blade = world.CreateGameObject("Blade");
        blade->transform().SetParent(&knife->transform(), false);
        auto* anim = blade->AddComponent<engine::Animation>();
        anim->playAutomatically = false;
        proxy = blade->AddComponent<GenericAnimationProxy>();
        auto* attacker = knife->AddComponent<EnemySimpleAttack>();
        attacker->m_clipIdle = Clip("KnifeIdle", 1.0f, engine::WrapMode::Loop);
        attacker->m_clipAttack = Clip("KnifeAttack", 0.6f, engine::WrapMode::Once,
                                      {{0.1f, "OnAction002"}, {0.3f, "OnAction001"}, {0.4f, "OnAction003"}});
        anim->AddClip(attacker->m_clipIdle);
        anim->AddClip(attacker->m_clipAttack);
        attacker->m_animator = engine::Ref<engine::Animation>(anim);
        attacker->m_deathPoint = engine::Ref<engine::Transform>(
            &Object("StrikePoint", Vec3(0.0f, 0.0f, 2.0f))->transform());
        attacker->m_extraDeathPoints = {
            engine::Ref<engine::Transform>(&Object("BackPoint", Vec3(0.0f, 0.0f, -2.0f))->transform())};
        attacker->m_attackInterval = interval;
        attacker->m_delayBeforeFirstAttack = firstDelay;
        attacker->m_deathCause = DeathCause::Cut;
        knife->SetActive(true);
        return attacker;
    }

    GameManager* manager = nullptr;
    GenericAnimationProxy* proxy = nullptr;
    std::vector<DeathCause> causes;
    engine::Subscription failed;
};

TEST_F(AttackersTest, KillsOnlyWithinItsRadiusOfAStrikePointInclusive) {
    EnemySimpleAttack* knife = MakeKnife(100.0f, 0.0f);
    PlayerCharacter* player = MakePlayer(Vec3(0.0f, 0.0f, 10.0f));
    const struct {
        Vec3 position;
        bool killed;
    } cases[] = {
        {{0.0f, 0.0f, 2.5f}, true},   {{0.0f, 0.0f, 3.0f}, true},   // exactly the radius
        {{0.0f, 0.0f, 3.01f}, false}, {{0.0f, 0.0f, -2.9f}, true},  // the extra point behind
        {{1.5f, 0.0f, 0.0f}, false},
    };
    for (const auto& c : cases) {
        manager->SetGameState(GameState::Ingame);
        causes.clear();
        player->transform().SetPosition(c.position);
        knife->CheckDeath();
        EXPECT_EQ(causes.size(), c.killed ? 1u : 0u) << c.position.z;
        if (c.killed && !causes.empty()) {
            EXPECT_EQ(causes[0], DeathCause::Cut);
        }
    }
}

TEST_F(AttackersTest, StrikesAtTheHitEventOfEachAttackOnItsRhythm) {
    MakeKnife(1.0f, 0.5f);
    std::vector<float> strikes;
    float time = 0.0f;
    engine::Subscription onStrike = proxy->OnAction01.Subscribe([&] { strikes.push_back(time); });
    for (; time < 5.2f; time += kFrame) Frames(1);
    // First attack 1.5 s after start, hit 0.3 s into the clip; the clip ends at 2.1 s, the next
    // attack starts 1 s later, and so on.
    ASSERT_EQ(strikes.size(), 3u);
    EXPECT_NEAR(strikes[0], 1.8f, 0.05f);
    EXPECT_NEAR(strikes[1], 3.4f, 0.05f);
    EXPECT_NEAR(strikes[2], 5.0f, 0.05f);
}

TEST_F(AttackersTest, AFigureInReachDiesAtTheHitNotBefore) {
    MakePlayer(Vec3(0.0f, 0.0f, 2.0f));
    Frames(1);
    manager->SetGameState(GameState::Ingame);  // the figure's start put the run back to waiting
    MakeKnife(1.0f, 0.0f);
    Seconds(1.2f);
    EXPECT_TRUE(causes.empty());
    Seconds(0.2f);
    ASSERT_EQ(causes.size(), 1u);
    EXPECT_EQ(causes[0], DeathCause::Cut);
    EXPECT_EQ(manager->GameState, GameState::WaitingForRevive);
}

TEST_F(AttackersTest, NeverStrikesAFigureWaitingForItsTap) {
    EnemySimpleAttack* knife = MakeKnife(1.0f, 0.0f);
    MakePlayer(Vec3(0.0f, 0.0f, 2.0f));
    manager->SetGameState(GameState::WaitingForStart);
    knife->CheckDeath();
    Seconds(2.0f);
    EXPECT_TRUE(causes.empty());
}

/// A boss that walks along +z after a bait far ahead and strikes beside itself: its attacker rides
/// on it with a strike point 2 units to its side (radius 1), every 1 s, with a clip of 1.2 s whose
/// wind-up (the warning) starts the clip and whose hit comes 0.9 s later.
class RidingAttackerTest : public AttackersTest {
protected:
    void SetUp() override {
        AttackersTest::SetUp();
        MakeNavFloor(40.0f);
        player = MakePlayer(Vec3(2.0f, 0.0f, 1.0f));
        Frames(1);
        manager->SetGameState(GameState::Ingame);
        engine::GameObject* body = world.CreateGameObject("Boss", false);
        body->AddComponent<engine::NavMeshAgent>();
        boss = body->AddComponent<EnemyFollower>();
        boss->m_chaseTarget = engine::Ref<engine::Transform>(&Object("Bait", Vec3(0.0f, 0.0f, 20.0f))->transform());
        boss->m_chaseDistance = 40.0f;
        engine::GameObject* rig = world.CreateGameObject("Attack");
        rig->transform().SetParent(&body->transform(), false);
        engine::GameObject* arm = world.CreateGameObject("Arm");
        arm->transform().SetParent(&rig->transform(), false);
        auto* anim = arm->AddComponent<engine::Animation>();
        anim->playAutomatically = false;
        proxy = arm->AddComponent<GenericAnimationProxy>();
        engine::GameObject* point = world.CreateGameObject("StrikePoint");
        point->transform().SetParent(&rig->transform(), false);
        point->transform().SetLocalPosition(Vec3(2.0f, 0.0f, 0.0f));
        attacker = rig->AddComponent<EnemySimpleAttack>();
        attacker->m_clipAttack = Clip("Lunge", 1.2f, engine::WrapMode::Once,
                                      {{0.0f, "OnAction002"}, {0.9f, "OnAction001"}});
        anim->AddClip(attacker->m_clipAttack);
        attacker->m_animator = engine::Ref<engine::Animation>(anim);
        armClips = anim;
        attacker->m_deathPoint = engine::Ref<engine::Transform>(&point->transform());
        attacker->m_attackInterval = 1.0f;
        attacker->m_deathCause = DeathCause::Cut;
        attacker->m_follower = engine::Ref<EnemyFollower>(boss);
        body->SetActive(true);
        windUp = proxy->OnAction02.Subscribe([this] {
            ++warnings;
            warnedAt = boss->transform().position().z;
            player->transform().SetPosition(Vec3(2.0f, 0.0f, warnedAt) + figureStepAtWarning);
        });
    }

    PlayerCharacter* player = nullptr;
    EnemyFollower* boss = nullptr;
    EnemySimpleAttack* attacker = nullptr;
    engine::Animation* armClips = nullptr;
    engine::Subscription windUp;
    /// Where the figure stands at the warning, from the point beside the boss.
    Vec3 figureStepAtWarning{0.0f};
    int warnings = 0;
    float warnedAt = 0.0f;
};

struct StepCase {
    const char* figure;
    Vec3 step;
    bool struck;
};

std::ostream& operator<<(std::ostream& out, const StepCase& c) { return out << c.figure; }

class RidingAttackerStepTest : public RidingAttackerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(RidingAttackerStepTest, AFigureThatStaysBesideTheBossIsStruckAfterTheWarningOneThatStepsAwayIsNot) {
    figureStepAtWarning = GetParam().step;
    Seconds(1.6f);  // the first warning has begun, the hit has not come yet
    ASSERT_EQ(warnings, 1);
    EXPECT_TRUE(causes.empty());
    Seconds(0.8f);
    EXPECT_EQ(causes.size(), GetParam().struck ? 1u : 0u);
}

const StepCase kSteps[] = {
    {"StandsStillBesideIt", Vec3(0.0f), true},
    {"HalfAUnitOn", Vec3(0.0f, 0.0f, 0.5f), true},
    {"StepsOnOutOfReach", Vec3(0.0f, 0.0f, 1.3f), false},
    {"StepsBackOutOfReach", Vec3(0.0f, 0.0f, -1.3f), false},
};

INSTANTIATE_TEST_SUITE_P(Figures, RidingAttackerStepTest, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.figure; });

TEST_F(RidingAttackerTest, TheBossStandsStillThroughTheAttackAndWalksOnAfterIt) {
    figureStepAtWarning = Vec3(0.0f, 0.0f, 3.0f);  // out of reach
    Seconds(1.1f);
    ASSERT_EQ(warnings, 1);
    EXPECT_GT(warnedAt, 0.2f) << "it walked before the attack";
    Seconds(1.0f);  // the hit has come, the clip still plays
    EXPECT_NEAR(boss->transform().position().z, warnedAt, 0.05f);
    Seconds(0.8f);
    EXPECT_GT(boss->transform().position().z, warnedAt + 0.3f);
    EXPECT_TRUE(causes.empty());
}

TEST_F(RidingAttackerTest, ABossThatIsNotChasingNeitherAttacksNorStrikes) {
    Seconds(0.5f);
    boss->GetHit();  // no hit-point data: it dies
    ASSERT_FALSE(boss->IsChasing());
    Seconds(3.0f);
    EXPECT_EQ(warnings, 0);
    attacker->CheckDeath();  // a hit event of a clip already under way
    EXPECT_TRUE(causes.empty());
}

TEST_F(RidingAttackerTest, ABossHitDuringItsWarningDropsTheAttack) {
    Seconds(1.3f);
    ASSERT_EQ(warnings, 1);
    ASSERT_TRUE(armClips->IsPlaying("Lunge"));
    boss->GetHit();
    Seconds(0.1f);
    EXPECT_FALSE(armClips->IsPlaying("Lunge"));
    Seconds(1.0f);
    EXPECT_TRUE(causes.empty());
}

TEST_F(RidingAttackerTest, ItStartsNoAttackBeforeTheRunAndWarnsOnceItIsUnderWay) {
    manager->SetGameState(GameState::WaitingForStart);
    Seconds(3.0f);
    EXPECT_EQ(warnings, 0);
    manager->SetGameState(GameState::Ingame);
    Seconds(0.1f);  // the attack was due: it starts as soon as the run is under way
    EXPECT_EQ(warnings, 1);
}

TEST_F(RidingAttackerTest, WithARangeItWindsUpOnlyOnceItHasCaughtUpWithTheFigure) {
    attacker->m_attackRange = 2.5f;
    figureStepAtWarning = Vec3(0.0f, 0.0f, 3.0f);
    player->transform().SetPosition(Vec3(2.0f, 0.0f, 12.0f));  // far ahead
    Seconds(3.0f);
    EXPECT_EQ(warnings, 0);
    const float walked = boss->transform().position().z;
    EXPECT_GT(walked, 2.0f) << "it kept walking instead of swiping at nothing";
    player->transform().SetPosition(Vec3(2.0f, 0.0f, walked + 2.0f));
    Seconds(0.1f);
    EXPECT_EQ(warnings, 1);
}

TEST_F(AttackersTest, TheRollerStartsRollingAfterItsDelay) {
    engine::GameObject* roller = world.CreateGameObject("RollingPin", false);
    auto* anim = roller->AddComponent<engine::Animation>();
    anim->playAutomatically = false;
    anim->clip = Clip("Roll", 2.0f, engine::WrapMode::Loop);
    anim->AddClip(anim->clip);
    auto* component = roller->AddComponent<EnemyGenericRoller>();
    component->attackDelay = 1.0f;
    component->rollerAnimation = engine::Ref<engine::Animation>(anim);
    roller->SetActive(true);
    Seconds(0.9f);
    EXPECT_FALSE(anim->IsPlaying());
    Seconds(0.2f);
    EXPECT_TRUE(anim->IsPlaying("Roll"));
}

}  // namespace
}  // namespace tromble::testing
