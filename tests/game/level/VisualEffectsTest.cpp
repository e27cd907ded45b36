// Look and animation helpers: scrolling texture, colour fades, lines through moving points,
// self-removing particle bursts, the per-camera fog switch, animation start times and speeds,
// and the navigation-link helpers.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/ColorFadeEffect.h"
#include "game/level/DestroyObjectAfterParticleFinish.h"
#include "game/level/IgnoreFog.h"
#include "game/level/LineRendererThroughTransforms.h"
#include "game/level/MaterialOffsetOverTime.h"
#include "game/level/OffMeshLinkExt.h"
#include "game/level/RandomAnimationStartTime.h"
#include "game/level/SetAnimationStartTime.h"
#include "game/level/VariateAnimationSpeed.h"

namespace tromble {
namespace {

using engine::Color;
using engine::Vec3;

// The tests build small objects in a world of their own, step it by hand in sixtieths of a second
// and read the component state back, so results don't depend on the machine's speed. Helpers that
// act when enabled go on an object created inactive, which is activated once its fields are set;
// the others are configured on a live object before the first step. Random numbers, fog settings
// and input state are shared by the whole process, so the tests that rely on them seed or reset
// them first.
constexpr float kEffectFrame = 1.0f / 60.0f;
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kYellow{1.0f, 1.0f, 0.0f, 1.0f};

// Compares all four channels, alpha included, and goes on after a mismatch so that one run reports
// each wrong channel. A failure is reported at this helper's line, which is why looping callers
// add a SCOPED_TRACE.
void ExpectColorNear(const Color& actual, const Color& expected, float tolerance) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
}

// GoogleTest constructs the fixture anew for each test, so objects and component pointers from one
// test don't reach the next.
class VisualEffectsTest : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kEffectFrame);
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.5 s is 30 frames even if the
    // division comes out as 29.99999, which a bare cast would cut to 29. Meant for times of zero
    // or more, as the cast cuts towards zero.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kEffectFrame + 0.5f)); }
    engine::GameObject* Make(const std::string& name, Vec3 position = Vec3(0.0f)) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform().SetPosition(position);
        return object;
    }
    // A default clip of `length` seconds on a new object's animation player.
    engine::Animation* MakeAnimated(float length, engine::GameObject* object) {
        // The clip's name is the key the tests use later in State("Swing"). The player takes the
        // clip twice below, as its default and through AddClip.
        auto clip = std::make_shared<engine::AnimationClip>("Swing");
        clip->SetLength(length);
        clip->SetWrapMode(engine::WrapMode::Loop);
        auto* player = object->AddComponent<engine::Animation>();
        player->clip = clip;
        player->AddClip(clip);
        return player;
    }

    engine::World world;
};

TEST_F(VisualEffectsTest, MaterialOffsetScrollsAlongVAtItsSpeed) {
    engine::GameObject* belt = Make("Belt");
    auto* renderer = belt->AddComponent<engine::MeshRenderer>();
    // A non-zero U offset shows that scrolling keeps the other axis; starting from 0 would not
    // tell "kept" from "reset".
    renderer->material.textureOffset = engine::Vec2(0.25f, 0.0f);
    auto* scroll = belt->AddComponent<MaterialOffsetOverTime>();
    scroll->m_speed = 0.6f;
    Frames(60);
    EXPECT_NEAR(renderer->material.textureOffset.x, 0.25f, 1e-6f);
    EXPECT_NEAR(renderer->material.textureOffset.y, 0.6f, 1e-3f);
    // The new speed applies from the current offset on: 0.6 - 0.6 * 0.5 s = 0.3. An offset worked
    // out as total time times current speed would give 1.5 * -0.6 = -0.9 here.
    scroll->SetSpeed(-0.6f);
    Frames(30);
    EXPECT_NEAR(renderer->material.textureOffset.y, 0.3f, 1e-3f);
}

class ColorFadeTest : public VisualEffectsTest {
protected:
    // Builds the fade under an inactive parent, so that activating it at the end starts the fade
    // with both sprites and all flags in place. Call it once per test: sprites keeps growing, and
    // a second fade would also receive the first one's renderers.
    ColorFadeEffect* MakeFade(bool pingPong, bool disableAfter) {
        engine::GameObject* object = world.CreateGameObject("Fade", false);
        for (const char* name : {"A", "B"}) {
            engine::GameObject* sprite = Make(name);
            sprites.push_back(sprite->AddComponent<engine::SpriteRenderer>());
            sprite->transform().SetParent(&object->transform());
        }
        auto* fade = object->AddComponent<ColorFadeEffect>();
        for (auto* sprite : sprites) fade->m_sprites.emplace_back(sprite);
        // No colours are set here, so the red and yellow the tests expect are the component's own
        // defaults.
        fade->m_pingPong = pingPong;
        fade->m_disableObjectsAfter = disableAfter;
        fade->m_startOnEnable = true;
        object->SetActive(true);
        return fade;
    }
    // In creation order: index 0 is "A" and index 1 is "B". The world keeps the renderers; these
    // are plain pointers to them.
    std::vector<engine::SpriteRenderer*> sprites;
};

