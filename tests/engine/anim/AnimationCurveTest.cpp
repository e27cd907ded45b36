/*
 * Checks a keyframed float curve from four sides: evaluation between its keys, wrapping outside
 * them, insertion of keys, and reading and writing as JSON. Most tests walk a table of rows and
 * attach the row's label or JSON text to a failure, so one broken row is named while the rest
 * still run. The JSON tests judge a loaded curve mainly by evaluating it, so they depend on the
 * evaluation and wrapping checked by the tests before them.
 */
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

using namespace engine;

namespace {

// An infinite tangent marks a stepped segment. Either side can ask for it: the out-tangent of the
// key on the left or the in-tangent of the key on the right.
constexpr float kStep = std::numeric_limits<float>::infinity();

// Each row owns its curve by value, so rows can be built from temporaries and from changed copies
// of a shared curve.
struct CurveCase {
    const char* what;
    AnimationCurve curve;
    float time;
    float expected;
};

// Works on its own copy of the curve. The caller's curve keeps its wrap modes, so one base curve
// can serve many rows of a table.
AnimationCurve Wrapped(AnimationCurve curve, CurveWrapMode pre, CurveWrapMode post) {
    curve.SetPreWrapMode(pre);
    curve.SetPostWrapMode(post);
    return curve;
}

// Expected values worked out by hand from the Hermite basis:
// h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s, h01 = -2s^3 + 3s^2, h11 = s^3 - s^2.
TEST(AnimationCurveTest, EvaluatesHermiteSegmentsWithScaledTangents) {
    // Key fields are time, value, in-tangent and out-tangent. The keys are 2 apart so that scaling
    // by the interval shows: without it the middle would be 0.125*2 + 0.5 + 0.125 = 0.875 instead
    // of 1.25.
    const AnimationCurve sloped({Keyframe{0, 0, 0, 2}, Keyframe{2, 1, -1, 0}});
    // A straight line would also pass the "middle" row of the eased curve, so the quarter row
    // settles it: h01(0.25) = 0.15625, times 10 is 1.5625, where a line would give 2.5.
    const CurveCase cases[] = {
        {"flat tangents, middle", AnimationCurve::EaseInOut(0, 0, 1, 10), 0.5f, 5.0f},
        {"flat tangents, quarter", AnimationCurve::EaseInOut(0, 0, 1, 10), 0.25f, 1.5625f},
        // s = 0.5, d = 2: 0.125*2*2 + 0.5*1 + (-0.125)*2*(-1)
        {"tangents scaled by the interval, middle", sloped, 1.0f, 1.25f},
        // s = 0.25: 0.140625*2*2 + 0.15625*1 + (-0.046875)*2*(-1)
        {"tangents scaled by the interval, quarter", sloped, 0.5f, 0.8125f},
        {"on a key", sloped, 2.0f, 1.0f},
        {"linear helper is a straight line", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
        {"linear helper, three quarters", AnimationCurve::Linear(0, 0, 2, 4), 1.5f, 3.0f},
        {"constant helper", AnimationCurve::Constant(0, 1, 3), 0.7f, 3.0f},
        {"step out-tangent holds the value", AnimationCurve({{0, 1, 0, kStep}, {1, 5, 0, 0}}), 0.99f, 1.0f},
        {"step in-tangent holds the value", AnimationCurve({{0, 1, 0, 0}, {1, 5, kStep, 0}}), 0.5f, 1.0f},
        {"step reaches the next key on it", AnimationCurve({{0, 1, 0, kStep}, {1, 5, 0, 0}}), 1.0f, 5.0f},
        {"empty curve", AnimationCurve(), 3.0f, 0.0f},
        {"single key everywhere", AnimationCurve({{1, 7, 0, 0}}), -4.0f, 7.0f},
        {"keys given out of order", AnimationCurve({{2, 4, 2, 2}, {0, 0, 2, 2}}), 1.0f, 2.0f},
    };
    for (const CurveCase& test : cases) {
        EXPECT_NEAR(test.curve.Evaluate(test.time), test.expected, 1e-5f) << test.what;
    }
}

TEST(AnimationCurveTest, WrapsBeforeAndAfterTheKeys) {
    const AnimationCurve unit = AnimationCurve::Linear(0, 0, 1, 1);
    // Wrapping has to be measured from the start of the range, not from 0. Looping time 4: 4 - 1 =
    // 3, less one pass of 2 leaves 1, so it reads time 2 and gives 20. Ping-pong at time 0 is 1
    // before the start and mirrors to time 2, also 20.
    const AnimationCurve offset = AnimationCurve::Linear(1, 10, 3, 30);  // range [1, 3]
    using W = CurveWrapMode;
    const CurveCase cases[] = {
        {"clamp after", unit, 5.0f, 1.0f},
        {"clamp before", unit, -3.0f, 0.0f},
        {"loop after", Wrapped(unit, W::Clamp, W::Loop), 1.25f, 0.25f},
        {"loop several passes after", Wrapped(unit, W::Clamp, W::Loop), 2.5f, 0.5f},
        {"loop before", Wrapped(unit, W::Loop, W::Clamp), -0.25f, 0.75f},
        {"ping-pong after, backwards pass", Wrapped(unit, W::Clamp, W::PingPong), 1.25f, 0.75f},
        {"ping-pong after, forwards again", Wrapped(unit, W::Clamp, W::PingPong), 2.25f, 0.25f},
        {"pre-wrap does not affect after", Wrapped(unit, W::Loop, W::Clamp), 1.5f, 1.0f},
        {"loop of a range not starting at 0", Wrapped(offset, W::Clamp, W::Loop), 4.0f, 20.0f},
        {"ping-pong before a range not starting at 0", Wrapped(offset, W::PingPong, W::Clamp), 0.0f, 20.0f},
    };
    for (const CurveCase& test : cases) {
        EXPECT_NEAR(test.curve.Evaluate(test.time), test.expected, 1e-5f) << test.what;
    }
}

TEST(AnimationCurveTest, AddKeyKeepsKeysSortedAndEqualTimesInOrder) {
    AnimationCurve curve;
    // AddKey returns the index where the new key landed. Time 0 goes in front of the first key,
    // and the second key at time 2 goes behind its equal, at index 2.
    EXPECT_EQ(curve.AddKey(2, 20), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(2, 21), 2);
    ASSERT_EQ(curve.KeyCount(), 3);
    EXPECT_FLOAT_EQ(curve.StartTime(), 0.0f);
    EXPECT_FLOAT_EQ(curve.EndTime(), 2.0f);
    // The older of the two keys at time 2 stays first, so the values are ordered 0, 20, 21.
    EXPECT_FLOAT_EQ(curve.Keys()[1].value, 20.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 21.0f);  // the last key closes the range
}

TEST(AnimationCurveTest, ReadsKeysAndFillsMissingTangents) {
    struct FillCase {
        // Null leaves "tangents" out of the JSON altogether, to test the default.
        const char* tangents;
        float time;
        // The smooth row: the middle key's slope is the plain average of 2 and 0, so halfway gives
        // 0.5*2 - 0.125*1 = 0.875. The slope from first to last key, 2/3, would give about 0.917.
        float expected;
    };
    // Keys (0, 0), (1, 2), (3, 2): slopes 2 then 0.
    const FillCase cases[] = {
        {nullptr, 0.5f, 1.0f},                               // linear by default: on the straight line
        {"linear", 2.0f, 2.0f},                              // flat second segment
        {"flat", 0.5f, 1.0f},                                // flat tangents meet in the middle of a segment
        {"flat", 0.25f, 0.3125f}, {"smooth", 0.5f, 0.875f},  // middle key gets slope 1, ends are flat
        {"step", 0.9f, 0.0f},
    };
    for (const FillCase& test : cases) {
        // The inner pairs begin with numbers, so nlohmann builds them as arrays. Only lists of
        // pairs that all begin with a string become objects.
        nlohmann::json json = {{"keys", {{0, 0}, {1, 2}, {3, 2}}}};
        if (test.tangents) json["tangents"] = test.tangents;
        AnimationCurve curve;
        ASSERT_TRUE(AnimationCurve::FromJson(json, "test", curve)) << json.dump();
        EXPECT_NEAR(curve.Evaluate(test.time), test.expected, 1e-5f) << json.dump();
    }

    // Four-number keys carry their own tangents. These are the keys of the sloped curve above in
    // reverse order, so the loader has to sort them. Time 3 loops over [0, 2] to time 1, hence the
    // same 1.25, and the wrap mode that is not given stays Clamp.
    AnimationCurve explicitKeys;
    ASSERT_TRUE(AnimationCurve::FromJson(
        nlohmann::json::parse(R"({"keys": [[2, 1, -1, 0], [0, 0, 0, 2]], "postWrap": "Loop"})"), "test", explicitKeys));
    EXPECT_NEAR(explicitKeys.Evaluate(1.0f), 1.25f, 1e-5f);
    EXPECT_NEAR(explicitKeys.Evaluate(3.0f), 1.25f, 1e-5f);
    EXPECT_EQ(explicitKeys.PreWrapMode(), CurveWrapMode::Clamp);
}

TEST(AnimationCurveTest, JsonRoundTripKeepsValuesStepsAndWraps) {
    AnimationCurve curve({Keyframe{0, 1, 0, 0.5f}, Keyframe{1, 2, -3, kStep}, Keyframe{2, 0, 0, 0}});
    curve.SetPreWrapMode(CurveWrapMode::PingPong);
    curve.SetPostWrapMode(CurveWrapMode::Loop);
    // Going through text matters here: JSON has no number for infinity, so the step tangent needs
    // a written form that survives dump and parse.
    const nlohmann::json json = nlohmann::json::parse(curve.ToJson().dump());
    AnimationCurve back;
    ASSERT_TRUE(AnimationCurve::FromJson(json, "round trip", back));
    EXPECT_EQ(back.PreWrapMode(), CurveWrapMode::PingPong);
    EXPECT_EQ(back.PostWrapMode(), CurveWrapMode::Loop);
    // Covers one pass on each side of the range [0, 2]. The step 0.125 is exact in binary, so the
    // samples hit the keys and both ends precisely.
    for (float t = -2.0f; t <= 4.0f; t += 0.125f) {
        EXPECT_FLOAT_EQ(back.Evaluate(t), curve.Evaluate(t)) << "t = " << t;
    }
}

TEST(AnimationCurveTest, BadJsonIsLoggedAndLeavesTheCurveAlone) {
    const char* cases[] = {
        R"([[0, 1]])",
        R"({"preWrap": "Loop"})",
        R"({"keys": 3})",
        R"({"keys": [[0, 1, 2]]})",
        R"({"keys": [[0, "one"]]})",
        R"({"keys": [[0, 1, "steep", 0]]})",
        R"({"keys": [[0, 1]], "tangents": "curly"})",
        R"({"keys": [[0, 1]], "postWrap": "Bounce"})",
        R"({"keys": [[0, 1]], "preWrap": 2})",
    };
    for (const char* text : cases) {
        // A new capture for each row, so a message logged for an earlier row cannot satisfy this
        // one.
        ScopedLogCapture log;
        // A constant 5, a value that no row contains, so a partly applied load would show.
        AnimationCurve curve = AnimationCurve::Linear(0, 5, 1, 5);
        EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(text), "bump curve", curve)) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "bump curve: ")) << text;
        EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5.0f) << text;
    }
}

TEST(AnimationCurveTest, WrapModeNames) {
    // Starts as Loop so that a successful parse must really write the result. "Once" is read as
    // Clamp, and names are case-sensitive.
    CurveWrapMode mode = CurveWrapMode::Loop;
    EXPECT_TRUE(ParseCurveWrapMode("Once", mode));
    EXPECT_EQ(mode, CurveWrapMode::Clamp);
    EXPECT_TRUE(ParseCurveWrapMode("PingPong", mode));
    EXPECT_EQ(mode, CurveWrapMode::PingPong);
    EXPECT_FALSE(ParseCurveWrapMode("loop", mode));
    EXPECT_STREQ(CurveWrapModeName(CurveWrapMode::Loop), "Loop");
}

}  // namespace
