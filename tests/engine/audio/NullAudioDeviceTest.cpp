/*
 * Drives the null audio device by hand, without a world or a frame loop. The device makes no sound
 * but keeps the time of each voice: a test starts a clip on a voice, moves time on with Update and
 * then asks what is playing, where and how loud. Nothing advances between Update calls, so the
 * expected positions can be worked out from the step lengths. The last test checks that a headless
 * request yields this device.
 */
#include "engine/audio/CreateAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// A silent clip of `seconds` at 1000 frames per second (so lengths are exact in tests).
std::shared_ptr<const AudioClip> Clip(float seconds, int channels = 1) {
    // Samples are interleaved, so the buffer needs frames times channels: one second of stereo is
    // 1000 frames but 2000 samples.
    const auto frames = static_cast<std::size_t>(seconds * 1000.0f);
    return AudioClip::FromSamples("clip", PcmSamples{1000, channels, std::vector<std::int16_t>(frames * channels)});
}

class NullAudioDeviceTest : public ::testing::Test {
protected:
    /// Advances in frames of `step` seconds, as the frame loop would.
    void Run(float seconds, float step = 1.0f / 60.0f) {
        // The small margin keeps rounding in the summed float from adding a step. Time that is not
        // a whole number of steps is rounded up, so a run may go past `seconds` by less than one
        // step.
        for (float t = 0.0f; t < seconds - 1e-6f; t += step) device.Update(step);
    }

    // Must be declared before the voice, whose initialiser already calls CreateVoice on it.
    NullAudioDevice device;
    VoiceId voice = device.CreateVoice();
};

}  // namespace

TEST_F(NullAudioDeviceTest, PlayingEndsAtTheClipLength) {
    device.Play(voice, Clip(0.5f));
    EXPECT_TRUE(device.IsPlaying(voice));
    EXPECT_FLOAT_EQ(device.PlayPosition(voice), 0.0f);
    device.Update(0.2f);
    EXPECT_NEAR(device.PlayPosition(voice), 0.2f, 1e-6f);
    // The clip stands at 0.49 of its 0.5 s here, and the following 0.02 s carries it over the end.
    device.Update(0.29f);
    EXPECT_TRUE(device.IsPlaying(voice));
    device.Update(0.02f);
    EXPECT_FALSE(device.IsPlaying(voice));
    EXPECT_FLOAT_EQ(device.PlayPosition(voice), 0.0f);
    EXPECT_EQ(device.PlayingClip(voice), nullptr);
}

TEST_F(NullAudioDeviceTest, PitchScalesHowLongAClipPlays) {
    const struct {
        float pitch;
        float heardSeconds;
    } cases[] = {{1.0f, 1.0f}, {2.0f, 0.5f}, {0.5f, 2.0f}};
    for (const auto& c : cases) {
        VoiceSettings settings;
        settings.pitch = c.pitch;
        device.SetSettings(voice, settings);
        device.Play(voice, Clip(1.0f));
        // Checks 0.05 s on either side of the expected end. At pitch 2 that is 0.45 s, when 0.9 s
        // of the clip has been used, and then 0.55 s.
        Run(c.heardSeconds - 0.05f);
        EXPECT_TRUE(device.IsPlaying(voice)) << "pitch " << c.pitch;
        Run(0.1f);
        EXPECT_FALSE(device.IsPlaying(voice)) << "pitch " << c.pitch;
    }
}