TEST_F(ColorFadeTest, PingPongGoesToTheEndColourInAboutASecondAndBackAgainRepeatedly) {
    MakeFade(true, false);
    ExpectColorNear(sprites[0]->color, kRed, 1e-6f);  // applied as soon as it is enabled
    struct Sample {
        float at;
        Color expected;
    };
    // Times count from activation, and a full cycle takes two seconds. Red and yellow differ only
    // in green, so the tolerance of 0.1 used below equals a tenth of a second of fade, or six
    // frames.
    const Sample samples[] = {
        {0.5f, engine::Lerp(kRed, kYellow, 0.5f)},
        {1.0f, kYellow},
        {1.5f, engine::Lerp(kRed, kYellow, 0.5f)},
        {2.0f, kRed},
        {3.0f, kYellow},
        {4.0f, kRed},
    };
    float elapsed = 0.0f;
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.at);
        // Steps only the difference to the previous sample, for example 1.0 s between the samples
        // at 2.0 and 3.0.
        Seconds(sample.at - elapsed);
        elapsed = sample.at;
        // About a second per half: a few frames of slack over four seconds.
        for (auto* sprite : sprites) ExpectColorNear(sprite->color, sample.expected, 0.1f);
    }
}

TEST_F(ColorFadeTest, AOneWayFadeStopsAtTheEndAndCanHideItsRenderers) {
    ColorFadeEffect* fade = MakeFade(false, true);
    Seconds(0.5f);
    EXPECT_TRUE(sprites[0]->enabled());
    // Brings the total to 1.5 s, half a second past the end, so a fade that turned back would be
    // caught on its way to red.
    Seconds(1.0f);
    ExpectColorNear(sprites[0]->color, kYellow, 0.05f);
    EXPECT_FALSE(sprites[0]->enabled());
    EXPECT_FALSE(sprites[1]->enabled());

    // Enabled again: the renderers come back at the start colour and the fade reruns.
    fade->gameObject().SetActive(false);
    fade->gameObject().SetActive(true);
    EXPECT_TRUE(sprites[0]->enabled());
    ExpectColorNear(sprites[1]->color, kRed, 1e-6f);
    // Half a second after the restart green is back at about 0.5, so the second run starts from
    // zero and doesn't resume the finished one.
    Seconds(0.5f);
    ExpectColorNear(sprites[1]->color, engine::Lerp(kRed, kYellow, 0.5f), 0.05f);
}

TEST_F(ColorFadeTest, StartSequenceRestartsARunningFade) {
    ColorFadeEffect* fade = MakeFade(false, false);
    Seconds(0.75f);
    // Green is at about 0.75 by now. One frame after a restart it is about 0.02, inside the
    // tolerance, while a fade that carried on would be near 0.77.
    fade->StartSequence();
    Frames(1);
    ExpectColorNear(sprites[0]->color, kRed, 0.05f);
}

TEST_F(VisualEffectsTest, TheLineFollowsItsPointsEveryFrame) {
    engine::GameObject* a = Make("A", Vec3(1.0f, 0.0f, 0.0f));
    engine::GameObject* b = Make("B", Vec3(0.0f, 2.0f, 0.0f));
    // The rope stands away from the origin, so the expected positions show that the line takes the
    // points' world positions, with no offset from its own object.
    engine::GameObject* lineObject = Make("Rope", Vec3(5.0f));
    auto* line = lineObject->AddComponent<engine::LineRenderer>();
    auto* through = lineObject->AddComponent<LineRendererThroughTransforms>();
    // The order of the points is the order of the line's positions, so index 1 below is "B".
    through->m_points = {engine::Ref<engine::Transform>(&a->transform()),
                         engine::Ref<engine::Transform>(&b->transform())};
    Frames(1);
    EXPECT_EQ(line->positions, (std::vector<Vec3>{Vec3(1.0f, 0.0f, 0.0f), Vec3(0.0f, 2.0f, 0.0f)}));
    b->transform().SetPosition(Vec3(0.0f, 3.0f, 1.0f));
    Frames(1);
    EXPECT_EQ(line->positions[1], Vec3(0.0f, 3.0f, 1.0f));
}

