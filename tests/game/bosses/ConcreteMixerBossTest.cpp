// The concrete mixer: its turn-and-spray cycle, when its stream kills, what shields the player,
// and its death.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimContent.h"
#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/bosses/ConcreteMixerBoss.h"
#include "tests/game/bosses/ClipSupport.h"
#include "tests/game/level/LevelObjectTestSupport.h"

using namespace tromble;
using tromble::testing::LevelObjectTest;

namespace {

// The loop matters: a one-second clip that played once would have ended before the 2.5 s check of
// the cycle test. With a looping clip, a player that reports nothing playing means the mixer
// stopped it.
std::shared_ptr<engine::AnimationClip> Clip(const std::string& name) {
    return tromble::testing::NamedClip(name, 1.0f, engine::WrapMode::Loop);
}

// Each test starts with an idle mixer at the origin and the player 12 units down +z, in line with
// the chute. Tests call Activate themselves, so their times count from that call.
class ConcreteMixerBossTest : public LevelObjectTest {
protected:
    void SetUp() override {
        LevelObjectTest::SetUp();
        manager = MakeGameManager(GameState::Ingame);
        player = MakePlayer(engine::Vec3(0.0f, 0.5f, 12.0f));
        // Created inactive so that the references, clips and mask below are all in place before
        // SetActive(true) brings the components to life.
        engine::GameObject* object = world.CreateGameObject("ConcreteMixer", false);
        mixer = object->AddComponent<ConcreteMixerBoss>();
        clips = object->AddComponent<engine::Animation>();
        engine::GameObject* nozzle = Object("Chute", engine::Vec3(0.0f, 0.5f, 1.0f));
        nozzle->transform().SetParent(&object->transform(), true);
        engine::GameObject* streamObject = Object("Stream");
        stream = streamObject->AddComponent<engine::ParticleSystem>();
        stream->Stop();
        // World space lets the particle test compare particle positions directly with the wall's
        // z.
        stream->simulationSpace = engine::ParticleSimulationSpace::World;
        mixer->m_animation = engine::Ref<engine::Animation>(clips);
        mixer->m_mixingClip = Clip("Mixing");
        mixer->m_shootingClip = Clip("Shooting");
        mixer->m_deathClip = Clip("Death");
        mixer->m_streamParticleSystem = engine::Ref<engine::ParticleSystem>(stream);
        mixer->m_raycastTransform = engine::Ref<engine::Transform>(&nozzle->transform());
        // Every layer bit is set, so the mask filters out none of the objects a test puts in the
        // stream's path.
        mixer->m_LayerMask.value = ~0u;
        mixer->m_causeOfDeath = DeathCause::Squished;
        object->SetActive(true);
        failed = GameManager::OnFailed.Subscribe([this](DeathCause cause) { causes.push_back(cause); });
        Frames(1);
    }
    // A kill shows up as the move to WaitingForRevive, so this also turns false if something later
    // changes the state again.
    bool Killed() const { return manager->GameState == GameState::WaitingForRevive; }
    /// A solid wall across the stream's path, `z` units along it.
    engine::GameObject* Wall(float z) {
        engine::GameObject* wall = Object("Wheelbarrow", engine::Vec3(0.0f, 0.5f, z));
        wall->AddComponent<engine::BoxCollider>()->SetSize(engine::Vec3(6.0f, 4.0f, 0.5f));
        return wall;
    }

