/*
 * Tests a gradient that keeps colour and alpha in separate key lists and joins them when
 * evaluated, then its JSON form. Colours are compared per channel through one helper, with a label
 * that tells which case failed.
 */
#include "engine/anim/Gradient.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;

namespace {

// Converts to Vec4 so the channels can be compared by index, each within 1e-5.
void ExpectColor(const Color& actual, const Vec4& expected, const std::string& what) {
    const Vec4 rgba = actual;
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(rgba[i], expected[i], 1e-5f) << what << " [" << i << "]";
}

constexpr Color kRed(1, 0, 0, 1);
constexpr Color kBlue(0, 0, 1, 1);

TEST(GradientTest, BlendsColourAndAlphaKeysSeparately) {
    // Alpha keys sit at other times than the colour keys, and are given out of order.
    const Gradient gradient({{0.0f, kRed}, {1.0f, kBlue}}, {{1.0f, 0.0f}, {0.5f, 1.0f}});
    struct Case {
        float time;
        Vec4 expected;
    };
    // At 0.75 the colour is three quarters of the way to blue, while alpha is halfway between its
    // own keys at 0.5 and 1, hence 0.5.
    const Case cases[] = {
        {0.0f, {1, 0, 0, 1}},
        {0.25f, {0.75f, 0, 0.25f, 1}},  // alpha holds before its first key
        {0.75f, {0.25f, 0, 0.75f, 0.5f}},
        {1.0f, {0, 0, 1, 0}},
        {-1.0f, {1, 0, 0, 1}},  // time is clamped to [0, 1]
        {2.0f, {0, 0, 1, 0}},
    };
    for (const Case& test : cases) {
        ExpectColor(gradient.Evaluate(test.time), test.expected, "t = " + std::to_string(test.time));
    }
}

TEST(GradientTest, FixedModeHoldsAndEmptyGradientIsOpaqueWhite) {
    // Blending would be almost fully blue at 0.59, so pure red proves the hold. The empty alpha
    // list gives alpha 1.
    const Gradient fixed({{0.0f, kRed}, {0.6f, kBlue}}, {}, GradientMode::Fixed);
    ExpectColor(fixed.Evaluate(0.59f), Vec4(1, 0, 0, 1), "before the second key");
    ExpectColor(fixed.Evaluate(0.6f), Vec4(0, 0, 1, 1), "on the second key");
    ExpectColor(Gradient().Evaluate(0.3f), Vec4(1, 1, 1, 1), "no keys");
}

TEST(GradientTest, ReadsWritesAndRejectsJson) {
    Gradient gradient;
    ASSERT_TRUE(Gradient::FromJson(nlohmann::json::parse(R"({
        "colorKeys": [[0, 1, 1, 1], [1, 1, 0.5, 0]],
        "alphaKeys": [[0, 1], [1, 0]]
    })"),
                                   "flash", gradient));
    // Colour keys are time, red, green, blue. Halfway between (1, 1, 1) and (1, 0.5, 0) is (1,
    // 0.75, 0.5).
    ExpectColor(gradient.Evaluate(0.5f), Vec4(1, 0.75f, 0.5f, 0.5f), "read");

    Gradient back;
    ASSERT_TRUE(Gradient::FromJson(nlohmann::json::parse(gradient.ToJson().dump()), "round trip", back));
    ExpectColor(back.Evaluate(0.3f), gradient.Evaluate(0.3f), "round trip");

    const char* bad[] = {
        R"([1, 2])",           R"({"colorKeys": [[0, 1, 1]]})", R"({"alphaKeys": [[0, "opaque"]]})",
        R"({"colorKeys": 5})", R"({"mode": "Smooth"})",
    };
    for (const char* text : bad) {
        ScopedLogCapture log;
        // Starts with a red key, so a failed load that cleared or changed the gradient would show.
        Gradient kept({{0.0f, kRed}}, {});
        EXPECT_FALSE(Gradient::FromJson(nlohmann::json::parse(text), "flash gradient", kept)) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "flash gradient: ")) << text;
        ExpectColor(kept.Evaluate(0.5f), Vec4(1, 0, 0, 1), text);
    }
}

}  // namespace