TEST_F(VisualEffectsTest, AParticleBurstRemovesItsObjectOnceItHasFinished) {
    engine::GameObject* burst = world.CreateGameObject("Burst", false);
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    // With automatic play off, the IsPlaying check below can pass only if the helper starts the
    // burst.
    particles->playOnAwake = false;
    particles->looping = false;
    particles->duration = 0.5f;
    particles->startLifetime = 0.25f;
    burst->AddComponent<DestroyObjectAfterParticleFinish>();
    burst->SetActive(true);
    // The handle turns false once the object is destroyed. After that burst and particles dangle,
    // so the last check goes through the handle alone.
    engine::Ref<engine::GameObject> handle(burst);

    Frames(1);
    EXPECT_TRUE(particles->IsPlaying());  // started by the helper
    // Emission lasts 0.5 s and a particle 0.25 s, so the burst is over by about 0.75 s. The two
    // checks fall on either side, at about 0.52 s and 1.02 s.
    Seconds(0.5f);
    EXPECT_TRUE(handle);
    Seconds(0.5f);
    EXPECT_FALSE(handle);
}

TEST_F(VisualEffectsTest, IgnoreFogTurnsFogOffForItsCameraOnly) {
    engine::Input::Reset();
    engine::RenderSettings::Reset();
    engine::NullRenderDevice device;
    world.GetSystem<engine::RenderSystem>().SetDevice(&device);
    engine::RenderSettings::SetFog(true);
    auto addCamera = [this](const char* name, float depth) {
        auto* camera = Make(name, Vec3(0.0f, 0.0f, -10.0f))->AddComponent<engine::Camera>();
        // Depth sets the drawing order, so passes[0], [1] and [2] are Game, Background and
        // Overlay. The fog helper sits on the middle one to show that fog is on before it and on
        // again after it.
        camera->depth = depth;
        return camera;
    };
    addCamera("Game", 0.0f);
    addCamera("Background", 1.0f)->gameObject().AddComponent<IgnoreFog>();
    addCamera("Overlay", 2.0f);

    Frames(1);
    const auto& passes = device.LastFrame().passes;
    ASSERT_EQ(passes.size(), 3u);
    EXPECT_TRUE(passes[0].fog.enabled);
    EXPECT_FALSE(passes[1].fog.enabled);
    EXPECT_TRUE(passes[2].fog.enabled);
    EXPECT_TRUE(engine::RenderSettings::fog());

    // With fog off in the scene, the camera leaves it off.
    engine::RenderSettings::SetFog(false);
    Frames(1);
    // A helper that simply switched fog on after its camera, instead of putting back what it
    // found, would show up in this last pass and in the setting below.
    EXPECT_FALSE(device.LastFrame().passes[2].fog.enabled);
    EXPECT_FALSE(engine::RenderSettings::fog());

    // The device is a local and is destroyed before the fixture's world, so the render system has
    // to let go of it here.
    world.GetSystem<engine::RenderSystem>().SetDevice(nullptr);
    engine::RenderSettings::Reset();
}

TEST_F(VisualEffectsTest, AnimationStartTimesAreAFractionOrARandomPointOfTheClip) {
    engine::Random::Seed(7);
    engine::GameObject* fixed = world.CreateGameObject("Fixed", false);
    engine::Animation* fixedPlayer = MakeAnimated(2.0f, fixed);
    // The offset is a fraction of the clip's length, not seconds: 0.25 of 2 s gives the 0.5 s
    // expected below.
    fixed->AddComponent<SetAnimationStartTime>()->m_offset = 0.25f;
    fixed->SetActive(true);

    std::vector<engine::Animation*> randomPlayers;
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* object = world.CreateGameObject("Random", false);
        randomPlayers.push_back(MakeAnimated(2.0f, object));
        object->AddComponent<RandomAnimationStartTime>();
        object->SetActive(true);
    }
    // Read before the first frame advances the clips: the starts only.
    auto time = [](engine::Animation* player) { return player->State("Swing")->Time(); };
    // Switched off before the only step, so that the frame doesn't move the clips. A playing clip
    // would read about 0.517 instead of 0.5.
    for (auto* player : randomPlayers) player->playAutomatically = false;
    fixedPlayer->playAutomatically = false;
    Frames(1);

    EXPECT_FLOAT_EQ(time(fixedPlayer), 0.5f);
    // Each bound starts at the opposite end of the clip, so the first player already replaces
    // both.
    float lowest = 2.0f, highest = 0.0f;
    for (auto* player : randomPlayers) {
        lowest = std::min(lowest, time(player));
        highest = std::max(highest, time(player));
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, 2.0f);
    EXPECT_GT(highest - lowest, 0.2f);  // not one fixed point
}

