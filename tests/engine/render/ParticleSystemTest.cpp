// Particle systems simulated headless: emission over time and in bursts, lifetimes, delays,
// local and world simulation, play/stop reach, reading and writing particles, stop actions,
// time scale and what gets drawn.
#include <gtest/gtest.h>

#include "RenderSceneFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
namespace {

// Builds small particle scenes in the fixture's world and steps them at 60 frames a second. The
// seed is set in the constructor, which runs anew for each test, so random draws do not depend on
// which tests ran before.
class ParticleSystemTest : public RenderSceneFixture {
protected:
    ParticleSystemTest() { Random::Seed(1234); }

    // A system at `position` that emits from one point with no speed, set up by `setup` before
    // its object is activated (so playOnAwake sees the settings).
    ParticleSystem* AddSystem(const std::string& name, const std::function<void(ParticleSystem&)>& setup = {},
                              Vec3 position = Vec3(0.0f)) {
        GameObject* object = world.CreateGameObject(name, false);
        object->transform().SetPosition(position);
        auto* system = object->AddComponent<ParticleSystem>();
        system->emission.rateOverTime = 0.0f;
        system->startSpeed = 0.0f;
        // A box of zero size puts new particles exactly at the emitter, so the tests can predict
        // positions without allowing for a random spread.
        system->shape.type = ParticleShapeType::Box;
        system->shape.size = Vec3(0.0f);
        // Runs after the defaults above so that a test can override them.
        if (setup) setup(*system);
        object->SetActive(true);
        return system;
    }

