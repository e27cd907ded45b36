// Music through the audio manager: playing and stopping, interruptions with a fade out and back
// in, volume fades, and the start sound, ambience and music of a level.
#include "engine/core/Time.h"
#include "game/audio/MyAudioManager.h"
#include "game/core/LevelData.h"
#include "tests/game/audio/AudioTestSupport.h"

using namespace tromble;
using namespace tromble::testing;
using engine::AudioSource;

namespace {

// Drives the music side of AudioManager through a simulated world and checks the sources it owns
// after a given stretch of game time. Tests build the manager with MakeManager() and store it in
// the fixture, which Primary() and Secondary() then dereference, so the assignment has to come
// before either is used. Level tests create the LevelData object and the catalogue before the
// manager, because the manager reads both as it starts. Time moves only through Run() and Frame(),
// in steps of 1/60 s, so the expected moments are checked a little before and a little after they
// fall due.
class AudioManagerMusicTest : public AudioTest {
protected:
    AudioSource& Primary() { return *manager->m_musicSourcePrimary; }
    AudioSource& Secondary() { return *manager->m_musicSourceSecondary; }

    /// A catalogue with the three level sounds the manager plays.
    MyAudioManager& MakeLevelCatalogue() {
        // The three volumes differ (1.0, 0.3 and 0.8), so a test can tell from a source's volume
        // which record reached it. The start sound's 0.5 s is also the delay expected before the
        // music.
        return MakeCatalogue([](MyAudioManager& sounds) {
            sounds.Audio_LevelStart01 = Record(0.5f, 1.0f, 45.0f, "start");
            sounds.Audio_BackyardAmbient01 = Record(2.0f, 0.3f, 45.0f, "ambience");
            sounds.Audio_TriggerButtonBeep = Record(4.0f, 0.8f, 45.0f, "music");
        });
    }

    AudioManager* manager = nullptr;
};

}  // namespace

TEST_F(AudioManagerMusicTest, PlayMusicTakesTheRecordsClipAndStartsOver) {
    manager = &MakeManager();
    const AudioClipData theme = Record(3.0f);
    manager->PlayMusic(&theme);
    EXPECT_EQ(Primary().clip, theme.Clip);
    EXPECT_TRUE(Primary().IsPlaying());
    // Moves the playback position away from zero; otherwise the restart below could not be told
    // from music that simply went on.
    Run(1.0f);
    // A record without a clip keeps the current music and plays it from the start.
    const AudioClipData none;
    manager->PlayMusic(&none);
    EXPECT_EQ(Primary().clip, theme.Clip);
    EXPECT_FLOAT_EQ(Primary().time(), 0.0f);
    manager->StopMusic();
    EXPECT_FALSE(Primary().IsPlaying());
}

TEST_F(AudioManagerMusicTest, AnInterruptionFadesTheMusicOutAndBackInWithTheNewMusic) {
    manager = &MakeManager();
    const AudioClipData oldMusic = Record(10.0f, 1.0f, 45.0f, "old");
    const AudioClipData sting = Record(1.0f, 1.0f, 45.0f, "sting");
    const AudioClipData newMusic = Record(10.0f, 1.0f, 45.0f, "new");
    // A starting volume below 1 shows that the fade back in ends at the volume from before the
    // interruption, not at full volume.
    Primary().volume = 0.8f;
    Primary().loop = true;
    manager->PlayMusic(&oldMusic);
    manager->InterruptMusicWithClip(&sting, &newMusic);
    EXPECT_EQ(Secondary().clip, sting.Clip);
    EXPECT_FALSE(Secondary().loop);
    EXPECT_TRUE(Secondary().IsPlaying());

    // Halfway through the 0.4 s fade the volume is 0.8 * (1 - 0.2 / 0.4) = 0.4.
    Run(0.2f);
    EXPECT_NEAR(Primary().volume, 0.4f, 0.05f) << "fading out over 0.4 s";
    Run(0.3f);
    EXPECT_FLOAT_EQ(Primary().volume, 0.0f);
    // About 0.95 s have now passed since the interruption began, just short of the sting's 1 s.
    Run(0.45f);
    EXPECT_EQ(Primary().clip, oldMusic.Clip) << "the old music runs silently under the interruption";
    EXPECT_TRUE(Secondary().IsPlaying());

    // This passes the end of the sting, so the swap to the new music has happened within the last
    // few frames.
    Run(0.1f);
    EXPECT_EQ(Primary().clip, newMusic.Clip);
    EXPECT_TRUE(Primary().IsPlaying());
    EXPECT_LT(Primary().time(), 0.1f);
    EXPECT_FALSE(Secondary().IsPlaying());
    // Half of the 1 s fade gives 0.8 * 0.5 = 0.4. The tolerance covers the few frames that ran
    // between the swap and this point.
    Run(0.5f);
    EXPECT_NEAR(Primary().volume, 0.4f, 0.05f) << "fading back in over 1 s";
    Run(0.6f);
    EXPECT_FLOAT_EQ(Primary().volume, 0.8f);
}

