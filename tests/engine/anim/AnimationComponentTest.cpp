// The clip player and animator components on real objects: poses under the object by path,
// play/continue/stop rules, events on the object's components, the disabled rule, sampling.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// The tests play clips on a small object tree, Body with a child Arm, and step the world at 60
// frames a second to see what reaches the child's transform. The clip's event names an operation,
// and this component on the same object as the player registers one under that name and counts the
// calls. Most checks allow for about one frame of error, since time moves in whole steps.
struct EventCounter : Component {
    int hits = 0;
    void Hit() { ++hits; }
    static void Reflect(TypeBuilder<EventCounter>& type) { type.Operation("Hit", &EventCounter::Hit); }
};
TROMBLE_COMPONENT(EventCounter);

// In one second Arm rises from 0 to 2 and turns from 0 to 90 degrees, with the event halfway. Each
// call builds a new clip, so changing the wrap mode in one test does not touch the fixture's own.
std::shared_ptr<AnimationClip> RaiseArm(WrapMode wrap = WrapMode::Once) {
    auto clip = std::make_shared<AnimationClip>("RaiseArm");
    clip->SetCurve("Arm", ClipProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 1, 2));
    clip->SetCurve("Arm", ClipProperty::LocalEulerAnglesZ, AnimationCurve::Linear(0, 0, 1, 90));
    clip->AddEvent({0.5f, "Hit"});
    clip->SetWrapMode(wrap);
    return clip;
}

class AnimationComponentTest : public ::testing::Test {
protected:
    AnimationComponentTest() {
        // Body stays inactive until its clip is assigned and automatic play is switched off, so
        // activating it does not start playback before a test asks for it.
        root = world.CreateGameObject("Body", false);
        arm = world.CreateGameObject("Arm");
        arm->transform().SetParent(&root->transform(), false);
        // The clip animates only y, so 5 and 7 are there to show whether x and z get overwritten.
        arm->transform().SetLocalPosition(Vec3(5, 0, 7));
        counter = root->AddComponent<EventCounter>();
        animation = root->AddComponent<Animation>();
        animation->clip = RaiseArm();
        animation->playAutomatically = false;
        root->SetActive(true);
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not
        // lose a step: 0.25 s gives 15 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) world.Step(1.0f / 60.0f);
    }
    World world;
    GameObject* root;
    GameObject* arm;
    EventCounter* counter;
    Animation* animation;
};

TEST_F(AnimationComponentTest, PlaysOntoTheChildByPathKeepingUnanimatedValues) {
    ASSERT_TRUE(animation->Play());
    Seconds(0.5f);
    const Vec3 position = arm->transform().localPosition();
    // One frame moves the arm by 2/60, about 0.033, and turns it by 1.5 degrees, so these
    // tolerances accept a pose that is one frame off.
    EXPECT_NEAR(position.y, 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(position.x, 5.0f);
    EXPECT_FLOAT_EQ(position.z, 7.0f);
    EXPECT_NEAR(arm->transform().localEulerAngles().z, 45.0f, 2.0f);
    Seconds(1.0f);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_NEAR(arm->transform().localPosition().y, 2.0f, 1e-4f);  // end pose kept
    EXPECT_EQ(counter->hits, 1);
}

TEST_F(AnimationComponentTest, ReplayContinuesAndStopRewinds) {
    animation->Play("RaiseArm");
    Seconds(0.25f);
    // Playing the clip that is already running must not restart it: the time stays near 0.25 s
    // instead of going back to 0.
    animation->Play("RaiseArm");
    EXPECT_NEAR(animation->State("RaiseArm")->Time(), 0.25f, 0.02f);
    animation->Stop();
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(animation->State("RaiseArm")->Time(), 0.0f);
}

TEST_F(AnimationComponentTest, DisabledPlayerWritesNothing) {
    animation->Play();
    Seconds(0.2f);
    const float before = arm->transform().localPosition().y;
    animation->SetEnabled(false);
    // With the 0.2 s already played this would pass the event at 0.5 s, so zero hits shows that
    // the disabled player fires no events either.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(arm->transform().localPosition().y, before);
    EXPECT_EQ(counter->hits, 0);
}

TEST_F(AnimationComponentTest, LoopFiresItsEventOncePerPass) {
    // The clip is registered under "Loop", and that name, not the clip's own "RaiseArm", is the
    // one to play.
    animation->AddClip(RaiseArm(WrapMode::Loop), "Loop");
    animation->Play("Loop");
    Seconds(3.0f);
    // The event falls at 0.5, 1.5 and 2.5 s, once in each one-second pass.
    EXPECT_EQ(counter->hits, 3);
}

TEST_F(AnimationComponentTest, SamplingWritesAPoseWithoutPlayingOrEvents) {
    // Three quarters of the way from 0 to 2 is 1.5. The time lies beyond the event at 0.5 s, yet
    // sampling must not fire it.
    Animation::SampleClip(*root, *RaiseArm(), 0.75f);
    EXPECT_NEAR(arm->transform().localPosition().y, 1.5f, 1e-4f);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(counter->hits, 0);
}

TEST_F(AnimationComponentTest, AnimatorTriggerMovesToTheTriggeredClip) {
    const auto json = nlohmann::json::parse(R"J({
        "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": {"length": 1, "curves": []}},
                   {"name": "Walk", "clip": {"length": 1, "wrapMode": "Loop",
                     "curves": [{"path": "Arm", "property": "localScale.x", "keys": [[0, 2], [1, 2]]}]}}],
        "triggers": [{"name": "Walk", "to": "Walk", "fade": 0}]})J");
    // Both states carry their clips inline, so the lookup for clips given by path can return null.
    auto controller = AnimatorController::FromJson(json, "test", [](const std::string&) { return nullptr; });
    ASSERT_TRUE(controller);
    GameObject* walker = world.CreateGameObject("Walker", false);
    GameObject* walkerArm = world.CreateGameObject("Arm");
    // Clip paths start at the object with the animator, so "Arm" here means this child and not the
    // fixture's Arm under Body.
    walkerArm->transform().SetParent(&walker->transform(), false);
    auto* animator = walker->AddComponent<Animator>();
    animator->controller = controller;
    walker->SetActive(true);
    Seconds(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetTrigger("Walk");
    // The trigger has a fade of 0, so no blend with Idle remains, and the scale is keyed at 2
    // throughout, which makes the exact check independent of the time within the clip.
    Seconds(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Walk");
    EXPECT_FLOAT_EQ(walkerArm->transform().localScale().x, 2.0f);
}

}  // namespace
