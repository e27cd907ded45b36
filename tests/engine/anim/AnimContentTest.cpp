/*
 * These tests read animation data the way game content supplies it: as fields of a reflected
 * settings struct, and as asset files that refer to one another. The fixture points the global
 * asset roots at a temporary folder, so a test first writes its files there and then loads them by
 * path without extension. Errors are checked through the count in the read context and through
 * captured log lines.
 */
#include "engine/anim/AnimContent.h"
#include "engine/core/Log.h"
#include "tests/engine/anim/TempFolder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Settings of a component that carries animation data as fields.
struct EffectSettings {
    AnimationCurve m_bumpCurve;
    Gradient m_flashGradient;
    std::shared_ptr<AnimationClip> m_clip;

    static void Reflect(FieldList<EffectSettings>& fields) {
        // The strings are the JSON keys that the codec looks up, so they have to match the keys in
        // the test data below.
        fields.Field("m_bumpCurve", &EffectSettings::m_bumpCurve)
            .Field("m_flashGradient", &EffectSettings::m_flashGradient)
            .Field("m_clip", &EffectSettings::m_clip);
    }
};

// Points the asset cache at a temporary content folder for one test.
class AnimContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The roots are process-wide state, so they are saved before being replaced. The cache is
        // cleared as well, or an asset loaded earlier under the same path could be returned in
        // place of this test's file.
        m_savedRoots = Assets::Roots();
        Assets::SetRoots({m_content.Path()});
        Assets::ClearCache();
    }
    void TearDown() override {
        // Dropping the cached assets before the roots go back keeps this folder's clips from being
        // found by later tests.
        Assets::ClearCache();
        Assets::SetRoots(m_savedRoots);
    }

    animtest::TempFolder m_content;
    std::vector<std::string> m_savedRoots;
};

TEST_F(AnimContentTest, CurveGradientAndClipFieldsReadFromContent) {
    m_content.Write("clips/Flash.json", R"({"length": 0.5, "events": [{"time": 0.5, "function": "Done"}]})");
    ReadContext context{"scenes/Menu.json", "Spinner", "", nullptr, 0};
    EffectSettings settings;
    ASSERT_TRUE(FieldCodec<EffectSettings>::Read(Json::parse(R"({
        "m_bumpCurve": {"keys": [[0, 0, 0, 0], [1, 1, 0, 0]]},
        "m_flashGradient": {"colorKeys": [[0, 1, 1, 1], [1, 1, 0, 0]]},
        "m_clip": "clips/Flash"
    })"),
                                                 settings, context));
    EXPECT_EQ(context.errors, 0);
    // Both tangents are zero, so the curve eases as 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 =
    // 0.15625, where a straight line would give 0.25.
    EXPECT_NEAR(settings.m_bumpCurve.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(settings.m_flashGradient.Evaluate(0.5f).g, 0.5f, 1e-6f);
    ASSERT_NE(settings.m_clip, nullptr);
    // The clip's JSON has no name, so it is taken from the file name.
    EXPECT_EQ(settings.m_clip->Name(), "Flash");
    EXPECT_FLOAT_EQ(settings.m_clip->Length(), 0.5f);
}

TEST_F(AnimContentTest, BadCurveFieldsNameTheirPlaceAndCountAsErrors) {
    ReadContext context{"scenes/Level01.json", "Player", "", nullptr, 0};
    EffectSettings settings;
    // A recognisable curve is set beforehand so that the last check can tell whether the failed
    // read left it alone.
    settings.m_bumpCurve = AnimationCurve::Linear(0, 0, 1, 1);
    ScopedLogCapture log;
    EXPECT_FALSE(FieldCodec<EffectSettings>::Read(Json::parse(R"({
        "m_bumpCurve": {"keys": [[0, "low"]]},
        "m_flashGradient": {"mode": "Sparkle"}
    })"),
                                                  settings, context));
    // One error for each bad field: a failure in the first does not stop the second from being
    // read.
    EXPECT_EQ(context.errors, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "scenes/Level01.json: object 'Player', field 'm_bumpCurve': "));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field 'm_flashGradient': unknown gradient mode"));
    EXPECT_FLOAT_EQ(settings.m_bumpCurve.Evaluate(0.5f), 0.5f);  // the default stays
}

TEST_F(AnimContentTest, ControllerAssetsShareTheirClipsThroughTheCache) {
    m_content.Write("clips/Enemy/Walk.json", R"({"wrapMode": "Loop", "length": 1})");
    m_content.Write("animators/Enemy.json", R"({
        "states": [{"name": "Walk", "clip": "clips/Enemy/Walk"},
                   {"name": "Fly", "clip": "clips/Enemy/Fly"}],
        "triggers": [{"name": "Walk", "to": "Walk"}]
    })");
    ScopedLogCapture log;
    const auto controller = Assets::Load<AnimatorController>("animators/Enemy");
    ASSERT_NE(controller, nullptr);
    // The state whose clip is missing is dropped with an error, while the controller still loads
    // with the other one.
    ASSERT_EQ(controller->States().size(), 1u);
    // This compares pointers, so it passes only if the controller and the direct load share one
    // clip object.
    EXPECT_EQ(controller->States()[0].clip, Assets::Load<AnimationClip>("clips/Enemy/Walk"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "clip \"clips/Enemy/Fly\" not found"));
    EXPECT_EQ(Assets::Load<AnimatorController>("animators/Enemy"), controller);
}

}  // namespace