TEST_F(VisualEffectsTest, AnimationSpeedVariesAroundTheBaseAndSetSpeedReachesEveryClip) {
    engine::Random::Seed(11);
    engine::GameObject* object = world.CreateGameObject("Fan", false);
    engine::Animation* player = MakeAnimated(1.0f, object);
    auto spin = std::make_shared<engine::AnimationClip>("Spin");
    spin->SetLength(1.0f);
    // Both clips are listed so that the helper has more than one state to reach.
    player->clips = {player->clip, spin};
    player->AddClip(spin);
    auto* variate = object->AddComponent<VariateAnimationSpeed>();
    variate->m_baseSpeed = 2.0f;
    variate->m_variation = 0.5f;
    object->SetActive(true);
    Frames(1);
    const float speed = player->State("Swing")->Speed();
    EXPECT_GE(speed, 1.5f);
    EXPECT_LE(speed, 2.5f);
    // Exact equality means one random draw serves both clips; a draw for each would almost surely
    // differ.
    EXPECT_EQ(player->State("Spin")->Speed(), speed);

    // Sets the speed exactly, without the variation and without waiting for a frame. 0.25 lies
    // outside the 1.5 to 2.5 range, so it can't be left over from the draw.
    variate->SetSpeed(0.25f);
    EXPECT_EQ(player->State("Swing")->Speed(), 0.25f);
    EXPECT_EQ(player->State("Spin")->Speed(), 0.25f);
}

TEST_F(VisualEffectsTest, AMasterCopiesEveryNavigationLinkUnderItself) {
    engine::GameObject* jump = Make("Jump", Vec3(1.0f, 0.0f, 2.0f));
    jump->transform().SetEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
    auto* jumpLink = jump->AddComponent<engine::OffMeshLink>();
    jumpLink->endPoint = Vec3(0.0f, 1.0f, 3.0f);
    jumpLink->bidirectional = false;
    jumpLink->radius = 0.75f;
    Make("Drop", Vec3(-4.0f, 0.0f, 0.0f))->AddComponent<engine::OffMeshLink>();
    // The master stands five units up, so the copies must keep their world position: a plain
    // parenting offset would put the first at (1, 5, 2).
    engine::GameObject* master = Make("Links", Vec3(0.0f, 5.0f, 0.0f));
    master->AddComponent<OffMeshLinkExt>()->m_type = OffMeshLinkExt::Type::Master;
    Frames(1);

    // Copies follow the order in which the links were made, "Jump" first and "Drop" second. The
    // count is asserted because the children are read by index next.
    ASSERT_EQ(master->transform().childCount(), 2);
    const engine::Transform* copy = master->transform().GetChild(0);
    EXPECT_EQ(copy->gameObject().name(), "OffMeshLink-Duplicate");
    EXPECT_EQ(copy->position(), Vec3(1.0f, 0.0f, 2.0f));
    EXPECT_NEAR(engine::AngleBetween(copy->rotation(), jump->transform().rotation()), 0.0f, 1e-3f);
    const auto* link = copy->gameObject().GetComponent<engine::OffMeshLink>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->endPoint, Vec3(0.0f, 1.0f, 3.0f));
    EXPECT_FALSE(link->bidirectional);
    EXPECT_EQ(link->radius, 0.75f);
    EXPECT_EQ(master->transform().GetChild(1)->position(), Vec3(-4.0f, 0.0f, 0.0f));
    EXPECT_EQ(world.FindObjectsOfType<engine::OffMeshLink>().size(), 4u);  // copied once only
}

TEST_F(VisualEffectsTest, ASubKeepsItsLinkUsableWhileNoAgentIsOnIt) {
    engine::GameObject* object = Make("Ladder");
    auto* link = object->AddComponent<engine::OffMeshLink>();
    object->AddComponent<OffMeshLinkExt>()->m_type = OffMeshLinkExt::Type::Sub;
    // Switched off after the helper was added, so only the helper's work during the next frame can
    // switch it on again.
    link->SetActivated(false);
    Frames(1);
    EXPECT_TRUE(link->activated());
}

}  // namespace
}  // namespace tromble
