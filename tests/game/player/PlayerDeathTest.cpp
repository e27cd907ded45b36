// Deaths by cause, the model's death effects and its revive, and the revive-point rule.
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/Character.h"
#include "game/services/SocialManager.h"
#include "tests/game/player/PlayerSceneSupport.h"

using namespace tromble;
using Cause = DeathCause;
using engine::Vec3;

namespace {

// Kills a walking figure by different causes and checks what happens to its body, its model and
// the reported achievements, then what a revive restores and what it leaves changed. SetUp starts
// the run and lets it go for three frames, so that each death hits a level in progress. The usual
// path is Die, some frames for the timed effects, then Revive through the manager. Effects that
// are due at once are checked without a frame in between. The last test builds a bare world of its
// own, because it needs a figure for which no revive point was saved.
class PlayerDeathTest : public tromble::testing::PlayerSceneTest {
protected:
    void SetUp() override {
        PlayerSceneTest::SetUp();
        StartOnFloor();
        Frames(3);
        // The client is cleared both here and in TearDown because it is static state that would
        // otherwise carry over between tests.
        SocialManager::SetClient(nullptr);
        SocialManager::SignIn({});  // deaths report achievements while signed in
    }
    void TearDown() override {
        SocialManager::SetClient(nullptr);
        PlayerSceneTest::TearDown();
    }
    CharacterAnimController& Model() const { return *player->AnimController(); }
    // The path is followed from the model's root, with one name per level, and a missing child
    // gives null.
    engine::GameObject* ModelChild(const std::string& path) const {
        engine::Transform* child = Model().transform().Find(path);
        return child ? &child->gameObject() : nullptr;
    }
    engine::MeshRenderer* Torso() const { return ModelChild("Hop/Body/Torso")->GetComponent<engine::MeshRenderer>(); }
    static constexpr engine::Color kTorsoColor{0.2f, 0.6f, 1.0f, 1.0f};
};

TEST_F(PlayerDeathTest, TwoKillersInOneFrameFailTheRunOnce) {
    engine::ScopedLogCapture log;
    player->Die(Cause::Hit);
    // The first death has already moved the game to WaitingForRevive, so this second one must
    // neither replace the cause nor report its own achievement.
    player->Die(Cause::Burnt);
    EXPECT_EQ(manager->GameState, GameState::WaitingForRevive);
    EXPECT_TRUE(log.Contains("Reported achievement: achievement_ouch with progress: 100"));
    EXPECT_FALSE(log.Contains("achievement_toasty")) << "the second death changes nothing";
}

TEST_F(PlayerDeathTest, HitThrowsTheBodyUpSpinning) {
    player->Die(Cause::Hit);
    // No frame has run since Die, so the body must have been released from kinematic control and
    // given its speed and spin inside that call.
    EXPECT_FALSE(player->m_rb->isKinematic());
    EXPECT_EQ(player->m_rb->interpolation(), engine::RigidbodyInterpolation::Interpolate);
    EXPECT_GT(player->m_rb->velocity().y, 1.0f);
    EXPECT_GT(glm::length(player->m_rb->angularVelocity()), 0.0f);
}

TEST_F(PlayerDeathTest, BurnBlackensTheModelThenSquashesItAndReviveRestoresIt) {
    player->Die(Cause::Burnt);
    EXPECT_EQ(Torso()->material.color, kTorsoColor) << "the burn starts 0.1 s later";
    // With the 0.1 s delay, this is about 0.25 s into the burn, so the blue channel lies strictly
    // between its start value and zero.
    Seconds(0.35f);
    EXPECT_LT(Torso()->material.color.b, kTorsoColor.b);
    EXPECT_GT(Torso()->material.color.b, 0.0f);
    // Now 0.7 s have passed: the colour has reached black, while the squash, due at 0.75 s, has
    // not begun.
    Seconds(0.35f);
    EXPECT_EQ(Torso()->material.color, engine::Colors::Black);
    EXPECT_EQ(Model().transform().localScale(), engine::Vectors::One) << "the squash waits 0.75 s";
    // At 1.8 s the squash is complete, and the scale must equal the constant exactly.
    Seconds(1.1f);
    EXPECT_EQ(Model().transform().localScale(), CharacterAnimController::kSquashedScale);
    // The squash works on the model's scale and must leave the figure itself without roll.
    const float roll = player->transform().localEulerAngles().z;
    EXPECT_NEAR(roll, 0.0f, 1e-3f);

    manager->Revive();
    // Colour and scale are compared with no frame after the revive, so both have to be restored
    // within the call.
    EXPECT_EQ(Torso()->material.color, kTorsoColor);
    EXPECT_EQ(Model().transform().localScale(), engine::Vectors::One);
}

TEST_F(PlayerDeathTest, SquishFlattensAtOnce) {
    player->Die(Cause::Squished);
    // Unlike the burn, this cause has no waiting time: three frames, 0.05 s, are enough for the
    // full squash.
    Frames(3);
    EXPECT_EQ(Model().transform().localScale(), CharacterAnimController::kSquashedScale);
}

TEST_F(PlayerDeathTest, CutHidesTheModelAndItsShadowUntilRevive) {
    // The shadow is fetched from the character model's own list and not by a path under the model,
    // and it has to be switched along with the figure.
    engine::GameObject* shadow = player->CharacterModel()->m_shadowProjectors[0].Get();
    player->Die(Cause::Cut);
    EXPECT_FALSE(ModelChild("Hop")->activeSelf());
    EXPECT_FALSE(shadow->activeSelf());
    manager->Revive();
    EXPECT_TRUE(ModelChild("Hop")->activeSelf());
    EXPECT_TRUE(shadow->activeSelf());
}

TEST_F(PlayerDeathTest, DeathSwapsTheDeathObjectsAndFlingsThePartsOffOnce) {
    engine::GameObject* hat = ModelChild("Hop/Body/Hat");
    ASSERT_NE(hat, nullptr);
    engine::Rigidbody* hatBody = hat->GetComponent<engine::Rigidbody>();
    player->Die(Cause::Drown);
    EXPECT_TRUE(ModelChild("Hop/Body/Ghost")->activeSelf());
    EXPECT_FALSE(ModelChild("Hop/Body/Smile")->activeSelf());
    // The hat leaves the hierarchy to fall under its own physics. It also loses its tag and its
    // place among the player's colliders, so that it no longer counts as part of the figure.
    EXPECT_EQ(hat->transform().parent(), nullptr);
    EXPECT_FALSE(hatBody->isKinematic());
    EXPECT_EQ(hat->tag(), "Untagged");
    for (const auto& collider : player->Colliders()) EXPECT_NE(&collider->gameObject(), hat);
    Seconds(0.5f);
    EXPECT_GT(glm::length(hatBody->velocity()), 0.0f);

    manager->Revive();
    // The objects swapped at death change back, but the hat is not attached again.
    EXPECT_FALSE(ModelChild("Hop/Body/Ghost")->activeSelf());
    EXPECT_TRUE(ModelChild("Hop/Body/Smile")->activeSelf());
    EXPECT_EQ(hat->transform().parent(), nullptr) << "flung-off parts stay where they fell";
    // Two frames give the figure's own collider switching a chance to run, which must not reach
    // the detached hat.
    Frames(2);
    EXPECT_TRUE(hat->GetComponent<engine::BoxCollider>()->enabled()) << "no longer switched with the figure";
}

TEST_F(PlayerDeathTest, FallDropsTheBodyAndReportsTheAchievement) {
    engine::ScopedLogCapture log;
    player->Die(Cause::NotOnGround);
    EXPECT_TRUE(log.Contains("Reported achievement: achievement_im_fine with progress: 100"));
    EXPECT_FALSE(player->m_rb->isKinematic());
    // The speed is read before a frame has run, so the downward motion comes from the death itself
    // and not from gravity building up.
    EXPECT_LT(player->m_rb->velocity().y, 0.0f);
}

TEST_F(PlayerDeathTest, RevivePointIsKeptInHazardZonesUnlessForced) {
    const Vec3 saved = player->RevivePoint();
    player->transform().SetPosition({1.0f, 0.0f, 1.0f});
    player->IsInHazardZone = true;
    // Inside a hazard zone an unforced save is ignored, which keeps the player from being revived
    // into the hazard. The forced save below overrides this and stores (1, 0, 1).
    player->SaveRevivePoint(false);
    EXPECT_EQ(player->RevivePoint(), saved);
    player->SaveRevivePoint(true);
    EXPECT_EQ(player->RevivePoint(), Vec3(1.0f, 0.0f, 1.0f));
}

TEST(PlayerReviveWithoutPoint, GoesToTheWorldOrigin) {
    engine::World world;
    auto* manager = world.CreateGameObject("GameManager")->AddComponent<GameManager>();
    auto* figure = world.CreateGameObject("Player")->AddComponent<PlayerCharacter>();
    figure->transform().SetPosition({3.0f, 2.0f, 1.0f});
    // The state is set by hand in place of a death, and Revive is called on the figure directly,
    // so the move to WaitingForStart must come from the figure's own code.
    manager->GameState = GameState::WaitingForRevive;
    figure->Revive();
    EXPECT_EQ(figure->transform().position(), Vec3(0.0f));
    EXPECT_EQ(manager->GameState, GameState::WaitingForStart);
}

}  // namespace