    // Rounds to whole frames before stepping: 0.45 seconds is 27 steps. Without the added half, a
    // product that lands just below 27 would be cut to 26 and shift the timings the tests rely on.
    void Seconds(float seconds) {
        for (int i = 0; i < int(seconds * 60.0f + 0.5f); ++i) world.Step(1.0f / 60.0f);
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateOverTime) {
    // At 10 a second, 60 steps give 10 particles and 90 steps give 15.
    ParticleSystem* system = AddSystem("Smoke", [](ParticleSystem& s) { s.emission.rateOverTime = 10.0f; });
    Seconds(1.0f);
    EXPECT_EQ(system->particleCount(), 10);
    Seconds(0.5f);
    EXPECT_EQ(system->particleCount(), 15);
    EXPECT_TRUE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, BurstsFireAtTheirTimesInEveryCycle) {
    ParticleSystem* system = AddSystem("Sparks", [](ParticleSystem& s) {
        s.duration = 1.0f;
        s.emission.bursts = {{0.0f, 5}, {0.5f, 3}};
    });
    // This step fires the burst at time 0. The waits below then end at 28, 34 and 64 frames, about
    // 0.47, 0.57 and 1.07 seconds, which lie just before the second burst, just after it and just
    // after the cycle restarts.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(system->particleCount(), 5);
    Seconds(0.45f);
    EXPECT_EQ(system->particleCount(), 5);
    Seconds(0.1f);
    EXPECT_EQ(system->particleCount(), 8);
    Seconds(0.5f);  // into the second cycle
    EXPECT_EQ(system->particleCount(), 13);
}

TEST_F(ParticleSystemTest, ABurstAtTheVeryEndOfAOneShotCycleFires) {
    ParticleSystem* system = AddSystem("Pop", [](ParticleSystem& s) {
        s.looping = false;
        s.duration = 0.5f;
        // The burst time equals the duration, and without looping there is no next cycle that
        // could pick it up, so the end of the cycle has to count as inside it.
        s.emission.bursts = {{0.5f, 3}};
    });
    Seconds(0.6f);
    EXPECT_EQ(system->particleCount(), 3);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetimeAndAOneShotThenStops) {
    ParticleSystem* system = AddSystem("Puff", [](ParticleSystem& s) {
        s.looping = false;
        s.duration = 0.1f;
        s.startLifetime = 0.5f;
        s.emission.bursts = {{0.0f, 4}};
    });
    Seconds(0.4f);
    EXPECT_EQ(system->particleCount(), 4);
    EXPECT_TRUE(system->IsPlaying());  // its cycle ended, but particles are left
    const std::vector<Particle> particles = system->GetParticles();
    // A particle does not age in the step that emits it. After 24 steps it has aged 23 frames, so
    // 0.5 - 0.4 + 1/60, about 0.117 seconds, remain.
    EXPECT_NEAR(particles[0].remainingLifetime, 0.5f - 0.4f + 1.0f / 60.0f, 1e-4f);
    EXPECT_EQ(particles[0].startLifetime, 0.5f);
    // Nine more steps bring the age to 32 frames, about 0.53 seconds, which is past the lifetime
    // of 0.5.
    Seconds(0.15f);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, TheStartDelayHoldsTheFirstEmission) {
    ParticleSystem* system = AddSystem("Late", [](ParticleSystem& s) {
        s.startDelay = 0.5f;
        s.emission.bursts = {{0.0f, 2}};
    });
    Seconds(0.45f);
    EXPECT_EQ(system->particleCount(), 0);
    // Waiting out the delay already counts as playing, even with no particle alive.
    EXPECT_TRUE(system->IsPlaying());
    // 33 steps have now passed, 0.55 seconds, so the delay of 0.5 is over and the burst at time 0
    // of the cycle fires.
    Seconds(0.1f);
    EXPECT_EQ(system->particleCount(), 2);
}

TEST_F(ParticleSystemTest, LocalParticlesFollowAMovingEmitterAndWorldParticlesStay) {
    struct Case {
        ParticleSimulationSpace space;
        Vec3 expected;
    };
    const Case cases[] = {
        {ParticleSimulationSpace::Local, Vec3(5, 1, 0)},
        {ParticleSimulationSpace::World, Vec3(0, 1, 0)},
    };
    for (const Case& c : cases) {
        ParticleSystem* system = AddSystem(
            "Trail",
            [&c](ParticleSystem& s) {
                s.simulationSpace = c.space;
                s.emission.bursts = {{0.0f, 1}};
            },
            Vec3(0, 1, 0));
        world.Step(1.0f / 60.0f);
        // The move comes after the particle was born. It has no speed of its own, so any change in
        // its position comes from the emitter. GetParticles reports world positions in both
        // spaces, which lets the two cases share one check.
        system->transform().SetPosition(Vec3(5, 1, 0));
        world.Step(1.0f / 60.0f);
        ASSERT_EQ(system->particleCount(), 1);
        EXPECT_NEAR(glm::distance(system->GetParticles()[0].position, c.expected), 0.0f, 1e-4f)
            << EnumToString(c.space);
    }
}

TEST_F(ParticleSystemTest, ParticlesFlyAlongTheEmitterAndFallWithGravity) {
    ParticleSystem* system = AddSystem("Jet", [](ParticleSystem& s) {
        s.simulationSpace = ParticleSimulationSpace::World;
        s.startSpeed = 2.0f;
        s.gravityModifier = 1.0f;
        s.emission.bursts = {{0.0f, 1}};
    });
    // Turned before the first step, so the burst leaves in the new direction. World particles keep
    // the velocity they were born with.
    system->transform().SetEulerAngles(Vec3(0, 90, 0));  // +Z turns to +X
    world.Step(1.0f / 60.0f);
    // The particle was born in the step before, so it now ages exactly 60 frames: 2 units a second
    // carry it 2 along X.
    Seconds(1.0f);
    const Particle particle = system->GetParticles()[0];
    EXPECT_NEAR(particle.velocity.x, 2.0f, 1e-4f);
    EXPECT_NEAR(particle.velocity.y, -9.81f, 0.01f);
    EXPECT_NEAR(particle.position.x, 2.0f, 1e-3f);
    // The exact fall is 9.81 / 2, about 4.9. The bound is loose because stepping in frames misses
    // that value slightly.
    EXPECT_LT(particle.position.y, -4.5f);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystemsOnlyWithChildren) {
    struct Case {
        bool withChildren;
        bool childPlaying;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        ParticleSystem* parent = AddSystem("Parent", [](ParticleSystem& s) { s.playOnAwake = false; });
        ParticleSystem* child = AddSystem("Child", [](ParticleSystem& s) { s.playOnAwake = false; });
        // The child must be attached before Play, because a call on the parent reaches child
        // systems through the hierarchy.
        child->transform().SetParent(&parent->transform());
        parent->Play();
        EXPECT_TRUE(child->IsPlaying());
        parent->Stop(c.withChildren);
        EXPECT_FALSE(parent->IsPlaying());
        EXPECT_EQ(child->IsPlaying(), c.childPlaying) << "withChildren " << c.withChildren;
        // The child may still be playing here, in the second case, so it is stopped by hand before
        // the check that Play(false) leaves it alone.
        child->Stop();
        parent->Play(false);
        EXPECT_TRUE(parent->IsPlaying());
        EXPECT_FALSE(child->IsPlaying());
    }
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutAndClearRemovesThem) {
    ParticleSystem* system = AddSystem("Rain", [](ParticleSystem& s) { s.emission.rateOverTime = 60.0f; });
    Seconds(0.5f);
    // The count is taken from the run instead of being written out, since the test is about it
    // staying the same after Stop: nothing new is emitted and nothing is removed early.
    const int count = system->particleCount();
    system->Stop();
    Seconds(0.5f);
    EXPECT_EQ(system->particleCount(), count);
    EXPECT_FALSE(system->IsPlaying());
    // IsPlaying and IsAlive part ways here: a stopped system stays alive while it still has
    // particles, until Clear removes them.
    EXPECT_TRUE(system->IsAlive());
    system->Clear();
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, WrittenParticlesAreWhatIsReadBackInWorldSpace) {
    ParticleSystem* system = AddSystem(
        "Stream",
        [](ParticleSystem& s) {
            s.emission.bursts = {{0.0f, 3}};
        },
        Vec3(10, 0, 0));
    world.Step(1.0f / 60.0f);
    std::vector<Particle> particles = system->GetParticles();
    ASSERT_EQ(particles.size(), 3u);
    // The emitter stands at x = 10, so this point is 2 to its right. Reading back 12 shows that
    // writing and reading use the same world coordinates.
    particles[0].position = Vec3(12, 1, 0);
    particles[0].velocity = Vec3(0, 0, 1);
    // Writing a spent particle does not drop it at once. It keeps its slot until the next step,
    // which is why index 2 is still the third particle in the read below.
    particles[1].remainingLifetime = 0.0f;
    // A size of zero is no reason to die, so this particle is one of the two left after the step.
    particles[2].size = 0.0f;
    system->SetParticles(particles);

    const std::vector<Particle> read = system->GetParticles();
    EXPECT_NEAR(glm::distance(read[0].position, Vec3(12, 1, 0)), 0.0f, 1e-5f);
    EXPECT_EQ(read[2].size, 0.0f);
    world.Step(1.0f / 60.0f);
    ASSERT_EQ(system->particleCount(), 2);  // the one with no life left died
    EXPECT_NEAR(system->GetParticles()[0].position.z, 1.0f / 60.0f, 1e-5f);
}

TEST_F(ParticleSystemTest, StopActionsRunOnceTheLastParticleDied) {
    struct Case {
        ParticleStopAction action;
        bool found;
        bool active;
    };
    const Case cases[] = {
        {ParticleStopAction::Destroy, false, false},
        {ParticleStopAction::Disable, true, false},
        {ParticleStopAction::None, true, true},
    };
    for (const Case& c : cases) {
        // The action is part of the name, so objects left over from earlier rounds cannot match
        // the lookups.
        const std::string name = "Burst" + EnumToString(c.action);
        // The returned pointer is not kept, because in the Destroy case the system is gone before
        // the round ends.
        AddSystem(name, [&c](ParticleSystem& s) {
            s.looping = false;
            s.duration = 0.2f;
            s.startLifetime = 0.3f;
            s.emission.bursts = {{0.0f, 2}};
            s.stopAction = c.action;
        });
        Seconds(0.2f);
        // After 0.2 seconds the cycle is over, but the particles live for 0.3, so the stop action
        // must not have run yet.
        ASSERT_NE(world.Find(name), nullptr) << name;
        Seconds(0.2f);
        EXPECT_EQ(world.Find(name) != nullptr, c.active) << name;  // Find sees active objects only
        // Find cannot tell a disabled object from a destroyed one, so the full object list is
        // searched as well.
        const bool exists = std::any_of(world.Objects().begin(), world.Objects().end(),
                                        [&name](const auto& o) { return o->name() == name; });
        EXPECT_EQ(exists, c.found) << name;
    }
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesParticles) {
    ParticleSystem* system = AddSystem("Frozen", [](ParticleSystem& s) {
        s.emission.rateOverTime = 30.0f;
        s.startSpeed = 1.0f;
    });
    Seconds(0.5f);
    const std::vector<Particle> before = system->GetParticles();
    Time::SetTimeScale(0.0f);
    Seconds(0.5f);
    // The time scale is global. It goes back to 1 before the assertions, since a failing ASSERT
    // leaves the test at once and would carry the frozen time into later tests.
    Time::SetTimeScale(1.0f);
    const std::vector<Particle> after = system->GetParticles();
    // Equal counts show that emission froze too, not just the motion and ageing of the particles.
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.back().position, before.back().position);
    EXPECT_EQ(after.back().remainingLifetime, before.back().remainingLifetime);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    ParticleSystem* system = AddSystem("Capped", [](ParticleSystem& s) {
        s.maxParticles = 4;
        s.emission.bursts = {{0.0f, 10}};
    });
    world.Step(1.0f / 60.0f);
    // The burst asks for 10 with room for 4, so it is cut short at the limit.
    EXPECT_EQ(system->particleCount(), 4);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    const auto run = [this](const std::string& name) {
        // Seeded before the system is created, so any draw made during its setup belongs to the
        // repeated sequence too.
        Random::Seed(99);
        ParticleSystem* system = AddSystem(name, [](ParticleSystem& s) {
            s.shape = {ParticleShapeType::Sphere, 2.0f, 0.0f, Vec3(1.0f)};
            s.startSpeed = 3.0f;
            s.emission.bursts = {{0.0f, 5}};
        });
        world.Step(1.0f / 60.0f);
        std::vector<Vec3> positions;
        for (const Particle& p : system->GetParticles()) positions.push_back(p.position);
        // Switched off after its particles were read, so the first system takes no part in the
        // step of the second run.
        system->gameObject().SetActive(false);
        return positions;
    };
    const std::vector<Vec3> first = run("A");
    EXPECT_EQ(first, run("B"));
    // Particles start within the radius of 2 and can have moved one frame at speed 3, which is
    // 0.05, so none may be farther out than 2.05.
    for (const Vec3& p : first) EXPECT_LE(glm::length(p), 2.0f + 3.0f / 60.0f + 1e-4f);
}

TEST_F(ParticleSystemTest, ConeParticlesLeaveWithinTheConeAngle) {
    ParticleSystem* system = AddSystem("Cone", [](ParticleSystem& s) {
        s.shape = {ParticleShapeType::Cone, 0.5f, 30.0f, Vec3(1.0f)};
        s.startSpeed = 1.0f;
        s.emission.bursts = {{0.0f, 50}};
    });
    world.Step(1.0f / 60.0f);
    for (const Particle& p : system->GetParticles()) {
        EXPECT_LE(AngleBetween(p.velocity, Vectors::Forward), 30.0f + 1e-3f);
        // Vec2 drops Z, the axis of the cone, which leaves the distance from that axis. It is
        // limited by the base radius of 0.5 plus one frame of travel at speed 1.
        EXPECT_LE(glm::length(Vec2(p.position)), 0.5f + 1.0f / 60.0f);
    }
}

TEST_F(ParticleSystemTest, DrawnParticlesTakeTheCurvesAndTheTint) {
    // Billboards are recorded in a camera's pass, so without a camera there would be nothing to
    // look at.
    AddCamera("Main");
    ParticleSystem* system = AddSystem(
        "Glow",
        [](ParticleSystem& s) {
            s.startLifetime = 1.0f;
            s.startSize = 2.0f;
            s.startColor = Color(1, 1, 1, 1);
            s.sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
            // Colour and alpha have separate keys: red turns to blue while alpha falls from 1 to
            // 0.
            s.colorOverLifetime = Gradient({{0, Color(1, 0, 0, 1)}, {1, Color(0, 0, 1, 1)}}, {{0, 1}, {1, 0}});
            s.emission.bursts = {{0.0f, 1}};
            s.additive = true;
        },
        Vec3(0, 3, 0));
    // The tint is set through the AnimatedColor base, as code that knows nothing of particles
    // would do it.
    AnimatedColor& tint = *system;
    tint.SetAnimatedColor(Color(1, 1, 1, 0.5f));
    world.Step(1.0f / 60.0f);
    Seconds(0.5f);  // the particle is half way through its life when drawn

    const CameraPass& pass = device.LastFrame().passes[0];
    ASSERT_EQ(pass.billboards.size(), 1u);
    const BillboardSet& set = pass.billboards[0];
    EXPECT_TRUE(set.additive);
    // No texture was set, so the system falls back on the device's blob texture.
    EXPECT_EQ(set.texture, device.BlobShadowTexture());
    ASSERT_EQ(set.billboards.size(), 1u);
    const Billboard& b = set.billboards[0];
    EXPECT_NEAR(glm::distance(b.position, Vec3(0, 3, 0)), 0.0f, 1e-5f);
    // Half way through, the size curve gives 0.5, and 0.5 times the start size of 2 is 1.
    EXPECT_NEAR(b.size, 1.0f, 0.02f);
    EXPECT_NEAR(b.color.r, 0.5f, 0.02f);
    EXPECT_NEAR(b.color.b, 0.5f, 0.02f);
    // The gradient's alpha of 0.5 is multiplied by the tint's 0.5.
    EXPECT_NEAR(b.color.a, 0.25f, 0.02f);
    // The qualified name is needed because the local variable `system` hides the fixture's
    // function.
    EXPECT_EQ(RenderSceneFixture::system().Stats().particles, 1);
}

}  // namespace
}  // namespace engine
