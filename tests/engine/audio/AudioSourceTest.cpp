// Audio sources and listeners in a world, heard through the null device: playing through the
// frame loop, one-shots, loops, pauses, following moving objects, lifecycle and content.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

/// A silent mono clip of `seconds` at 1000 frames per second, so lengths are exact.
std::shared_ptr<AudioClip> Clip(float seconds) {
    // The fraction is cut off, and the vector fills itself with zeros, which is the silence. 0.5 s
    // gives 500 frames.
    const auto frames = static_cast<std::size_t>(seconds * 1000.0f);
    return AudioClip::FromSamples("clip", PcmSamples{1000, 1, std::vector<std::int16_t>(frames)});
}

/// A content root of its own holding "sounds/Beep.wav" (0.25 s, 16-bit mono), used instead of
/// the usual roots while it lives.
class ScopedSoundRoot {
public:
    // The old roots are saved before they are replaced. The cache is cleared after the switch so
    // that a clip cached under the former roots cannot answer for a path in this one.
    ScopedSoundRoot() : m_previous(Assets::Roots()) {
        std::filesystem::create_directories(m_root / "sounds");
        WriteWav(m_root / "sounds" / "Beep.wav", 8000, 2000);
        Assets::SetRoots({m_root.string()});
        Assets::ClearCache();
    }
    // Restores the roots and empties the cache again, so later tests do not get clips that came
    // from the directory deleted here.
    ~ScopedSoundRoot() {
        Assets::SetRoots(m_previous);
        Assets::ClearCache();
        std::filesystem::remove_all(m_root);
    }

private:
    static void WriteWav(const std::filesystem::path& file, std::uint32_t rate, std::uint32_t frames) {
        std::ofstream out(file, std::ios::binary);
        // Copies the value as it lies in memory, which matches the WAV byte order on a
        // little-endian host.
        const auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        const auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        // 36 is the 44-byte header without the RIFF tag and this size field; each mono frame adds
        // 2 bytes. For 2000 frames that makes 4036.
        u32(36 + frames * 2);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);  // PCM
        u16(1);  // mono
        u32(rate);
        // Bytes per second, then bytes per frame: 8000 frames of 2 bytes are 16000.
        u32(rate * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(frames * 2);
        // A sawtooth that climbs from 0 to 39 * 400 = 15600 and starts over every 40 frames, well
        // inside the signed 16-bit range.
        for (std::uint32_t i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>((i % 40) * 400));
    }

    std::filesystem::path m_root = std::filesystem::path(::testing::TempDir()) / "tromble-audio-source-test";
    std::vector<std::string> m_previous;
};

// Gives each test a world of its own, with helpers to add sources, step frames and look into the
// null device. The world is a member and so is constructed before SetUp runs: the headless flag is
// set only for what the world does after its construction.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { Application::SetHeadless(true); }

    /// A source on a new active object, with `clip` and playOnAwake off.
    AudioSource& MakeSource(std::shared_ptr<AudioClip> clip = nullptr, const char* name = "Source") {
        // The world holds the object, and the caller gets only a reference, which must not be used
        // once the object or the component has been destroyed.
        AudioSource* source = world.CreateGameObject(name)->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = std::move(clip);
        return *source;
    }

    // Casting to a reference throws std::bad_cast if the world uses another device, so a wrong
    // device fails the test at once. The null device is needed for queries such as HeardGain and
    // PlayingOneShotCount.
    NullAudioDevice& Device() { return dynamic_cast<NullAudioDevice&>(world.GetSystem<AudioSystem>().Device()); }

    /// Plays `seconds` of 1/60 s frames.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame. A product that lands just under a whole number,
        // as 0.45 * 60 may, would otherwise lose a frame. 0.25 s is 15 frames.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
    }

    World world;
};

}  // namespace

TEST_F(AudioSourceTest, TheHeadlessWorldPlaysThroughTheNullDevice) {
    MakeSource();
    EXPECT_STREQ(world.GetSystem<AudioSystem>().Device().Name(), "null");
}