TEST_F(NullAudioDeviceTest, LoopingWrapsTheClipAndStopEndsIt) {
    VoiceSettings settings;
    settings.loop = true;
    device.SetSettings(voice, settings);
    device.Play(voice, Clip(0.25f));
    // One update longer than two rounds of the clip: 0.6 - 2 * 0.25 leaves 0.1, so wrapping has to
    // take off more than one clip length.
    device.Update(0.6f);
    EXPECT_TRUE(device.IsPlaying(voice));
    EXPECT_NEAR(device.PlayPosition(voice), 0.1f, 1e-5f);
    Run(10.0f);
    EXPECT_TRUE(device.IsPlaying(voice));

    // Turning the loop off lets the clip run out at its end.
    settings.loop = false;
    device.SetSettings(voice, settings);
    // A full clip length reaches the end from wherever the long run left the position.
    device.Update(0.25f);
    EXPECT_FALSE(device.IsPlaying(voice));

    device.SetSettings(voice, VoiceSettings{.loop = true});
    device.Play(voice, Clip(0.25f));
    device.Stop(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
}

TEST_F(NullAudioDeviceTest, PlayRestartsAndANullClipStops) {
    // Equal lengths but separate objects, so comparing pointers shows which of the two is playing.
    auto first = Clip(1.0f);
    auto second = Clip(1.0f);
    device.Play(voice, first);
    device.Update(0.5f);
    device.Play(voice, second);
    EXPECT_EQ(device.PlayingClip(voice), second);
    EXPECT_FLOAT_EQ(device.PlayPosition(voice), 0.0f);
    device.Play(voice, nullptr);
    EXPECT_FALSE(device.IsPlaying(voice));
}

TEST_F(NullAudioDeviceTest, OneShotsLayerOnTheVoiceAndEndOnTheirOwn) {
    device.Play(voice, Clip(2.0f));
    device.PlayOneShot(voice, Clip(0.3f), 0.5f);
    device.Update(0.1f);
    device.PlayOneShot(voice, Clip(0.3f), 1.0f);
    device.PlayOneShot(voice, nullptr, 1.0f);  // nothing to play
    EXPECT_EQ(device.PlayingOneShotCount(voice), 2);
    // 0.35 s have passed since the first one-shot started and 0.25 s since the second, each being
    // 0.3 s long.
    device.Update(0.25f);  // the first one-shot is past its end
    EXPECT_EQ(device.PlayingOneShotCount(voice), 1);
    device.Update(0.1f);
    EXPECT_EQ(device.PlayingOneShotCount(voice), 0);
    EXPECT_TRUE(device.IsPlaying(voice)) << "the main clip plays on";
    EXPECT_NEAR(device.PlayPosition(voice), 0.45f, 1e-5f) << "one-shots do not move the main clip";
}

TEST_F(NullAudioDeviceTest, OneShotsAloneKeepTheVoicePlayingAndStopSilencesThem) {
    VoiceSettings settings;
    // Looping is switched on so that the one-shots would never end if the setting applied to them.
    settings.loop = true;
    device.SetSettings(voice, settings);
    device.PlayOneShot(voice, Clip(0.5f), 1.0f);
    device.PlayOneShot(voice, Clip(0.5f), 1.0f);
    EXPECT_TRUE(device.IsPlaying(voice));
    EXPECT_FLOAT_EQ(device.PlayPosition(voice), 0.0f);
    Run(0.6f);
    EXPECT_FALSE(device.IsPlaying(voice)) << "one-shots never loop";

    device.PlayOneShot(voice, Clip(0.5f), 1.0f);
    device.Stop(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
    EXPECT_EQ(device.PlayingOneShotCount(voice), 0);
}

TEST_F(NullAudioDeviceTest, VoicesAreIndependentAndDestroyedIdsAreInert) {
    const VoiceId other = device.CreateVoice();
    EXPECT_NE(other, voice);
    EXPECT_NE(other, NoVoice);
    device.Play(voice, Clip(1.0f));
    EXPECT_FALSE(device.IsPlaying(other));

    device.DestroyVoice(voice);
    EXPECT_EQ(device.VoiceCount(), 1u);
    // Calls on a destroyed voice must be accepted and do nothing, so a late caller cannot bring it
    // back.
    device.Play(voice, Clip(1.0f));
    device.PlayOneShot(voice, Clip(1.0f), 1.0f);
    device.SetPlayPosition(voice, 0.5f);
    EXPECT_FALSE(device.IsPlaying(voice));
    EXPECT_EQ(device.PlayingOneShotCount(voice), 0);
    EXPECT_NE(device.CreateVoice(), voice) << "ids are not reused";
}

TEST_F(NullAudioDeviceTest, PlayPositionCanBeMovedWithinTheClip) {
    device.Play(voice, Clip(1.0f));
    device.SetPlayPosition(voice, 0.75f);
    EXPECT_FLOAT_EQ(device.PlayPosition(voice), 0.75f);
    device.SetPlayPosition(voice, 5.0f);
    // A position past the end is held at the clip's length. The clip is not ended by the move
    // itself; the next Update does that.
    EXPECT_FLOAT_EQ(device.PlayPosition(voice), 1.0f);
    device.Update(0.01f);
    EXPECT_FALSE(device.IsPlaying(voice));
}

TEST_F(NullAudioDeviceTest, NonPositiveFrameTimesChangeNothing) {
    device.Play(voice, Clip(1.0f));
    device.Update(0.0f);
    // A negative step must not move the position below the start.
    device.Update(-1.0f);
    EXPECT_FLOAT_EQ(device.PlayPosition(voice), 0.0f);
}

TEST_F(NullAudioDeviceTest, HeardGainFollowsVolumeMuteAndDistance) {
    VoiceSettings settings;
    settings.volume = 0.5f;
    settings.spatial = true;
    settings.position = Vec3(0, 0, 8);
    settings.minDistance = 2.0f;
    settings.maxDistance = 45.0f;
    device.SetSettings(voice, settings);
    device.Play(voice, Clip(1.0f));
    // The listener has not been set yet and counts as being at the origin, 8 units away: 0.5 * 2 /
    // 8 = 0.125.
    EXPECT_FLOAT_EQ(device.HeardGain(voice), 0.5f * 2.0f / 8.0f);

    device.SetListener(Vec3(0, 0, 6), IdentityQuat());
    // The distance is now 2, equal to the minimum distance, so only the volume of 0.5 remains.
    EXPECT_FLOAT_EQ(device.HeardGain(voice), 0.5f);
    // Moves the voice without resending its other settings. The local `settings` still says z = 8.
    device.SetPosition(voice, Vec3(0, 0, 10));
    EXPECT_FLOAT_EQ(device.HeardGain(voice), 0.5f * 2.0f / 4.0f);

    settings.mute = true;
    device.SetSettings(voice, settings);
    EXPECT_FLOAT_EQ(device.HeardGain(voice), 0.0f);

    // A stereo clip plays flat even on a positional voice.
    settings.mute = false;
    // Far beyond both distances, so any falloff would bring the gain clearly below the 0.5
    // expected for stereo.
    settings.position = Vec3(100, 0, 0);
    device.SetSettings(voice, settings);
    device.Play(voice, Clip(1.0f, 2));
    EXPECT_FLOAT_EQ(device.HeardGain(voice), 0.5f);
}

TEST(CreateAudioDeviceTest, HeadlessGivesTheNullDeviceWithoutALogLine) {
    // Opened before the device is created, so that a warning given during creation would be
    // caught.
    ScopedLogCapture log(LogLevel::Warning);
    auto device = CreateAudioDevice(true);
    ASSERT_NE(device, nullptr);
    EXPECT_STREQ(device->Name(), "null");
    EXPECT_EQ(log.Lines().size(), 0u);
}
