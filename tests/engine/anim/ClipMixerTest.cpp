/*
 * Tests a mixer that plays named clips, fades between them, and turns their curves into weighted
 * property writes. Advance moves the time of the playing states and returns the events they pass,
 * while Sample reads the pose at the current times without firing anything. Each test starts from
 * the same four clips, whose curves are simple enough that a written value reveals the time or the
 * weight behind it. Many expectations concern exact boundaries, such as a loop's end, a turning
 * point or the end of a fade, where an event could easily be lost or repeated.
 */
#include "engine/anim/ClipMixer.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

// The length is set explicitly because a clip may hold nothing but events, as Ticker does, with no
// curve to take a length from.
std::shared_ptr<AnimationClip> MakeClip(const std::string& name, WrapMode mode, float length) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetWrapMode(mode);
    clip->SetLength(length);
    return clip;
}

// Keeps the firing order but drops times and state names, so a whole sequence can be compared in
// one expectation.
std::vector<std::string> Names(const std::vector<FiredEvent>& events) {
    std::vector<std::string> names;
    for (const FiredEvent& event : events) names.push_back(event.functionName);
    return names;
}

using Strings = std::vector<std::string>;

// Walk: Body.x runs 0 -> 1 over its 1 s loop. Idle: Body.x holds 10 and Head.y holds 4.
// Hop: a 0.5 s play-once rise of Body.y that lands with an event. Ticker: a 1 s loop with
// events at its start, middle and end.
class ClipMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto walk = MakeClip("Walk", WrapMode::Loop, 1.0f);
        // The value equals the time within the loop, so reading Body.x tells where Walk stands.
        walk->SetCurve("Body", ClipProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 1, 1));
        auto idle = MakeClip("Idle", WrapMode::Loop, 2.0f);
        // Constant values make a blend with Idle depend on the weights and not on Idle's own time.
        idle->SetCurve("Body", ClipProperty::LocalPositionX, AnimationCurve::Constant(0, 2, 10));
        idle->SetCurve("Head", ClipProperty::LocalPositionY, AnimationCurve::Constant(0, 2, 4));
        auto hop = MakeClip("Hop", WrapMode::Once, 0.5f);
        hop->SetCurve("Body", ClipProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 0.5f, 1));
        hop->AddEvent({0.5f, "Land"});
        auto ticker = MakeClip("Ticker", WrapMode::Loop, 1.0f);
        ticker->AddEvent({0.0f, "Start"});
        ticker->AddEvent({0.5f, "Mid"});
        // The end of one pass and the start of the next are the same moment, yet End and Start
        // must both fire there.
        ticker->AddEvent({1.0f, "End"});
        for (const auto& clip : {walk, idle, hop, ticker}) ASSERT_NE(mixer.AddClip(clip), nullptr);
    }

    // Value written for (path, property) by the last sample; NaN when none was written.
    float Written(std::string_view path, ClipProperty property, float* weight = nullptr) {
        // Takes a new sample on each call, overwriting writes.
        mixer.Sample(writes);
        for (const PropertyWrite& write : writes) {
            if (write.path != path || write.property != property) continue;
            if (weight) *weight = write.weight;
            return write.value;
        }
        // NaN compares unequal to everything, so a missing write cannot pass for an expected
        // value. Tests that want no write ask std::isnan.
        return std::numeric_limits<float>::quiet_NaN();
    }

    // The name must be known to the mixer, since the pointer is dereferenced unchecked.
    ClipState& State(const std::string& name) { return *mixer.GetState(name); }

    // Advances `steps` times by `deltaTime` and collects every event fired.
    Strings Run(int steps, float deltaTime) {
        Strings all;
        for (int i = 0; i < steps; ++i) {
            for (const std::string& name : Names(mixer.Advance(deltaTime))) all.push_back(name);
        }
        return all;
    }

    ClipMixer mixer{"Player"};
    // Reused by every sample. Sample replaces the contents, so a mixer with nothing to write
    // leaves it empty.
    std::vector<PropertyWrite> writes;
};