TEST_F(AudioSourceTest, AClipPlaysForItsLengthInRealTimeWhateverTheTimeScale) {
    // Scale 0 would freeze a clip that followed game time, and scale 3 would end it after a third
    // of its length. At either scale the 0.5 s clip must still play at 0.45 s and be over at 0.55
    // s.
    for (float scale : {1.0f, 0.0f, 3.0f}) {
        SCOPED_TRACE(scale);
        Time::SetTimeScale(scale);
        AudioSource& source = MakeSource(Clip(0.5f));
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        Run(0.25f);
        EXPECT_NEAR(source.time(), 0.25f, 0.02f);
        Run(0.2f);
        EXPECT_TRUE(source.IsPlaying());
        Run(0.1f);
        EXPECT_FALSE(source.IsPlaying());
        // A finished source reports 0, not the clip's length.
        EXPECT_FLOAT_EQ(source.time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, PitchChangesHowLongTheClipIsHeard) {
    AudioSource& source = MakeSource(Clip(1.0f));
    source.pitch = 2.0f;
    source.Play();
    // At pitch 2 the one-second clip lasts 0.5 s. After 0.45 s it stands at 0.9, and the next 0.1
    // s takes it past the end.
    Run(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStoppedAndPlayRestartsFromTheStart) {
    AudioSource& source = MakeSource(Clip(0.2f));
    source.loop = true;
    source.Play();
    // Long enough for the 0.2 s clip to go round about five times.
    Run(1.0f);
    EXPECT_TRUE(source.IsPlaying());
    source.Play();
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // Frames after Stop make sure the loop flag, which is still set, does not start the clip
    // again.
    Run(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsLayerOnTheMainClipAndEndOnTheirOwn) {
    AudioSource& source = MakeSource(Clip(1.0f));
    source.Play();
    source.PlayOneShot(Clip(0.2f), 0.5f);
    source.PlayOneShot(Clip(0.3f));
    EXPECT_EQ(Device().PlayingOneShotCount(source.Voice()), 2);
    // At 0.25 s the 0.2 s one-shot is over and the 0.3 s one is not. At 0.35 s both are, while the
    // main clip has most of its second left.
    Run(0.25f);
    EXPECT_EQ(Device().PlayingOneShotCount(source.Voice()), 1);
    Run(0.1f);
    EXPECT_EQ(Device().PlayingOneShotCount(source.Voice()), 0);
    EXPECT_TRUE(source.IsPlaying()) << "the main clip plays on";

    // A one-shot alone counts as playing, and Stop silences it too.
    source.Stop();
    source.PlayOneShot(Clip(0.5f));
    EXPECT_TRUE(source.IsPlaying());
    // IsPlaying covers the main clip and the one-shots together, so the device is asked about the
    // main clip separately.
    EXPECT_FALSE(Device().IsMainClipPlaying(source.Voice()));
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlacePositionAndUnPauseGoesOnFromIt) {
    AudioSource& source = MakeSource(Clip(1.0f));
    source.Play();
    Run(0.3f);
    source.Pause();
    EXPECT_TRUE(source.IsPaused());
    EXPECT_FALSE(source.IsPlaying());
    // As long as the whole clip: if time ran on during the pause, the clip would have ended here.
    Run(1.0f);
    EXPECT_NEAR(source.time(), 0.3f, 0.02f);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.time(), 0.3f, 0.02f);
    // Counted from the held 0.3 s, this reaches 0.95 s and the clip still plays; the next 0.1 s
    // passes its end at 1.0 s.
    Run(0.65f);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    // Pausing a source that plays nothing holds nothing; Play ends a pause.
    source.Pause();
    EXPECT_FALSE(source.IsPaused());
    source.Play();
    source.Pause();
    source.Play();
    EXPECT_FALSE(source.IsPaused());
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, FieldChangesAreHeardAfterTheFrame) {
    AudioSource& source = MakeSource(Clip(5.0f));
    source.Play();
    // Full gain is expected straight after Play, with no frame in between. The later changes to
    // volume and mute are checked after a Step, because the frame is what carries them to the
    // device.
    EXPECT_FLOAT_EQ(Device().HeardGain(source.Voice()), 1.0f);
    source.volume = 0.25f;
    world.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Device().HeardGain(source.Voice()), 0.25f);
    source.mute = true;
    world.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Device().HeardGain(source.Voice()), 0.0f);
    EXPECT_TRUE(source.IsPlaying()) << "a muted source plays on";
}

TEST_F(AudioSourceTest, APositionalSourceFollowsItsObjectAndTheListenerFollowsTheCamera) {
    GameObject* camera = world.CreateGameObject("Camera");
    camera->AddComponent<AudioListener>();
    GameObject* car = world.CreateGameObject("Car");
    AudioSource& engineSound = MakeSource(Clip(10.0f), "Engine");
    engineSound.transform().SetParent(&car->transform(), false);
    // The sound sits 2 units ahead of the car's origin, so the distances below are measured from
    // the car's position plus 2 on z.
    engineSound.transform().SetLocalPosition(Vec3(0, 0, 2));
    engineSound.spatialBlend = 1.0f;
    engineSound.Play();

    // The expected gain is the minimum distance of 1 divided by the distance between source and
    // listener, and at most 1. In the third case the source is at z = 8 + 2 = 10 and the camera at
    // 6, so the gain is 1 / 4.
    const struct {
        Vec3 car;
        Vec3 camera;
        float gain;
    } cases[] = {
        {Vec3(0, 0, 0), Vec3(0, 0, 0), 0.5f},      // 2 units away, minimum distance 1
        {Vec3(0, 0, 8), Vec3(0, 0, 0), 0.1f},      // the car drove on: 10 units
        {Vec3(0, 0, 8), Vec3(0, 0, 6), 0.25f},     // the camera followed: 4 units
        {Vec3(5, 0, -2), Vec3(5, 0, 0.5f), 1.0f},  // inside the minimum distance
    };
    for (const auto& c : cases) {
        car->transform().SetPosition(c.car);
        camera->transform().SetPosition(c.camera);
        // Moving a transform does not tell the device anything by itself; the step passes on both
        // positions.
        world.Step(1.0f / 60.0f);
        EXPECT_NEAR(Device().HeardGain(engineSound.Voice()), c.gain, 1e-5f) << c.car.z << " " << c.camera.z;
        EXPECT_EQ(Device().ListenerPosition(), c.camera);
    }

    // Below a blend of one half the source is flat: heard at full volume anywhere.
    engineSound.spatialBlend = 0.4f;
    world.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Device().HeardGain(engineSound.Voice()), 1.0f);
}