    GameManager* manager = nullptr;
    PlayerCharacter* player = nullptr;
    ConcreteMixerBoss* mixer = nullptr;
    engine::Animation* clips = nullptr;
    engine::ParticleSystem* stream = nullptr;
    engine::Subscription failed;
    // Collects every reported cause in order, so a test can check both the cause and that it was
    // reported once.
    std::vector<DeathCause> causes;
};

// Twelve seconds outlast a full 10.3 s cycle, with the player unshielded in front of the chute.
TEST_F(ConcreteMixerBossTest, ItDoesNothingUntilActivated) {
    Seconds(12.0f);
    EXPECT_FALSE(mixer->m_followPlayer);
    EXPECT_FALSE(stream->IsPlaying());
    EXPECT_FALSE(Killed());
}

TEST_F(ConcreteMixerBossTest, TheCycleMixesWindsUpSpraysAndRestsOnItsTimes) {
    struct Phase {
        float at;  // seconds after Activate
        const char* clip;
        bool streamShows, canShoot, deadly;
    };
    // A null clip means that nothing may be playing. The last two rows repeat 2.5 s and 6.5 s one
    // cycle of 10.3 s later, at 12.8 s and 16.8 s. At 8.8 s canShoot is still true though the
    // stream is no longer deadly, so the two flags are not interchangeable.
    const Phase phases[] = {
        {2.5f, "Mixing", false, false, false},        {5.15f, "Shooting", true, false, false},
        {6.5f, "Shooting", true, true, true},         {8.8f, nullptr, false, true, false},
        {9.8f, nullptr, false, false, false},         {10.3f + 2.5f, "Mixing", false, false, false},
        {10.3f + 6.5f, "Shooting", true, true, true},
    };
    Wall(6.0f);  // keeps the player alive through the whole run of the cycle
    mixer->Activate();
    float elapsed = 0.0f;
    for (const Phase& phase : phases) {
        // Seconds advances by a span while the table holds absolute times, so the second row runs
        // 5.15 - 2.5 = 2.65 s.
        Seconds(phase.at - elapsed);
        elapsed = phase.at;
        SCOPED_TRACE(phase.at);
        if (phase.clip) EXPECT_TRUE(clips->IsPlaying(phase.clip));
        else EXPECT_FALSE(clips->IsPlaying());
        EXPECT_EQ(stream->IsPlaying(), phase.streamShows);
        EXPECT_EQ(mixer->m_canShoot, phase.canShoot);
        EXPECT_EQ(mixer->m_isDeadly, phase.deadly);
        EXPECT_TRUE(mixer->m_followPlayer);
    }
    EXPECT_FALSE(Killed());
}

TEST_F(ConcreteMixerBossTest, ItTurnsToFaceThePlayerAlmostAtOnce) {
    player->transform().SetPosition(engine::Vec3(12.0f, 0.5f, 0.0f));
    mixer->Activate();
    Frames(2);
    EXPECT_NEAR(mixer->transform().forward().x, 1.0f, 0.01f);
    // The player is 0.5 higher than the mixer's origin. Aiming straight at it would tilt forward.y
    // to about 0.5 / 12 = 0.04 and fail, so the turn has to stay level.
    EXPECT_NEAR(mixer->transform().forward().y, 0.0f, 0.01f);
}

TEST_F(ConcreteMixerBossTest, TheStreamKillsOnlyDuringItsDeadlySeconds) {
    mixer->Activate();
    Seconds(5.25f);
    EXPECT_FALSE(Killed()) << "the 0.3 s wind-up does not kill";
    // This brings the total to 5.45 s, just past the end of the wind-up.
    Seconds(0.2f);
    EXPECT_TRUE(Killed());
    EXPECT_EQ(causes, std::vector<DeathCause>{DeathCause::Squished});
}

TEST_F(ConcreteMixerBossTest, SteppingIntoTheStreamAfterItsDeadlySecondsIsSafe) {
    engine::GameObject* wall = Wall(6.0f);
    mixer->Activate();
    Seconds(8.45f);
    wall->SetActive(false);
    // Ends at 10.25 s, just short of the next cycle at 10.3 s. The span also covers 8.8 s, when
    // canShoot is still true, so that flag alone must not kill.
    Seconds(1.8f);
    EXPECT_FALSE(Killed());
}

TEST_F(ConcreteMixerBossTest, ASolidObjectShieldsThePlayerAndCutsTheStreamThere) {
    Wall(6.0f);
    engine::Particle nearChute;
    nearChute.position = engine::Vec3(0.0f, 0.5f, 3.0f);
    // The long lifetime rules out ageing: a particle that vanishes within the 0.1 s below was
    // removed by the mixer.
    nearChute.remainingLifetime = nearChute.startLifetime = 9.0f;
    engine::Particle pastWall = nearChute;
    pastWall.position = engine::Vec3(0.0f, 0.5f, 9.0f);
    mixer->Activate();
    Seconds(5.35f);
    // Placed once the stream is already running, with one particle on each side of the wall.
    stream->SetParticles({nearChute, pastWall});
    Seconds(0.1f);
    bool nearChuteLeft = false;
    for (const engine::Particle& particle : stream->GetParticles()) {
        EXPECT_LT(particle.position.z, 6.0f) << "nothing of the stream shows past the wall";
        nearChuteLeft = nearChuteLeft || std::abs(particle.position.z - 3.0f) < 0.01f;
    }
    // Without this check, wiping out every particle would pass the loop above.
    EXPECT_TRUE(nearChuteLeft);
    EXPECT_FALSE(Killed());
}

TEST_F(ConcreteMixerBossTest, ATriggerVolumeInTheWayDoesNotShieldThePlayer) {
    // Sits where the other tests put the wall, so the difference in outcome comes from its being a
    // trigger.
    TriggerVolume("Dust", engine::Vec3(0.0f, 0.5f, 6.0f), engine::Vec3(6.0f, 4.0f, 1.0f))->SetActive(true);
    mixer->Activate();
    Seconds(5.5f);
    EXPECT_TRUE(Killed());
}

TEST_F(ConcreteMixerBossTest, TheStreamDoesNotKillOutsideTheRun) {
    manager->SetGameState(GameState::InCutscene);
    mixer->Activate();
    Seconds(7.0f);
    // Comparing with the cutscene state catches any change of state, not just a kill.
    EXPECT_EQ(manager->GameState, GameState::InCutscene);
}

TEST_F(ConcreteMixerBossTest, AKilledMixerPlaysItsDeathAndNeitherTurnsNorSprays) {
    engine::GameObject* wall = Wall(6.0f);
    mixer->Activate();
    Seconds(6.0f);
    // Killed at 6 s, in the middle of the deadly spray, and the shield goes before the next frame,
    // so a stream that lingered would hit the player.
    mixer->Kill();
    wall->SetActive(false);
    Frames(1);
    EXPECT_TRUE(clips->IsPlaying("Death"));
    EXPECT_FALSE(stream->IsPlaying());
    Seconds(12.0f);
    EXPECT_FALSE(Killed()) << "the player stands in front of the chute through a whole cycle";
    EXPECT_FALSE(mixer->m_isActivated);
    const engine::Quat facing = mixer->transform().rotation();
    player->transform().SetPosition(engine::Vec3(12.0f, 0.5f, 0.0f));
    Seconds(1.0f);
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between them: the 90 degree turn towards the player
    // would give about 0.71.
    EXPECT_NEAR(std::abs(glm::dot(mixer->transform().rotation(), facing)), 1.0f, 1e-4f);
}

// The shipped clips: the lamp is lit and the beeps sound before every spray, never during it.
TEST_F(ConcreteMixerBossTest, TheShippedClipsWarnASecondBeforeEverySpray) {
    // The test never switches the lamp or the beep itself; the loop below reads their active flags
    // to see what the playing clips do to them.
    engine::GameObject* lamp = Object("LampOn");
    engine::GameObject* lampParent = Object("Lamp");
    lamp->transform().SetParent(&lampParent->transform(), false);
    lampParent->transform().SetParent(&mixer->transform(), false);
    engine::GameObject* beep = Object("WarnBeep");
    beep->transform().SetParent(&mixer->transform(), false);
    const auto load = [](const char* path) { return engine::Assets::Load<engine::AnimationClip>(path); };
    mixer->m_mixingClip = load("clips/level/MixerMixing");
    mixer->m_shootingClip = load("clips/level/MixerShooting");
    ASSERT_TRUE(mixer->m_mixingClip && mixer->m_shootingClip);
    clips->AddClip(mixer->m_mixingClip);
    clips->AddClip(mixer->m_shootingClip);
    Wall(6.0f);
    mixer->Activate();
    // Starting at 100 makes a first spray with no beep before it fail the one-second limit.
    float lampLitFor = 0.0f, sinceBeep = 100.0f;
    int sprays = 0;
    bool wasDeadly = false;
    for (int frame = 0; frame < 35 * 60; ++frame) {
        Frames(1);
        // Any unlit frame resets the count, so the 1.4 s must be unbroken.
        lampLitFor = lamp->activeSelf() ? lampLitFor + tromble::testing::kFrame : 0.0f;
        sinceBeep = beep->activeSelf() ? 0.0f : sinceBeep + tromble::testing::kFrame;
        // Only the first deadly frame of a spray counts, since the flag stays true for many
        // frames.
        if (mixer->m_isDeadly && !wasDeadly) {
            ++sprays;
            EXPECT_GE(lampLitFor, 1.4f) << "spray " << sprays;
            EXPECT_LT(sinceBeep, 1.0f) << "spray " << sprays;
        }
        if (mixer->m_isDeadly) {
            EXPECT_FALSE(beep->activeSelf()) << "no beep during the spray";
        }
        wasDeadly = mixer->m_isDeadly;
    }
    // At sixty frames a second the loop lasts 35 s. Sprays turn deadly at about 5.3, 15.6 and 25.9
    // s, and a fourth would come only after 36 s.
    EXPECT_EQ(sprays, 3);
}

}  // namespace
