// A knife that strikes on its clip's hit event, the rolling pin's delayed roll and the toy car's
// start sound: the clips are built in code with the events the content gives them.
#include "../level/LevelObjectTestSupport.h"
#include "engine/anim/Animation.h"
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
