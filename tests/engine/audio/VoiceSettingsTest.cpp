/*
 * Checks the gain a voice gets from its distance to the listener, for both roll-off curves and for
 * settings where the distance must not matter. It calls DistanceGain directly, so no audio device
 * is involved.
 */
#include "engine/audio/VoiceSettings.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(DistanceGainTest, RollOffCurves) {
    // Logarithmic gain is the minimum over the distance, so 10 gives 5 / 10 = 0.5. Linear gain
    // falls evenly across the range, so 25 gives (45 - 25) / (45 - 5) = 0.5.
    const struct {
        AudioRollOff rollOff;
        float distance;
        float gain;
    } cases[] = {
        // minDistance 5, maxDistance 45
        {AudioRollOff::Logarithmic, 0.0f, 1.0f},
        {AudioRollOff::Logarithmic, 5.0f, 1.0f},
        {AudioRollOff::Logarithmic, 10.0f, 0.5f},
        {AudioRollOff::Logarithmic, 40.0f, 0.125f},
        {AudioRollOff::Logarithmic, 90.0f, 5.0f / 45.0f},  // no further fading past the maximum
        {AudioRollOff::Linear, 2.0f, 1.0f},
        {AudioRollOff::Linear, 25.0f, 0.5f},
        {AudioRollOff::Linear, 45.0f, 0.0f},
        {AudioRollOff::Linear, 100.0f, 0.0f},
    };
    for (const auto& c : cases) {
        VoiceSettings settings;
        settings.spatial = true;
        settings.minDistance = 5.0f;
        settings.maxDistance = 45.0f;
        settings.rollOff = c.rollOff;
        settings.position = Vec3(3.0f, 1.0f, 2.0f);
        // The source sits away from the origin, so the gain is right only if it is computed from
        // the offset between the two positions.
        const Vec3 listener = settings.position + Vec3(0.0f, 0.0f, -c.distance);
        EXPECT_NEAR(DistanceGain(settings, listener), c.gain, 1e-5f)
            << (c.rollOff == AudioRollOff::Linear ? "linear" : "logarithmic") << " at " << c.distance;
    }
}

TEST(DistanceGainTest, FlatVoicesAndDegenerateRangesStayAudible) {
    // The spatial flag keeps its default here, and a listener over a thousand units away still
    // hears full volume.
    VoiceSettings flat;
    flat.position = Vec3(1000.0f);
    EXPECT_FLOAT_EQ(DistanceGain(flat, Vec3(0.0f)), 1.0f);

    VoiceSettings pinched;
    pinched.spatial = true;
    pinched.rollOff = AudioRollOff::Linear;
    pinched.minDistance = 10.0f;
    pinched.maxDistance = 3.0f;  // below the minimum: treated as equal to it
    EXPECT_FLOAT_EQ(DistanceGain(pinched, Vec3(1.0f, 0.0f, 0.0f)), 1.0f);
    pinched.minDistance = 0.0f;  // no division by zero at the source itself
    pinched.rollOff = AudioRollOff::Logarithmic;
    EXPECT_FLOAT_EQ(DistanceGain(pinched, pinched.position), 1.0f);
}