TEST_F(AudioManagerMusicTest, AnInterruptionWithoutNewMusicReturnsToTheOldMusic) {
    manager = &MakeManager();
    const AudioClipData music = Record(10.0f);
    const AudioClipData sting = Record(0.5f);
    manager->PlayMusic(&music);
    manager->InterruptMusicWithClip(&sting, nullptr);
    // Long enough for the 0.5 s sting and the 1 s fade back in to be over.
    Run(2.0f);
    EXPECT_EQ(Primary().clip, music.Clip);
    EXPECT_NEAR(Primary().time(), 2.0f, 0.05f) << "the music was never restarted";
    EXPECT_FLOAT_EQ(Primary().volume, 1.0f);
    EXPECT_FALSE(Secondary().IsPlaying());
}

TEST_F(AudioManagerMusicTest, FadesMoveTheVolumeLinearlyInScaledTime) {
    manager = &MakeManager();
    AudioSource& source = *manager->m_ambientSourcePrimary;
    // The expected volume is from + (to - from) * elapsed / fadeTime, held at the target once the
    // time is up. In the second row, 0.25 s of a 1 s fade from 1.0 to 0.2 gives 1.0 - 0.8 * 0.25 =
    // 0.8.
    const struct {
        float from, to, fadeTime, timeScale;
        float afterQuarterSecond, afterOneSecond;
    } cases[] = {
        {0.0f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f},
        {1.0f, 0.2f, 1.0f, 1.0f, 0.8f, 0.2f},
        {0.3f, 0.9f, 0.0f, 1.0f, 0.9f, 0.9f},  // no fade time: at once
        {1.0f, 0.0f, 0.5f, 0.0f, 1.0f, 1.0f},  // paused: the fade holds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to << " over " << c.fadeTime);
        engine::Time::SetTimeScale(c.timeScale);
        Frame();  // a frame at that scale, so the fade starts in one
        manager->FadeAudioSourceVolume(&source, c.from, c.to, c.fadeTime);
        Run(0.25f);
        // One frame of a 0.5 s fade across the full range moves the volume by about 0.033, so 0.04
        // allows the fade to be one frame off.
        EXPECT_NEAR(source.volume, c.afterQuarterSecond, 0.04f);
        Run(0.75f);
        EXPECT_NEAR(source.volume, c.afterOneSecond, 1e-6f);
        // The paused fade is still unfinished at this point. Stopping the routines keeps a
        // leftover fade from writing to the same source in a later case.
        manager->StopAllCoroutines();
    }
}

TEST_F(AudioManagerMusicTest, AFadeOfASourceThatIsDestroyedEndsQuietly) {
    manager = &MakeManager();
    AudioSource* ambient = manager->m_ambientSourcePrimary.Get();
    manager->FadeAudioSourceVolume(ambient, 1.0f, 0.0f, 1.0f);
    // Only the source's object goes. The manager that runs the fade lives on, so its routine has
    // to notice the loss by itself.
    engine::Destroy(&ambient->gameObject());
    Run(1.5f);
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST_F(AudioManagerMusicTest, ALevelPlaysItsStartSoundAndAmbienceThenTheMusic) {
    // This object is what makes the world count as a level; in the test without it the manager
    // starts no sound.
    world.CreateGameObject("LevelData")->AddComponent<LevelData>();
    const MyAudioManager& catalogue = MakeLevelCatalogue();
    manager = &MakeManager();
    EXPECT_FLOAT_EQ(manager->m_initialMusicDelay, 0.5f);
    EXPECT_EQ(Device().PlayingOneShotCount(manager->m_sfxSourceFlat->Voice()), 1) << "the start sound, flat";
    AudioSource& ambient = *manager->m_ambientSourcePrimary;
    EXPECT_EQ(ambient.clip, catalogue.Audio_BackyardAmbient01.Clip);
    EXPECT_FLOAT_EQ(ambient.volume, 0.3f);
    EXPECT_TRUE(ambient.IsPlaying());
    EXPECT_FALSE(Primary().IsPlaying());

    Run(0.4f);
    EXPECT_FALSE(Primary().IsPlaying()) << "the music waits for the start sound";
    // 0.6 s in total, past the 0.5 s delay.
    Run(0.2f);
    EXPECT_EQ(Primary().clip, catalogue.Audio_TriggerButtonBeep.Clip);
    EXPECT_FLOAT_EQ(Primary().volume, 0.8f);
    EXPECT_TRUE(Primary().IsPlaying());
}

TEST_F(AudioManagerMusicTest, OutsideALevelNothingStartsByItself) {
    MakeLevelCatalogue();
    manager = &MakeManager();
    Run(1.0f);
    EXPECT_FLOAT_EQ(manager->m_initialMusicDelay, 0.0f);
    // Dereferencing and taking the address turns the manager's references into plain pointers, so
    // they can share one list with Primary().
    for (const auto* source : {&*manager->m_sfxSourceFlat, &*manager->m_ambientSourcePrimary, &Primary()})
        EXPECT_FALSE(source->IsPlaying()) << source->name();
}