TEST_F(ClipMixerTest, PlayContinuesAPlayingClipAndStopRewindsIt) {
    ASSERT_TRUE(mixer.Play("Walk"));
    mixer.Advance(0.3f);
    // A second Play does not rewind a running clip, so the time stays at 0.3.
    ASSERT_TRUE(mixer.Play("Walk"));
    EXPECT_FLOAT_EQ(State("Walk").Time(), 0.3f);
    EXPECT_FLOAT_EQ(Written("Body", ClipProperty::LocalPositionX), 0.3f);

    mixer.Stop("Walk");
    EXPECT_FALSE(mixer.IsPlaying("Walk"));
    EXPECT_FLOAT_EQ(State("Walk").Time(), 0.0f);
    EXPECT_TRUE(std::isnan(Written("Body", ClipProperty::LocalPositionX)));  // a stopped clip writes nothing

    mixer.Play("Walk");
    mixer.Advance(0.1f);
    EXPECT_FLOAT_EQ(State("Walk").Time(), 0.1f);  // started again from the beginning
}

TEST_F(ClipMixerTest, PlayStopsTheOthersAndUnknownNamesWarn) {
    mixer.Play("Walk");
    mixer.Advance(0.4f);
    // Play rewinds the clips it stops, not all the others: Walk drops from 0.4 to 0, while Idle,
    // which was not playing, keeps 1.5.
    State("Idle").SetTime(1.5f);  // a clip that is not playing keeps a time set on it
    mixer.Play("Hop");
    EXPECT_FALSE(mixer.IsPlaying("Walk"));
    EXPECT_FLOAT_EQ(State("Walk").Time(), 0.0f);
    EXPECT_FLOAT_EQ(State("Idle").Time(), 1.5f);
    EXPECT_TRUE(mixer.IsPlaying("Hop"));
    EXPECT_TRUE(mixer.IsPlaying());

    ScopedLogCapture log;
    EXPECT_FALSE(mixer.Play("Run"));
    EXPECT_FALSE(mixer.CrossFade("Run", 0.2f));
    EXPECT_FALSE(mixer.IsPlaying("Run"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Player: cannot play \"Run\": no such clip"));
    EXPECT_TRUE(mixer.IsPlaying("Hop"));  // an unknown name changes nothing

    mixer.Stop();
    EXPECT_FALSE(mixer.IsPlaying());
}

TEST_F(ClipMixerTest, CrossFadeMovesWeightsLinearlyOverTheFadeTime) {
    mixer.Play("Walk");
    mixer.Advance(0.1f);
    // The incoming clip starts at weight 0, and both clips keep running during the fade. Halfway,
    // Walk has moved on from 0.1 to 0.3.
    mixer.CrossFade("Idle", 0.4f);
    EXPECT_FLOAT_EQ(State("Idle").Weight(), 0.0f);
    mixer.Advance(0.2f);  // halfway
    EXPECT_NEAR(State("Walk").Weight(), 0.5f, 1e-5f);
    EXPECT_NEAR(State("Idle").Weight(), 0.5f, 1e-5f);
    // Body.x blends Walk at 0.3 with Idle's 10; Head.y is Idle's alone, at its weight.
    EXPECT_NEAR(Written("Body", ClipProperty::LocalPositionX), 0.5f * 0.3f + 0.5f * 10.0f, 1e-4f);
    // A property driven by one clip keeps its full value, 4 and not 2. The weight of 0.5 is
    // reported beside it.
    float headWeight = 0.0f;
    EXPECT_NEAR(Written("Head", ClipProperty::LocalPositionY, &headWeight), 4.0f, 1e-5f);
    EXPECT_NEAR(headWeight, 0.5f, 1e-5f);

    mixer.Advance(0.2f);  // the fade arrives: the faded-out clip stops and rewinds
    EXPECT_FALSE(mixer.IsPlaying("Walk"));
    EXPECT_FLOAT_EQ(State("Walk").Time(), 0.0f);
    EXPECT_FLOAT_EQ(State("Idle").Weight(), 1.0f);
    EXPECT_FLOAT_EQ(Written("Body", ClipProperty::LocalPositionX), 10.0f);
}