TEST_F(AudioSourceTest, TheMostRecentlyEnabledListenerHears) {
    GameObject* first = world.CreateGameObject("GameCamera");
    first->transform().SetPosition(Vec3(1, 0, 0));
    first->AddComponent<AudioListener>();
    GameObject* second = world.CreateGameObject("MenuCamera");
    second->transform().SetPosition(Vec3(2, 0, 0));
    second->transform().SetEulerAngles(Vec3(0, 90, 0));
    auto* secondListener = second->AddComponent<AudioListener>();

    world.Step(1.0f / 60.0f);
    EXPECT_EQ(world.GetSystem<AudioSystem>().ActiveListener(), secondListener);
    EXPECT_EQ(Device().ListenerPosition(), Vec3(2, 0, 0));
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1.
    // Taking its absolute value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(Device().ListenerRotation(), Euler(0, 90, 0))), 1.0f, 1e-5f);

    // With the newer listener inactive, hearing must pass back to the first one, which is still
    // enabled.
    second->SetActive(false);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(Device().ListenerPosition(), Vec3(1, 0, 0));
    Destroy(first);
    world.Step(1.0f / 60.0f);
    // The second camera still exists but is inactive, so it must not take over when the first is
    // destroyed.
    EXPECT_EQ(world.GetSystem<AudioSystem>().ActiveListener(), nullptr);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsTheSource) {
    // Four ways to end a source: two leave it in existence and two destroy it. That difference
    // decides the voice count at the end.
    const struct {
        const char* what;
        std::function<void(AudioSource&)> end;
    } cases[] = {
        {"object deactivated", [](AudioSource& s) { s.gameObject().SetActive(false); }},
        {"component disabled", [](AudioSource& s) { s.SetEnabled(false); }},
        {"object destroyed", [](AudioSource& s) { Destroy(&s.gameObject()); }},
        {"component destroyed", [](AudioSource& s) { Destroy(&s); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AudioSource& source = MakeSource(Clip(5.0f));
        // A looping main clip and a 5 s one-shot cannot run out within one frame, so silence
        // afterwards must come from the action under test.
        source.loop = true;
        source.Play();
        source.PlayOneShot(Clip(5.0f));
        // Taken beforehand, because in the destroy cases the source may no longer be touched
        // afterwards.
        const VoiceId voice = source.Voice();
        c.end(source);
        // The check comes a frame later, which gives Destroy the time to take effect.
        world.Step(1.0f / 60.0f);
        EXPECT_FALSE(Device().IsPlaying(voice));
    }
    // Only the two sources that still exist keep a voice.
    EXPECT_EQ(Device().VoiceCount(), 2u);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWheneverTheSourceIsEnabled) {
    // Created inactive so that the clip can be assigned before the source is first enabled.
    // playOnAwake is left at its default, which this test relies on being true.
    GameObject* object = world.CreateGameObject("Ambience", false);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = Clip(5.0f);
    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayingADisabledSourceWarnsAndPlaysNothing) {
    AudioSource& source = MakeSource(Clip(1.0f), "Siren");
    source.SetEnabled(false);
    // Opened after the source is disabled, so the two warnings counted below are those of Play and
    // PlayOneShot, one for each call.
    ScopedLogCapture log(LogLevel::Warning);
    source.Play();
    source.PlayOneShot(Clip(1.0f));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log.CountAt(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("Audio: cannot play on 'Siren': the source is disabled or its object inactive"));
}

TEST_F(AudioSourceTest, ContentSetsEveryFieldAndLoadsClipsByPath) {
    // Must exist before the scene is built, since "sounds/Beep" is looked up under the current
    // roots. The .wav ending is left for the lookup to add.
    ScopedSoundRoot sounds;
    const Json scene = Json::parse(R"({"objects": [{"name": "Speaker", "position": [0, 0, 3], "components": [
        {"type": "AudioSource", "clip": "sounds/Beep", "volume": 0.5, "pitch": 1.5, "loop": true,
         "mute": true, "playOnAwake": false, "spatialBlend": 1, "dopplerLevel": 0.2, "spread": 30,
         "rolloffMode": "Linear", "minDistance": 2, "maxDistance": 40}]}]})");
    ASSERT_TRUE(SceneLoader::BuildScene(world, scene, "scenes/Test.json"));
    auto* source = world.Find("Speaker")->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->clip, nullptr);
    EXPECT_EQ(source->clip->Name(), "Beep");
    // 2000 frames at 8000 per second.
    EXPECT_FLOAT_EQ(source->clip->Length(), 0.25f);
    EXPECT_FALSE(source->IsPlaying());

    const VoiceSettings settings = source->Settings();
    // Fields not named here keep their defaults and take part in the comparison too. A
    // spatialBlend of 1 turns into spatial = true, and the position comes from the object, not
    // from the component's own data.
    const VoiceSettings expected{.volume = 0.5f,
                                 .pitch = 1.5f,
                                 .loop = true,
                                 .mute = true,
                                 .spatial = true,
                                 .position = Vec3(0, 0, 3),
                                 .minDistance = 2.0f,
                                 .maxDistance = 40.0f,
                                 .rollOff = AudioRollOff::Linear};
    EXPECT_TRUE(settings == expected);
    // These two values are not among the voice settings compared above, so they are read from the
    // source itself.
    EXPECT_FLOAT_EQ(source->dopplerLevel, 0.2f);
    EXPECT_FLOAT_EQ(source->spread, 30.0f);
}

TEST_F(AudioSourceTest, AMissingClipInContentIsReportedAndLeavesTheSourceSilent) {
    ScopedSoundRoot sounds;
    const Json scene = Json::parse(R"({"objects": [{"name": "Speaker", "components": [
        {"type": "AudioSource", "clip": "sounds/NoSuchSound", "rolloffMode": "Loud"}]}]})");
    ScopedLogCapture log(LogLevel::Error);
    // The return value is left unchecked: what matters here is that the object and its source are
    // still created despite the two bad values.
    SceneLoader::BuildScene(world, scene, "scenes/Test.json");
    auto* source = world.Find("Speaker")->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip, nullptr);
    // The unknown mode name leaves the roll-off at Logarithmic. Both mistakes must appear in the
    // log, so reporting one may not hide the other.
    EXPECT_EQ(source->rolloffMode, AudioRollOff::Logarithmic);
    EXPECT_TRUE(log.Contains("sounds/NoSuchSound"));
    EXPECT_TRUE(log.Contains("Loud"));
    EXPECT_FALSE(source->IsPlaying());
}
