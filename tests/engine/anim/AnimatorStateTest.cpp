/*
 * Tests a state machine that plays animation clips, from the JSON of its controller to the
 * property values it writes. A trigger or a finished state picks the next state, the mixer
 * underneath moves the weights during a fade, Advance moves time and returns the events passed,
 * and Sample reports the blended values. The order of calls matters: SetTrigger changes the
 * current state at once, but weights move only as Advance is called. The last test covers loading
 * alone, with broken entries that must be dropped without losing the good ones.
 */
#include "engine/anim/AnimatorState.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;

namespace {

// An enemy: idles and walks in loops; "BeginAttack" (only from Idle) plays a short wind-up
// that goes on to "Attack" by itself; "Walk" and "Idle" work from any state; "Squish" has its
// own fade.
constexpr const char* kEnemyController = R"({
    "defaultState": "Idle",
    "fade": 0.2,
    "states": [
        {"name": "Walk", "clip": {"wrapMode": "Loop", "length": 1,
            "curves": [{"path": "Body", "property": "localPosition.y", "keys": [[0, 1], [1, 1]]}]}},
        {"name": "Idle", "clip": {"wrapMode": "Loop", "length": 1,
            "curves": [{"path": "Body", "property": "localPosition.y", "keys": [[0, 0], [1, 0]]}]}},
        {"name": "BeginAttack", "next": "Attack", "speed": 2, "clip": {"length": 1,
            "curves": [{"path": "Arm", "property": "localEulerAngles.x", "keys": [[0, 0], [1, 90]]}],
            "events": [{"time": 1, "function": "OnAction001"}]}},
        {"name": "Attack", "clip": {"length": 0.5,
            "curves": [{"path": "Arm", "property": "localEulerAngles.x", "keys": [[0, 90], [0.5, 0]]}]}}
    ],
    "triggers": [
        {"name": "Walk", "to": "Walk"},
        {"name": "Idle", "to": "Idle"},
        {"name": "BeginAttack", "from": "Idle", "to": "BeginAttack", "fade": 0},
        {"name": "Squish", "to": "Idle", "fade": 0.5}
    ]
})";

// GoogleTest builds a new fixture for each test, so triggers, weights and times do not carry over
// from one to the next.
class AnimatorStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument looks up clips that are named by path. All clips here are written
        // inline, so none is needed.
        controller = AnimatorController::FromJson(nlohmann::json::parse(kEnemyController), "enemy", nullptr);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use animator
        // without checking it.
        ASSERT_NE(controller, nullptr);
        animator = std::make_unique<AnimatorState>(controller, "Enemy");
    }

    // Dereferences the state directly, so the name must be one from the controller above.
    float Weight(const std::string& state) const { return animator->Mixer().GetState(state)->Weight(); }

    std::shared_ptr<AnimatorController> controller;
    std::unique_ptr<AnimatorState> animator;
};

TEST_F(AnimatorStateTest, BeginsInTheDefaultStateAtFullWeight) {
    // Idle is the second state in the list, so this shows that "defaultState" decides and not the
    // position.
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_TRUE(animator->Mixer().IsPlaying("Idle"));
    EXPECT_FLOAT_EQ(Weight("Idle"), 1.0f);
    EXPECT_FALSE(animator->Mixer().IsPlaying("Walk"));
}