TEST_F(ClipMixerTest, CrossFadeBackFromPartWeightsArrivesTogether) {
    mixer.Play("Walk");
    mixer.CrossFade("Idle", 0.4f);
    mixer.Advance(0.1f);  // Walk 0.75, Idle 0.25
    // The new fade starts from the weights reached so far and spreads the rest over its full time.
    // After half of it Walk is at 0.75 + 0.25/2 = 0.875 and Idle at 0.25/2 = 0.125. At a fixed
    // rate of 1 per 0.4 s, both would have arrived after 0.1 s.
    mixer.CrossFade("Walk", 0.4f);
    EXPECT_FLOAT_EQ(State("Walk").Time(), 0.1f);  // still playing: continues
    mixer.Advance(0.2f);
    EXPECT_NEAR(State("Walk").Weight(), 0.875f, 1e-5f);
    EXPECT_NEAR(State("Idle").Weight(), 0.125f, 1e-5f);
    mixer.Advance(0.2f);
    EXPECT_FLOAT_EQ(State("Walk").Weight(), 1.0f);
    EXPECT_FALSE(mixer.IsPlaying("Idle"));

    mixer.CrossFade("Idle", 0.0f);  // no fade time: plays at once
    EXPECT_FALSE(mixer.IsPlaying("Walk"));
    EXPECT_FLOAT_EQ(State("Idle").Weight(), 1.0f);
}

TEST_F(ClipMixerTest, LoopEventsFireOncePerPassIncludingTheWrap) {
    mixer.Play("Ticker");
    // Steps that land exactly on the loop's end must neither lose nor repeat the end events.
    EXPECT_EQ(Run(8, 0.25f), (Strings{"Start", "Mid", "End", "Start", "Mid", "End"}));
    // The eight steps above end exactly at time 2. End fires on reaching that point, but the Start
    // of the third pass waits until time moves off it.
    EXPECT_EQ(Run(1, 0.25f), (Strings{"Start"}));

    // Stop is needed to rewind, because Play alone would continue from the current time.
    mixer.Stop();
    mixer.Play("Ticker");
    EXPECT_EQ(Run(7, 0.3f), (Strings{"Start", "Mid", "End", "Start", "Mid", "End", "Start"}));

    mixer.Stop();
    mixer.Play("Ticker");
    // The step ends exactly on the third Mid, at 2.5, which is not in the list. An event inside
    // the clip fires when time leaves it, so a step covers its start but not its end; the events
    // at the loop's end are the exception.
    const std::vector<FiredEvent> oneBigStep = mixer.Advance(2.5f);
    EXPECT_EQ(Names(oneBigStep), (Strings{"Start", "Mid", "End", "Start", "Mid", "End", "Start"}));
    EXPECT_EQ(oneBigStep[1].stateName, "Ticker");
    EXPECT_FLOAT_EQ(oneBigStep[1].time, 0.5f);
}

TEST_F(ClipMixerTest, SamplingAndSettingTheTimeFireNoEvents) {
    mixer.Play("Ticker");
    EXPECT_EQ(Run(1, 0.4f), (Strings{"Start"}));
    // Sampling must not use up events: the next advance, from 0.4 to 0.6, still finds Mid.
    for (int i = 0; i < 3; ++i) mixer.Sample(writes);
    EXPECT_EQ(Run(1, 0.2f), (Strings{"Mid"}));
    State("Ticker").SetTime(0.1f);  // jumping back does not fire what it skips
    EXPECT_EQ(Run(1, 0.1f), Strings{});
    State("Ticker").SetTime(0.5f);  // an event right at the new time fires on the next advance
    EXPECT_EQ(Run(1, 0.1f), (Strings{"Mid"}));
}

