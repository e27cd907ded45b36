/*
 * These tests cover clips from JSON text to sampled values: loading files, defaults for omitted
 * fields, reporting of bad input, writing back to JSON, and the arithmetic that wraps time. File
 * tests write into the fixture's temporary folder and load the returned path; the others build
 * clips in memory. Sampling fills a caller's vector with one write per curve, and the tests look
 * these up by index or by path and property.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "tests/engine/anim/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;

namespace {

// Clip files written into a fresh folder that is removed afterwards.
class ClipFiles : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& text) const { return m_folder.Write(name, text); }

    animtest::TempFolder m_folder;
};

const PropertyWrite* FindWrite(const std::vector<PropertyWrite>& writes, std::string_view path, ClipProperty property) {
    // The first match wins, and null means that no curve wrote this pair.
    for (const PropertyWrite& write : writes) {
        if (write.path == path && write.property == property) return &write;
    }
    return nullptr;
}

// The input is deliberately uneven: one curve has no path, some keys omit their tangents, and the
// events are out of time order.
constexpr const char* kWaveClip = R"({
    "name": "Wave",
    "length": 2,
    "wrapMode": "Loop",
    "curves": [
        {"path": "Body/LeftArm", "property": "localEulerAngles.z", "keys": [[0, 0], [1, 90], [2, 0]]},
        {"property": "localScale.y", "keys": [[0, 1, 0, 0], [2, 3, 0, 0]]},
        {"path": "Body", "property": "active", "keys": [[0, 1], [1.5, 0]]},
        {"path": "Body", "property": "material.color.a", "keys": [[0, 1], [2, 0]]}
    ],
    "events": [
        {"time": 1.5, "function": "OnAction002"},
        {"time": 0.5, "function": "OnAction001"}
    ]
})";

TEST_F(ClipFiles, LoadsAClipFileAndSamplesItsCurves) {
    // Capturing from Warning upwards makes the empty log below mean that the file raised neither
    // warnings nor errors.
    ScopedLogCapture log(LogLevel::Warning);
    const auto clip = AnimationClip::LoadFile(Write("Wave.json", kWaveClip));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_EQ(clip->Name(), "Wave");
    EXPECT_FLOAT_EQ(clip->Length(), 2.0f);
    EXPECT_EQ(clip->GetWrapMode(), WrapMode::Loop);
    ASSERT_EQ(clip->Curves().size(), 4u);
    ASSERT_EQ(clip->Events().size(), 2u);
    EXPECT_EQ(clip->Events()[0].functionName, "OnAction001");  // sorted by time
    EXPECT_FLOAT_EQ(clip->Events()[1].time, 1.5f);

    std::vector<PropertyWrite> writes;
    clip->Sample(0.5f, writes);
    ASSERT_EQ(writes.size(), 4u);
    EXPECT_EQ(writes[0].path, "Body/LeftArm");
    // The arm turns from 0 to 90 degrees during the first second, so half a second gives 45.
    EXPECT_FLOAT_EQ(writes[0].value, 45.0f);  // linear tangents by default
    EXPECT_EQ(writes[1].path, "");
    EXPECT_FLOAT_EQ(writes[1].weight, 1.0f);

    // The same vector is used for every call, so Sample has to replace its contents. If it
    // appended, FindWrite would keep returning the values of the first sample.
    clip->Sample(1.4f, writes);
    // The keys are 1 at 0 s and 0 at 1.5 s. Interpolation would give about 0.07 here, but a
    // stepped curve holds 1 until the next key is reached.
    EXPECT_FLOAT_EQ(FindWrite(writes, "Body", ClipProperty::Active)->value, 1.0f);  // stepped
    clip->Sample(1.5f, writes);
    EXPECT_FLOAT_EQ(FindWrite(writes, "Body", ClipProperty::Active)->value, 0.0f);

    clip->Sample(2.5f, writes);  // looping: the same as 0.5
    EXPECT_FLOAT_EQ(FindWrite(writes, "Body/LeftArm", ClipProperty::LocalEulerAnglesZ)->value, 45.0f);
    // Alpha falls from 1 to 0 over two seconds, so the wrapped time of 0.5 s gives 0.75.
    EXPECT_FLOAT_EQ(FindWrite(writes, "Body", ClipProperty::ColorA)->value, 0.75f);
}

TEST_F(ClipFiles, LengthAndNameDefaultToTheLastKeyAndTheFileName) {
    const auto clip = AnimationClip::LoadFile(Write("Idle01.json", R"({
        "curves": [{"property": "localPosition.y", "keys": [[0, 0], [0.75, 1]]}],
        "events": [{"time": 1.25, "function": "Blink"}]
    })"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Idle01");
    // The last key is at 0.75 s but the event is at 1.25 s; the default length reaches to the
    // later of the two, so the event still lies inside the clip.
    EXPECT_FLOAT_EQ(clip->Length(), 1.25f);
    EXPECT_EQ(clip->GetWrapMode(), WrapMode::Once);

    std::vector<PropertyWrite> writes;
    clip->Sample(5.0f, writes);  // a Once clip clamps at its end
    EXPECT_FLOAT_EQ(writes.at(0).value, 1.0f);
}

TEST_F(ClipFiles, BadFilesAreLoggedWithTheFileNameAndNeverCrash) {
    struct BadFile {
        const char* what;
        const char* text;  // null: the file does not exist
        const char* message;
        bool loads;  // whether a clip still comes back (with the good parts)
    };
    // The partial-load check after the loop picks its text by position, cases[3], so a row added
    // above "unknown property" would change what it tests.
    const BadFile cases[] = {
        {"missing file", nullptr, "cannot open", false},
        {"syntax error", R"({"name": "Broken", )", "not valid JSON", false},
        {"not an object", R"([1, 2, 3])", "must be a JSON object", false},
        {"unknown property", R"({"curves": [{"property": "localPos.x", "keys": [[0, 1]]},
                                            {"property": "localPosition.x", "keys": [[0, 1]]}]})",
         "curve 0: unknown property \"localPos.x\"", true},
        {"curve without property", R"({"curves": [{"keys": [[0, 1]]}]})", "needs a \"property\"", true},
        {"bad key", R"({"curves": [{"property": "localScale.x", "keys": [[0]]}]})", "curve 0: a key must be", true},
        {"curves not an array", R"({"curves": {"property": "localScale.x"}})", "curves must be an array", true},
        {"negative length", R"({"length": -1})", "length must not be negative", true},
        {"length of the wrong type", R"({"length": "long"})", "length must be a number", true},
        {"unknown wrap mode", R"({"wrapMode": "Forever"})", "unknown wrapMode \"Forever\"", true},
        {"event without function", R"({"events": [{"time": 0.5}]})", "event 0: an event needs a \"function\"", true},
        {"event at a negative time", R"({"events": [{"time": -1, "function": "F"}]})",
         "event \"F\" has a negative time", true},
        {"misspelt field", R"({"wrap": "Loop"})", "unknown field \"wrap\"", true},
    };
    for (const BadFile& test : cases) {
        // A new capture for each row keeps a message logged by an earlier case from satisfying
        // this one.
        ScopedLogCapture log;
        // Each row with text overwrites the same bad.json, while absent.json is never written.
        const std::string path = test.text ? Write("bad.json", test.text) : m_folder.Path("absent.json");
        const auto clip = AnimationClip::LoadFile(path);
        EXPECT_EQ(clip != nullptr, test.loads) << test.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, path)) << test.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, test.message)) << test.what;
    }

    // The good curve beside a bad one survives.
    ScopedLogCapture log;
    // This text holds one unknown property and one valid curve, so exactly one curve should
    // remain.
    const auto partial = AnimationClip::LoadFile(Write("partial.json", cases[3].text));
    ASSERT_NE(partial, nullptr);
    ASSERT_EQ(partial->Curves().size(), 1u);
    EXPECT_EQ(partial->Curves()[0].property, ClipProperty::LocalPositionX);
}

TEST_F(ClipFiles, EventsAfterAnExplicitLengthAreWarnedAbout) {
    ScopedLogCapture log;
    const auto clip = AnimationClip::LoadFile(
        Write("Short.json", R"({"length": 1, "events": [{"time": 3, "function": "Late"}]})"));
    ASSERT_NE(clip, nullptr);
    // An explicit length wins over the event at 3 s, which brings a warning instead of stretching
    // the clip.
    EXPECT_FLOAT_EQ(clip->Length(), 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Late\" lies after the clip's end"));
}

TEST(AnimationClipTest, JsonRoundTrip) {
    const auto clip = AnimationClip::FromJson(nlohmann::json::parse(kWaveClip), "Wave.json", "");
    ASSERT_NE(clip, nullptr);
    // Going through dumped text, not just the JSON object, also covers what printing and parsing
    // do to the numbers. The name must come from the JSON, since the source given here is "again".
    const auto back = AnimationClip::FromJson(nlohmann::json::parse(clip->ToJson().dump()), "again", "");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Name(), "Wave");
    EXPECT_EQ(back->GetWrapMode(), WrapMode::Loop);
    EXPECT_FLOAT_EQ(back->Length(), 2.0f);
    ASSERT_EQ(back->Events().size(), 2u);
    EXPECT_EQ(back->Events()[1].functionName, "OnAction002");
    std::vector<PropertyWrite> original;
    std::vector<PropertyWrite> copy;
    // Adding 0.1f repeatedly drifts a little, so the last step may not land exactly on 2. That
    // does no harm, because both clips are sampled at the same t.
    for (float t = 0.0f; t <= 2.0f; t += 0.1f) {
        clip->Sample(t, original);
        back->Sample(t, copy);
        ASSERT_EQ(copy.size(), original.size());
        for (size_t i = 0; i < copy.size(); ++i) {
            EXPECT_EQ(copy[i].path, original[i].path);
            EXPECT_EQ(copy[i].property, original[i].property);
            EXPECT_FLOAT_EQ(copy[i].value, original[i].value) << "t = " << t;
        }
    }
}

TEST(AnimationClipTest, SetCurveReplacesTheSamePairAndRecomputesTheLength) {
    AnimationClip clip("Bob");
    clip.SetCurve("Head", ClipProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 3, 1));
    clip.SetCurve("Head", ClipProperty::LocalPositionZ, AnimationCurve::Linear(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(clip.Length(), 3.0f);
    // The pair of path and property identifies a curve, so this replaces the three-second one and
    // the count stays at 2. The longest remaining curve now ends at 2 s, which shortens the clip
    // from 3 to 2.
    clip.SetCurve("Head", ClipProperty::LocalPositionY, AnimationCurve::Linear(0, 5, 2, 5));
    EXPECT_EQ(clip.Curves().size(), 2u);
    EXPECT_FLOAT_EQ(clip.Length(), 2.0f);
    // A length set by hand may be shorter than the last key.
    clip.SetLength(0.5f);
    EXPECT_FLOAT_EQ(clip.Length(), 0.5f);
}

TEST(AnimationClipTest, WrapClipTimeByMode) {
    struct Case {
        WrapMode mode;
        float time;
        float expected;
    };
    // All rows use a length of 2. Loop takes -0.5 to 2 - 0.5 = 1.5. PingPong at 2.5 is 0.5 past
    // the end on the way back, so 1.5; its full cycle is 4, so 4.5 gives 0.5 on the way forward
    // again.
    const Case cases[] = {
        {WrapMode::Once, 2.5f, 2.0f},     {WrapMode::Once, -1.0f, 0.0f}, {WrapMode::ClampForever, 9.0f, 2.0f},
        {WrapMode::Loop, 2.5f, 0.5f},     {WrapMode::Loop, -0.5f, 1.5f}, {WrapMode::PingPong, 2.5f, 1.5f},
        {WrapMode::PingPong, 4.5f, 0.5f},
    };
    for (const Case& test : cases) {
        EXPECT_FLOAT_EQ(WrapClipTime(test.time, 2.0f, test.mode), test.expected)
            << WrapModeName(test.mode) << " at " << test.time;
    }
    // A clip of zero length has no range to wrap into, so the result is 0 and not the NaN that a
    // floating-point remainder by zero would give.
    EXPECT_FLOAT_EQ(WrapClipTime(3.0f, 0.0f, WrapMode::Loop), 0.0f);
}

TEST(AnimationClipTest, PropertyNamesRoundTrip) {
    // The loop covers the values from 0 through ColorA; a property added after that one would need
    // the bound moved to be tested.
    for (int i = 0; i <= static_cast<int>(ClipProperty::ColorA); ++i) {
        const auto property = static_cast<ClipProperty>(i);
        ClipProperty parsed = ClipProperty::Active;
        ASSERT_TRUE(ParseClipProperty(ClipPropertyName(property), parsed)) << i;
        EXPECT_EQ(parsed, property);
    }
    ClipProperty unknown = ClipProperty::Active;
    // A vector property needs its axis, as in localPosition.y; the bare name is refused.
    EXPECT_FALSE(ParseClipProperty("localPosition", unknown));
}

}  // namespace