TEST_F(AnimatorStateTest, TriggersCrossFadeToTheirStateOverTheirFade) {
    ASSERT_TRUE(animator->SetTrigger("Walk"));
    EXPECT_EQ(animator->CurrentState(), "Walk");
    animator->Advance(0.1f);  // half of the controller's 0.2 s fade
    EXPECT_NEAR(Weight("Walk"), 0.5f, 1e-5f);
    EXPECT_NEAR(Weight("Idle"), 0.5f, 1e-5f);
    std::vector<PropertyWrite> writes;
    animator->Sample(writes);
    // Both states drive the same property of Body, so their values merge into one write: 0.5*1 +
    // 0.5*0 = 0.5.
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_NEAR(writes[0].value, 0.5f, 1e-5f);

    // Idle is still at 0.5 when the new fade begins. Half of the 0.5 s fade covers half of the
    // remaining way: 0.5 + 0.5*0.5 = 0.75. With the controller's 0.2 s it would already have
    // reached 1.
    animator->SetTrigger("Squish");  // a trigger's own fade
    animator->Advance(0.25f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_NEAR(Weight("Idle"), 0.75f, 1e-4f);
}

TEST_F(AnimatorStateTest, TriggerThatDoesNotApplyWaitsUntilItDoes) {
    animator->SetTrigger("Walk");
    // SetTrigger returns true for a known trigger even when it has to wait. False is kept for
    // unknown names.
    ASSERT_TRUE(animator->SetTrigger("BeginAttack"));  // only from Idle
    EXPECT_EQ(animator->CurrentState(), "Walk");
    EXPECT_TRUE(animator->IsTriggerSet("BeginAttack"));

    animator->SetTrigger("Idle");  // entering Idle uses the waiting trigger at once
    EXPECT_EQ(animator->CurrentState(), "BeginAttack");
    EXPECT_FALSE(animator->IsTriggerSet("BeginAttack"));
    EXPECT_FLOAT_EQ(Weight("BeginAttack"), 1.0f);  // its fade is 0

    // The same sequence again, but the waiting trigger is reset before Idle is entered, so nothing
    // is left to carry the animator on to BeginAttack.
    animator->SetTrigger("Walk");
    animator->SetTrigger("BeginAttack");
    animator->ResetTrigger("BeginAttack");
    animator->SetTrigger("Idle");
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorStateTest, StateWithNextMovesOnAfterOnePassAndHoldsItsLastPose) {
    animator->SetTrigger("BeginAttack");
    std::vector<FiredEvent> events = animator->Advance(0.3f);  // speed 2: 0.6 of the 1 s clip
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(animator->CurrentState(), "BeginAttack");

    // Another 0.6 brings the clip to 1.2, past its end at 1. The event and the move to Attack both
    // happen within this one call.
    events = animator->Advance(0.3f);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].functionName, "OnAction001");
    EXPECT_EQ(animator->CurrentState(), "Attack");
    EXPECT_TRUE(animator->Mixer().IsPlaying("BeginAttack"));  // fading out from its held end pose
    std::vector<PropertyWrite> writes;
    animator->Sample(writes);
    // Attack starts at the 90 that BeginAttack holds, so the blend is 90 at any weights. The
    // single write also shows that Idle, cut off by the fade of 0, no longer drives Body.
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_NEAR(writes[0].value, 90.0f, 1e-4f);

    animator->Advance(2.0f);  // Attack is not looping: it keeps its last pose
    EXPECT_EQ(animator->CurrentState(), "Attack");
    EXPECT_TRUE(animator->Mixer().IsPlaying("Attack"));
    // Sample replaces what the vector held. If it appended, the first element would still be the
    // 90 from before.
    animator->Sample(writes);
    EXPECT_NEAR(writes.at(0).value, 0.0f, 1e-4f);
}

TEST_F(AnimatorStateTest, EnteringThePlayingStateRestartsIt) {
    animator->Advance(0.4f);
    // Entering rewinds a state that is already playing, where the mixer's Play would let it run
    // on.
    EXPECT_TRUE(animator->Enter("Idle", 0.0f));
    EXPECT_FLOAT_EQ(animator->Mixer().GetState("Idle")->Time(), 0.0f);

    // Unknown names are refused with a warning, and the current state stays as it was.
    ScopedLogCapture log;
    EXPECT_FALSE(animator->Enter("Fly", 0.1f));
    EXPECT_FALSE(animator->SetTrigger("Jump"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Enemy: no state named \"Fly\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Enemy: no trigger named \"Jump\""));
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST(AnimatorControllerTest, BadStatesAndTriggersAreLoggedAndLeftOut) {
    ScopedLogCapture log;
    // Two states survive: the first Idle, and Walk with its unknown "next" cleared. Run is lost
    // because the lookup returns no clip, and its trigger then fails for want of a target.
    const auto controller = AnimatorController::FromJson(nlohmann::json::parse(R"({
        "defaultState": "Sleep",
        "states": [
            {"name": "Idle", "clip": {"length": 1}},
            {"name": "Idle", "clip": {"length": 2}},
            {"name": "Run", "clip": "clips/Run.json"},
            {"clip": {"length": 1}},
            {"name": "Walk", "clip": {"length": 1}, "next": "Nowhere"}
        ],
        "triggers": [
            {"name": "Run", "to": "Run"},
            {"name": "Walk", "from": "Swim", "to": "Walk"},
            {"to": "Walk"},
            {"name": "Walk", "to": "Walk"}
        ]
    })"),
                                                         "enemy.json", [](const std::string&) { return nullptr; });
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->States().size(), 2u);
    EXPECT_FLOAT_EQ(controller->FindState("Idle")->clip->Length(), 1.0f);
    EXPECT_TRUE(controller->FindState("Walk")->next.empty());
    ASSERT_EQ(controller->Triggers().size(), 1u);
    // An empty "from" identifies the survivor as the last trigger in the list, not the one from
    // "Swim".
    EXPECT_EQ(controller->Triggers()[0].from, "");
    // The unknown default falls back to the first usable state.
    EXPECT_EQ(controller->DefaultState(), "Idle");
    const char* messages[] = {
        "a second state named \"Idle\"",      "clip \"clips/Run.json\" not found",
        "a state needs a \"name\"",           "next names the unknown state \"Nowhere\"",
        "to names the unknown state \"Run\"", "from names the unknown state \"Swim\"",
        "a trigger needs a \"name\"",         "defaultState names the unknown state \"Sleep\"",
    };
    for (const char* message : messages) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, message)) << message;
    }
    // Messages also carry the source name and the position of the entry, which helps most for
    // entries without a name.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "enemy.json: state 2"));

    // Without a single usable state there is nothing to begin in, so loading gives null instead of
    // an empty controller.
    EXPECT_EQ(AnimatorController::FromJson(nlohmann::json::parse(R"({"states": []})"), "empty.json", nullptr), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "empty.json: the controller has no usable state"));
}

}  // namespace