TEST_F(ClipMixerTest, StatesFadingOutFireNoEvents) {
    mixer.Play("Ticker");
    EXPECT_EQ(Run(1, 0.4f), (Strings{"Start"}));
    // Hop gets as far as 0.2, short of its own event at 0.5, so an empty result speaks for Ticker
    // alone.
    mixer.CrossFade("Hop", 0.5f);
    EXPECT_EQ(Run(1, 0.2f), Strings{});  // Ticker passes 0.5 while fading out
    EXPECT_TRUE(mixer.IsPlaying("Ticker"));
}

TEST_F(ClipMixerTest, PlayOnceStopsAtItsEndAfterWritingTheFinalPose) {
    mixer.Play("Hop");
    EXPECT_EQ(Run(1, 0.3f), Strings{});
    EXPECT_TRUE(mixer.IsPlaying("Hop"));
    // 0.3 of a 0.5 s rise is 0.6.
    EXPECT_NEAR(Written("Body", ClipProperty::LocalPositionY), 0.6f, 1e-5f);

    // The step reaches 0.6, past the end at 0.5, so the clip fires its event, stops and rewinds
    // within one call.
    EXPECT_EQ(Run(1, 0.3f), (Strings{"Land"}));
    EXPECT_FALSE(mixer.IsPlaying("Hop"));
    EXPECT_FALSE(mixer.IsPlaying());
    EXPECT_FLOAT_EQ(State("Hop").Time(), 0.0f);
    // The time is back at 0, yet the sample gives the value at the end. Without this last write, a
    // long step would leave the target short of its final pose.
    EXPECT_FLOAT_EQ(Written("Body", ClipProperty::LocalPositionY), 1.0f);  // the end pose, once

    EXPECT_EQ(Run(1, 0.1f), Strings{});
    mixer.Sample(writes);
    EXPECT_TRUE(writes.empty());

    mixer.Play("Hop");  // plays again from the start
    EXPECT_EQ(Run(2, 0.3f), (Strings{"Land"}));
}

TEST_F(ClipMixerTest, ClampForeverHoldsTheLastPoseAndKeepsPlaying) {
    // The wrap mode is set on the state here, not on the clip, and it decides how this state
    // plays.
    State("Hop").SetWrapMode(WrapMode::ClampForever);
    mixer.Play("Hop");
    EXPECT_EQ(Run(4, 0.3f), (Strings{"Land"}));
    EXPECT_TRUE(mixer.IsPlaying("Hop"));
    // Time runs on, 4 * 0.3 = 1.2, while the local time is held at the clip's length. The event
    // fires once, although three of the four steps end beyond it.
    EXPECT_FLOAT_EQ(State("Hop").Time(), 1.2f);
    EXPECT_FLOAT_EQ(State("Hop").LocalTime(), 0.5f);
    EXPECT_FLOAT_EQ(Written("Body", ClipProperty::LocalPositionY), 1.0f);
}

TEST_F(ClipMixerTest, PingPongPassesInnerEventsBothWaysAndTurningPointsOnce) {
    auto clip = MakeClip("Swing", WrapMode::PingPong, 1.0f);
    clip->AddEvent({0.0f, "Zero"});
    clip->AddEvent({0.25f, "Inner"});
    clip->AddEvent({1.0f, "Turn"});
    mixer.AddClip(clip);
    mixer.Play("Swing");
    // Sixteen steps make 2 s, one pass up and one down. Inner is met at 0.25 and again at 1.75,
    // Turn once at 1. Steps of 0.125 are exact in binary, so they land right on the turning
    // points.
    EXPECT_EQ(Run(16, 0.125f), (Strings{"Zero", "Inner", "Turn", "Inner"}));
    // Zero at time 2 fires on leaving it, as a loop's start does.
    EXPECT_EQ(Run(1, 0.125f), (Strings{"Zero"}));
    EXPECT_FLOAT_EQ(State("Swing").LocalTime(), 0.125f);
}

