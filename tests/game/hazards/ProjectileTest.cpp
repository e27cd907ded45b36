// Thrown projectiles and their spawner: a launched projectile kills the player it reaches through
// its deadly component, is disarmed by its first contact, scales its speed only there, and is gone
// after a revive; the spawner keeps its rhythm.
#include "engine/core/Transform.h"
#include "game/hazards/Projectile.h"
#include "game/hazards/ProjectileSpawner.h"
#include "tests/game/hazards/HazardTestSupport.h"

using namespace tromble;
using tromble::testing::HazardRunTest;

namespace {

// Each test makes a ball carrying a Projectile, or a spawner that makes them, steps the world by
// frames or seconds, and then reads velocities, flags, live counts and the deaths gathered in
// `causes`. Throw() builds a template from JSON settings and places one instance; the spawner
// tests fill in the spawner's fields themselves. Where a test is about the reaction to a contact
// and not the flight, it hands HitBy() to OnCollisionEnter directly, so no real collision has to
// be arranged.
class ProjectileTest : public HazardRunTest {
protected:
    /// A projectile disarmed by its first contact, made at `position` facing +z.
    Projectile* Throw(const engine::Vec3& position, const std::string& settings) {
        // The settings are spliced in before the closing brace, so they must be complete JSON
        // members without a trailing comma; an empty string would leave a dangling comma.
        prefab = Ball(R"({"type": "Projectile", "m_disableDeathObjectOnCollision": "@ball", )" + settings + "}");
        engine::GameObject* object = engine::Instantiate(*prefab, position, engine::IdentityQuat());
        return object->GetComponent<Projectile>();
    }
    // Holds only the latest template: a second Throw() replaces it, while balls already in the
    // world live on.
    std::shared_ptr<engine::Prefab> prefab;
};

TEST_F(ProjectileTest, ADefaultLaunchFliesForwardAndKillsThePlayerItReaches) {
    Projectile* ball = Throw(engine::Vec3(0.0f, 0.5f, 4.0f), R"("m_shootingForce": 12, "m_shootingUpForce": 1)");
    // The launch happens at start, so a frame must pass before the velocity can be read.
    Frames(1);
    const engine::Vec3 velocity = ball->m_rb->velocity();
    EXPECT_NEAR(velocity.z, 12.0f, 0.01f);
    EXPECT_NEAR(velocity.y, 1.0f, 0.01f) << "the up impulse, no gravity on the body";
    // At 12 units a second from z = 4 the ball has about 12 units of reach here, which must
    // include the player.
    Seconds(1.0f);
    ASSERT_EQ(causes, std::vector<DeathCause>{DeathCause::Hit});
    EXPECT_TRUE(ball->m_collided);
    EXPECT_FALSE(ball->GetComponent<DeathObject>()->m_active);
}

TEST_F(ProjectileTest, AFirstHitOnTheFloorDisarmsItAndTurnsGravityOn) {
    Projectile* ball = Throw(engine::Vec3(0.0f, 2.0f, 0.0f), R"("m_shootOnStart": false)");
    ball->ShootWithForce(engine::Vec3(0.0f, -8.0f, 0.0f));
    // From y = 2 at 8 units a second downwards, half a second is ample to reach the floor.
    Seconds(0.5f);
    ASSERT_TRUE(ball->m_collided);
    EXPECT_TRUE(ball->m_rb->useGravity());
    ball->OnCollisionEnter(HitBy(PlayerCollider()));
    EXPECT_TRUE(causes.empty()) << "only the first contact is deadly";
}

TEST_F(ProjectileTest, EveryCollisionFiresItsEventsButOnlyTheFirstScalesTheSpeed) {
    Projectile* ball = Throw(engine::Vec3(5.0f, 3.0f, 0.0f),
                             R"("m_shootOnStart": false, "m_multiplyVelocityOnCollision": 0.5)");
    int fired = 0;
    engine::Subscription counting = ball->m_customEvents.Subscribe([&fired] { ++fired; });
    ball->m_rb->SetVelocity(engine::Vec3(8.0f, 0.0f, 0.0f));
    // No frame runs between the two contacts, so only the factor can change x: 8 * 0.5 = 4 at the
    // first, and a second scaling would show as 2.
    ball->OnCollisionEnter(HitBy(FloorCollider()));
    EXPECT_NEAR(ball->m_rb->velocity().x, 4.0f, 1e-4f);
    ball->OnCollisionEnter(HitBy(FloorCollider()));
    EXPECT_NEAR(ball->m_rb->velocity().x, 4.0f, 1e-4f);
    EXPECT_EQ(fired, 2);
}

TEST_F(ProjectileTest, TheConstantForceAcceleratesOnlyUntilTheFirstCollision) {
    Projectile* ball = Throw(engine::Vec3(-5.0f, 3.0f, 0.0f),
                             R"("m_shootOnStart": false, "m_constantForce": [3, 0, 0])");
    Seconds(1.0f);
    const float before = ball->m_rb->velocity().x;
    EXPECT_NEAR(before, 3.0f, 0.1f);
    ball->OnCollisionEnter(HitBy(FloorCollider()));
    Seconds(0.5f);
    // Had the force of 3 gone on for this half second, x would have grown by about 1.5.
    EXPECT_NEAR(ball->m_rb->velocity().x, before, 0.01f);
    EXPECT_LT(ball->m_rb->velocity().y, -1.0f) << "falling since the hit";
}

TEST_F(ProjectileTest, ItIsRemovedAfterItsTimeAndByARevive) {
    Throw(engine::Vec3(5.0f, 3.0f, 0.0f), R"("m_destroyAfterSeconds": 2)");
    Throw(engine::Vec3(-5.0f, 3.0f, 0.0f), R"("m_destroyAfter": false)");
    // Past the first ball's 2 s; the second has its timer off, so it is the one left for the
    // revive to clear.
    Seconds(2.2f);
    EXPECT_EQ(Count<Projectile>(), 1);
    DieAndRevive();
    EXPECT_EQ(Count<Projectile>(), 0);
}

TEST_F(ProjectileTest, ASpawnerShootsAtOnceThenOnItsRhythmAndSkipsShotsWhileNotInitialized) {
    engine::GameObject* node = Object("Nozzle", engine::Vec3(10.0f, 3.0f, 0.0f));
    // A yaw of 90 degrees turns the forward axis from +z to +x, which is why the launch is checked
    // on x.
    node->transform().SetEulerAngles(engine::Vec3(0.0f, 90.0f, 0.0f));
    engine::GameObject* owner = Object("Spawner");
    auto* spawner = owner->AddComponent<ProjectileSpawner>();
    // With the removal timer off, the live count equals the number of shots so far.
    spawner->m_projectilePrefab.prefab = Ball(
        R"({"type": "Projectile", "m_shootingForce": 2, "m_destroyAfter": false})");
    spawner->m_projectileSpawnNode = engine::Ref<engine::Transform>(&node->transform());
    spawner->m_shootInterval = 1.0f;

    spawner->Initialize();
    Frames(1);
    ASSERT_EQ(Count<Projectile>(), 1);
    const Projectile* first = world.FindObjectOfType<Projectile>();
    EXPECT_NEAR(first->m_rb->velocity().x, 2.0f, 0.01f) << "launched along the node's forward axis";
    // Shots fall at about 0, 1 and 2 s, so 2.1 s gives three.
    Seconds(2.1f);
    EXPECT_EQ(Count<Projectile>(), 3);

    spawner->m_initialized = false;
    // The shots due at about 3 and 4 s are skipped and not made up later: one more second after
    // switching back adds just one.
    Seconds(2.0f);
    EXPECT_EQ(Count<Projectile>(), 3);
    spawner->m_initialized = true;
    Seconds(1.0f);
    EXPECT_EQ(Count<Projectile>(), 4);

    spawner->Stop();
    Seconds(3.0f);
    EXPECT_EQ(Count<Projectile>(), 4);
}

TEST_F(ProjectileTest, ASpawnerLaunchesEachProjectileOnce) {
    engine::GameObject* node = Object("Nozzle", engine::Vec3(10.0f, 3.0f, 0.0f));
    auto* spawner = Object("Spawner")->AddComponent<ProjectileSpawner>();
    spawner->m_projectilePrefab.prefab = Ball(R"({"type": "Projectile", "m_shootingForce": 2})");
    spawner->m_projectileSpawnNode = engine::Ref<engine::Transform>(&node->transform());
    // The template would launch itself with 2 along the same axis, so a second launch would show
    // up as a speed of 7, not 5.
    Projectile* thrown = spawner->ShootWithForce(engine::Vec3(0.0f, 0.0f, 5.0f));
    ASSERT_NE(thrown, nullptr);
    Frames(2);
    EXPECT_NEAR(thrown->m_rb->velocity().z, 5.0f, 0.01f) << "its own launch at start does not add to it";
}

TEST_F(ProjectileTest, ASpawnerWithoutATemplateSaysSoAndMakesNothing) {
    // Must exist before the shot, as it has to be listening when the warning is written.
    engine::ScopedLogCapture log(engine::LogLevel::Warning);
    auto* spawner = Object("Spawner")->AddComponent<ProjectileSpawner>();
    EXPECT_EQ(spawner->ShootDefault(), nullptr);
    EXPECT_TRUE(log.Contains("ProjectileSpawner on 'Spawner' has no projectile template or no spawn node"));
}

}  // namespace
