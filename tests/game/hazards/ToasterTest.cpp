// The toaster on rails: it wakes on its initializer, follows the player's x between its stoppers,
// aims only while the player is between them, shoots on its clip's shot moment, and its toasts
// are deadly only with their first contact.
#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "game/hazards/ToastShootable.h"
#include "game/hazards/ToasterInitializer.h"
#include "game/hazards/ToasterRailsEnemy.h"
#include "game/player/GenericAnimationProxy.h"
#include "tests/game/bosses/ClipSupport.h"
#include "tests/game/hazards/HazardTestSupport.h"

using namespace tromble;
using tromble::testing::HazardRunTest;
using tromble::testing::NamedClip;

namespace {

/// A toaster at z = 0 on a rail from x = -4 to x = 4, facing the player at z = 10.
class ToasterTest : public HazardRunTest {
protected:
    // Builds the rail under an inactive root, so that every reference and clip is in place before
    // the toaster wakes, then activates it and runs one frame to let it fall asleep. Positions are
    // chosen so that the root, the body and the stoppers share one height and depth.
    void SetUp() override {
        HazardRunTest::SetUp();
        engine::GameObject* root = world.CreateGameObject("ToasterRails", false);
        root->transform().SetPosition(engine::Vec3(0.0f, 1.0f, 0.0f));
        body = Object("Toaster", engine::Vec3(0.0f, 1.0f, 0.0f));
        body->transform().SetParent(&root->transform());
        nose = Object("Nose", engine::Vec3(0.0f, 1.5f, 0.6f));
        nose->transform().SetParent(&body->transform());
        auto* animation = body->AddComponent<engine::Animation>();
        proxy = body->AddComponent<GenericAnimationProxy>();
        engine::GameObject* left = Object("LeftStopper", engine::Vec3(-4.0f, 1.0f, 0.0f));
        engine::GameObject* right = Object("RightStopper", engine::Vec3(4.0f, 1.0f, 0.0f));
        left->transform().SetParent(&root->transform());
        right->transform().SetParent(&root->transform());

        toaster = root->AddComponent<ToasterRailsEnemy>();
        toaster->toaster = engine::Ref<engine::GameObject>(body);
        toaster->weaponNose = engine::Ref<engine::GameObject>(nose);
        toaster->leftStopper = engine::Ref<engine::GameObject>(left);
        toaster->rightStopper = engine::Ref<engine::GameObject>(right);
        toaster->toasterAnimation = engine::Ref<engine::Animation>(animation);
        toaster->toasterSleeping = NamedClip("Sleeping", 1.0f);
        toaster->toasterTurnOn = NamedClip("TurnOn", 1.0f);
        toaster->toasterPreAttack = NamedClip("PreAttack", 1.0f);
        toaster->toasterTurnOff = NamedClip("TurnOff", 1.0f);
        // Tests of the attack rhythm count on this: no wind-up at 1.5 s, one by 2.5 s.
        toaster->delayBetweenAttacks = 2.0f;
        toaster->m_moveSmoothing = 2.0f;
        toaster->shootingPower = 3.0f;
        toaster->toastPrefab = Ball(
            R"({"type": "ToastShootable", "toastShootableRigid": "@ball", "deathScript": "@ball"})");
        root->SetActive(true);

        // Left inactive on purpose: activating this object is what switches the toaster on, so
        // each test chooses the moment.
        engine::GameObject* switchObject = world.CreateGameObject("ToasterSwitch", false);
        initializer = switchObject->AddComponent<ToasterInitializer>();
        initializer->toasterScript = engine::Ref<ToasterRailsEnemy>(toaster);
        Frames(1);
    }
    /// The initializer switches it on and the turn-on clip reaches its end.
    void WakeUp() {
        initializer->gameObject().SetActive(true);
        // Called by hand in place of the clip's own end, so tests need not wait out the 1 s
        // turn-on clip.
        proxy->OnAction001();
    }
    // The same component that sits on the body, reached through the toaster's own reference.
    engine::Animation& Clips() { return *toaster->toasterAnimation; }