TEST_F(ClipMixerTest, BackwardsPlaybackFiresEventsInPlayingOrder) {
    mixer.Play("Ticker");
    State("Ticker").SetSpeed(-1.0f);
    State("Ticker").SetTime(0.2f);
    // 0.2 - 0.3 = -0.1, which wraps to 0.9. Start is passed on the way down to 0, then End just
    // after the wrap.
    EXPECT_EQ(Run(1, 0.3f), (Strings{"Start", "End"}));  // back through 0, wrapping to the end
    EXPECT_NEAR(State("Ticker").LocalTime(), 0.9f, 1e-5f);
    EXPECT_EQ(Run(1, 0.5f), (Strings{"Mid"}));

    // Speed and time are set before Play, which keeps them for a clip that is not playing.
    // Starting backwards from time 0 would leave nothing to play.
    State("Hop").SetSpeed(-1.0f);
    State("Hop").SetTime(0.5f);
    mixer.Play("Hop");
    EXPECT_EQ(Run(1, 0.6f), (Strings{"Land"}));  // the event at the end fires leaving it
    EXPECT_FALSE(mixer.IsPlaying("Hop"));        // backwards, a play-once clip ends at 0
}

TEST_F(ClipMixerTest, TimeIsUnwrappedAndSettable) {
    mixer.Play("Walk");
    mixer.Advance(2.25f);
    ClipState& walk = State("Walk");
    // Time counts all passes since the start. Normalized time is the same count in clip lengths,
    // equal here because Walk lasts 1 s, and local time is the position within the current pass.
    EXPECT_FLOAT_EQ(walk.Time(), 2.25f);
    EXPECT_FLOAT_EQ(walk.NormalizedTime(), 2.25f);
    EXPECT_FLOAT_EQ(walk.LocalTime(), 0.25f);
    walk.SetTime(walk.Time() - walk.Length());  // rewinding by one length
    EXPECT_FLOAT_EQ(walk.Time(), 1.25f);
    walk.SetNormalizedTime(0.5f);
    EXPECT_FLOAT_EQ(Written("Body", ClipProperty::LocalPositionX), 0.5f);

    walk.SetSpeed(2.0f);
    // Speed scales the step: 0.5 + 2 * 0.1 = 0.7.
    mixer.Advance(0.1f);
    EXPECT_FLOAT_EQ(walk.Time(), 0.7f);
}

TEST_F(ClipMixerTest, AddingUnderAnExistingNameReplacesTheClipInPlace) {
    ClipState* walk = mixer.GetState("Walk");
    mixer.Play("Walk");
    auto faster = MakeClip("Walk", WrapMode::Loop, 0.5f);
    faster->SetCurve("Body", ClipProperty::LocalPositionZ, AnimationCurve::Constant(0, 1, 7));
    // The state object is kept and given the new clip, so pointers from GetState stay valid across
    // a replacement. Playback stops, though, and has to be started again.
    EXPECT_EQ(mixer.AddClip(faster), walk);
    EXPECT_FALSE(walk->IsPlaying());
    EXPECT_FLOAT_EQ(walk->Length(), 0.5f);
    mixer.Play("Walk");
    EXPECT_FLOAT_EQ(Written("Body", ClipProperty::LocalPositionZ), 7.0f);
    // The old clip's curves are gone. The two sets are not merged.
    EXPECT_TRUE(std::isnan(Written("Body", ClipProperty::LocalPositionX)));

    // A state can have a name other than its clip's, which lets one clip play under two names,
    // each with its own state.
    ClipState* idle = mixer.AddClip(mixer.GetState("Idle")->ClipPointer(), "Rest");  // one clip, two names
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->Name(), "Rest");
    EXPECT_TRUE(mixer.RemoveClip("Rest"));
    EXPECT_FALSE(mixer.RemoveClip("Rest"));
    EXPECT_EQ(mixer.GetState("Rest"), nullptr);

    ScopedLogCapture log;
    // A null clip is refused with an error, and the requested name goes into the message since
    // there is no clip to take one from.
    EXPECT_EQ(mixer.AddClip(nullptr, "Ghost"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Player: cannot add a missing clip as \"Ghost\""));
}

}  // namespace
