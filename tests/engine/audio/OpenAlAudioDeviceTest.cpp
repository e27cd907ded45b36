/*
 * Exercises the OpenAL audio device against OpenAL Soft's silent output, so playback can be
 * checked on a machine without a sound card. The fixture opens the device, and its tests create a
 * voice, give it generated sine clips and either sleep or poll through WaitFor, because the mixer
 * advances in real time. Fixture tests also capture the log and expect no errors by the end. The
 * last test goes through the factory instead and accepts either the OpenAL device or the silent
 * fallback.
 */
#include "engine/audio/CreateAudioDevice.h"
#include "engine/audio/OpenAlAudioDevice.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <thread>

using namespace engine;

namespace {

// The frame count is truncated: 0.05 s at 22050 Hz gives 1102 frames, or 2204 samples in stereo.
// Samples are interleaved, and the integer division i / channels gives both samples of a stereo
// frame the same value. The peak of 8000 stays well inside the 16-bit range.
std::shared_ptr<const AudioClip> Tone(float seconds, int channels = 1) {
    const int rate = 22050;
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<std::int16_t> samples(frames * channels);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(
            8000.0f * std::sin(2.0f * std::numbers::pi_v<float> * 440.0f * static_cast<float>(i / channels) / rate));
    }
    return AudioClip::FromSamples("tone", PcmSamples{rate, channels, std::move(samples)});
}

/// Waits (real time, the mixer runs on its own thread) until `done` or two seconds pass.
bool WaitFor(AudioDevice& device, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < deadline) {
        // Update runs before each check, so the predicate sees the state the device reached in
        // this pass.
        device.Update(0.01f);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

class OpenAlAudioDeviceTest : public ::testing::Test {
protected:
    // A skip raised in SetUp keeps the test body from running, which is why the bodies use device
    // without a null check.
    void SetUp() override {
        // The silent OpenAL Soft backend works without a sound card; it must be chosen before
        // the library's first call.
        setenv("ALSOFT_DRIVERS", "null", 1);
        device = OpenAlAudioDevice::Open();
        if (!device) GTEST_SKIP() << "OpenAL could not open its null output on this machine";
    }

    std::unique_ptr<OpenAlAudioDevice> device;
};

}  // namespace

TEST_F(OpenAlAudioDeviceTest, PlaysAClipToItsEndWithoutErrors) {
    ScopedLogCapture log(LogLevel::Error);
    const VoiceId voice = device->CreateVoice();
    ASSERT_NE(voice, NoVoice);
    device->SetListener(Vec3(1, 2, 3), Euler(0, 90, 0));
    device->Play(voice, Tone(0.1f));
    EXPECT_TRUE(device->IsPlaying(voice));
    EXPECT_TRUE(WaitFor(*device, [&] { return !device->IsPlaying(voice); }));
    // The position reads zero again once the clip has ended, rather than staying at the clip's
    // length.
    EXPECT_FLOAT_EQ(device->PlayPosition(voice), 0.0f);
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
}

TEST_F(OpenAlAudioDeviceTest, LoopsAndStops) {
    ScopedLogCapture log(LogLevel::Error);
    const VoiceId voice = device->CreateVoice();
    VoiceSettings settings;
    settings.loop = true;
    settings.spatial = true;
    settings.position = Vec3(0, 0, 5);
    settings.rollOff = AudioRollOff::Linear;
    device->SetSettings(voice, settings);
    device->Play(voice, Tone(0.05f));
    // The sleep has to outlast the 50 ms clip, or a voice that ignored the loop flag would still
    // pass.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(device->IsPlaying(voice)) << "still playing four clip lengths later";
    device->SetPosition(voice, Vec3(2, 0, 1));
    device->SetPlayPosition(voice, 0.02f);
    device->Stop(voice);
    EXPECT_FALSE(device->IsPlaying(voice));
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
}

TEST_F(OpenAlAudioDeviceTest, OneShotsLayerAndTheirSourcesAndBuffersAreRecycled) {
    ScopedLogCapture log(LogLevel::Error);
    const VoiceId voice = device->CreateVoice();
    // The one-second main clip outlives the 50 ms shots, so the buffer count can fall from three
    // to one while this voice is still playing.
    device->Play(voice, Tone(1.0f));
    {
        // The inner scope drops the test's own references to both shot clips before the wait for
        // their buffers to go.
        auto shot = Tone(0.05f);
        auto stereo = Tone(0.05f, 2);
        device->PlayOneShot(voice, shot, 0.5f);
        device->PlayOneShot(voice, shot, 1.0f);
        device->PlayOneShot(voice, stereo, 1.0f);
        EXPECT_EQ(device->PlayingOneShotCount(voice), 3);
        // Four clips are playing here but only three are distinct: the main tone, the mono shot
        // used twice, and the stereo shot.
        EXPECT_EQ(device->BufferCount(), 3u) << "one buffer per clip, shared by its one-shots";
        EXPECT_TRUE(device->IsMainClipPlaying(voice));
        const VoiceId shotsOnly = device->CreateVoice();
        device->PlayOneShot(shotsOnly, shot, 1.0f);
        EXPECT_TRUE(device->IsPlaying(shotsOnly));
        EXPECT_FALSE(device->IsMainClipPlaying(shotsOnly)) << "a one-shot is not the main clip";
        device->DestroyVoice(shotsOnly);
    }
    EXPECT_TRUE(WaitFor(*device, [&] { return device->PlayingOneShotCount(voice) == 0; }));
    // One more Update follows the end of the last shot, so the device has had a further pass
    // before its buffers are counted.
    device->Update(0.01f);
    EXPECT_EQ(device->BufferCount(), 1u) << "only the main clip's buffer is left";
    EXPECT_TRUE(device->IsPlaying(voice));
    device->DestroyVoice(voice);
    EXPECT_FALSE(device->IsPlaying(voice));
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
}

TEST(CreateAudioDeviceTest, FallsBackToTheNullDeviceOrOpensOpenAl) {
    // No fixture runs for this test, so it selects the silent driver itself before the factory is
    // called.
    setenv("ALSOFT_DRIVERS", "null", 1);
    ScopedLogCapture log(LogLevel::Warning);
    auto device = CreateAudioDevice(false);
    ASSERT_NE(device, nullptr);
    // Either device is a valid result, but the warning must match it: logged when running silent,
    // absent when OpenAL opened.
    if (std::string(device->Name()) == "null") {
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Audio: no audio device, running silent"));
    } else {
        EXPECT_STREQ(device->Name(), "OpenAL");
        EXPECT_FALSE(log.Contains("running silent"));
    }
}