    engine::GameObject* body = nullptr;
    engine::GameObject* nose = nullptr;
    GenericAnimationProxy* proxy = nullptr;
    ToasterRailsEnemy* toaster = nullptr;
    ToasterInitializer* initializer = nullptr;
};

TEST_F(ToasterTest, ItSleepsUntilItsInitializerTurnsItOnAndStopsWhenThatIsDisabled) {
    EXPECT_TRUE(Clips().IsPlaying("Sleeping"));
    MovePlayer(engine::Vec3(3.0f, 0.5f, 10.0f));
    // Time enough for an awake toaster to move visibly towards x = 3.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(body->transform().position().x, 0.0f) << "asleep, it does not follow";

    initializer->gameObject().SetActive(true);
    EXPECT_TRUE(Clips().IsPlaying("TurnOn"));
    EXPECT_FALSE(toaster->hasBeenInitialized) << "active only at the end of the turn-on clip";
    proxy->OnAction001();
    EXPECT_TRUE(toaster->hasBeenInitialized);

    initializer->gameObject().SetActive(false);
    EXPECT_FALSE(toaster->hasBeenInitialized);
    EXPECT_TRUE(Clips().IsPlaying("TurnOff"));
}

TEST_F(ToasterTest, ASwitchOnBeforeItStartsIsNotOverriddenBySleep) {
    engine::GameObject* late = world.CreateGameObject("LateToaster", false);
    auto* other = late->AddComponent<ToasterRailsEnemy>();
    // Both toasters drive one Animation, so Clips() shows what the late one plays.
    other->toasterAnimation = toaster->toasterAnimation;
    other->toasterSleeping = toaster->toasterSleeping;
    other->toasterTurnOn = toaster->toasterTurnOn;
    late->SetActive(true);
    // Comes before the late toaster's first frame; if that frame then played the sleep clip, it
    // would replace the turn-on clip.
    other->InitializeToaster();
    Frames(1);
    EXPECT_TRUE(Clips().IsPlaying("TurnOn"));
}

TEST_F(ToasterTest, ItFollowsThePlayersXClampedByItsStoppers) {
    WakeUp();
    MovePlayer(engine::Vec3(2.0f, 0.5f, 10.0f));
    // The follow is smoothed, so it gets seconds to settle and a small tolerance.
    Seconds(3.0f);
    const engine::Vec3 following = body->transform().position();
    EXPECT_NEAR(following.x, 2.0f, 0.05f);
    EXPECT_FLOAT_EQ(following.y, 1.0f) << "the rail's own height";
    EXPECT_FLOAT_EQ(following.z, 0.0f) << "the rail's own depth";
    MovePlayer(engine::Vec3(9.0f, 0.5f, 10.0f));
    Seconds(3.0f);
    // Compared exactly, unlike the free follow above: at a stopper the body must stand on its x,
    // not merely near it.
    EXPECT_FLOAT_EQ(body->transform().position().x, 4.0f);
    MovePlayer(engine::Vec3(-9.0f, 0.5f, 10.0f));
    // The way from one stopper to the other is 8 units, so this leg gets longer than the others.
    Seconds(4.0f);
    EXPECT_FLOAT_EQ(body->transform().position().x, -4.0f);
}

TEST_F(ToasterTest, ItAimsOnlyWhileThePlayerIsBetweenTheStoppers) {
    toaster->aimOffset = 0.5f;
    WakeUp();
    MovePlayer(engine::Vec3(1.0f, 0.5f, 10.0f));
    Frames(1);
    // The aim point is the player's position raised by aimOffset: 0.5 + 0.5 = 1.0 in y.
    const engine::Vec3 aimed = glm::normalize(engine::Vec3(1.0f, 1.0f, 10.0f) - nose->transform().position());
    // A dot product above 0.9999 allows an error of about 0.8 degrees.
    EXPECT_GT(glm::dot(nose->transform().forward(), aimed), 0.9999f);

    // Exactly the right stopper's x, so this also pins down that the limits themselves count as
    // outside.
    MovePlayer(engine::Vec3(4.0f, 0.5f, 10.0f));
    // Taken before any frame runs, so it is still the aim at the old position.
    const engine::Quat kept = nose->transform().rotation();
    Frames(30);
    EXPECT_LT(engine::AngleBetween(nose->transform().rotation(), kept), 0.01f) << "at a stopper's x it keeps its aim";
}

TEST_F(ToasterTest, ItWindsUpAfterItsDelayAndShootsAtTheClipsShotMoment) {
    WakeUp();
    Seconds(1.5f);
    EXPECT_FALSE(Clips().IsPlaying("PreAttack"));
    Seconds(1.0f);
    EXPECT_TRUE(Clips().IsPlaying("PreAttack"));
    EXPECT_EQ(Count<ToastShootable>(), 0) << "the shot waits for the clip's moment";

    // Fires the clip's shot moment by hand; the wind-up alone makes no toast, and the delay
    // counter restarts at once.
    proxy->OnAction002();
    EXPECT_FLOAT_EQ(toaster->time, 0.0f);
    Frames(1);
    ASSERT_EQ(Count<ToastShootable>(), 1);
    const ToastShootable* toast = world.FindObjectOfType<ToastShootable>();
    const engine::Vec3 velocity = toast->toastShootableRigid->velocity();
    EXPECT_GT(glm::dot(glm::normalize(velocity), nose->transform().forward()), 0.999f);
    // The speed equals shootingPower, which SetUp sets to 3.
    EXPECT_NEAR(glm::length(velocity), 3.0f, 0.05f);
}

TEST_F(ToasterTest, AToastThatReachesThePlayerKillsAndOneThatFirstHitsTheFloorIsHarmless) {
    WakeUp();
    MovePlayer(engine::Vec3(0.0f, 0.5f, 6.0f));
    toaster->shootingPower = 12.0f;
    // Lets the nose turn to the player's new position before the shot, as the toast leaves along
    // the nose's forward axis.
    Frames(1);
    proxy->OnAction002();
    // The toast has about 5.4 units to go, from the nose at z = 0.6 to the player at z = 6, which
    // takes under half a second at 12 units a second.
    Seconds(1.0f);
    EXPECT_EQ(causes, std::vector<DeathCause>{DeathCause::Hit});

    // Puts the counter close to the 2 s delay, so that a revive that failed to reset it would be
    // noticed.
    toaster->time = 1.5f;
    DieAndRevive();
    EXPECT_EQ(Count<ToastShootable>(), 0) << "a revive clears the toasts";
    EXPECT_LT(toaster->time, 0.1f) << "a full delay before the next shot";
    nose->transform().SetForward(engine::Vec3(0.0f, -1.0f, 0.2f));
    // Shot directly, with no frame after the nose was turned to the floor, since a frame could aim
    // it at the player again.
    toaster->Shoot();
    Seconds(1.0f);
    ToastShootable* toast = world.FindObjectOfType<ToastShootable>();
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(toast->hasCollided);
    // The toast loses its deadly component altogether, whereas a disarmed Projectile keeps one
    // that is inactive.
    EXPECT_EQ(toast->GetComponent<DeathObject>(), nullptr);
    toast->OnCollisionEnter(HitBy(PlayerCollider()));
    // The earlier kill is the one entry; the contact after the floor must not add another.
    EXPECT_EQ(causes.size(), 1u);
    // The floor was hit within the second before, so more than 3 s have now passed since. No new
    // toast can spoil the count, because the shot moment is not fired again.
    Seconds(3.0f);
    EXPECT_EQ(Count<ToastShootable>(), 0) << "removed 3 s after its hit";
}

}  // namespace
