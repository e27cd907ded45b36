// The two mute settings: what they silence, that they are saved, and that a new scene's audio
// manager (and a restarted game's) starts with them.
#include <filesystem>

#include "engine/store/KeyValueStore.h"
#include "game/progress/SaveData.h"
#include "tests/game/audio/AudioTestSupport.h"

using namespace tromble;
using namespace tromble::testing;
using engine::AudioSource;
using engine::Vec3;

namespace {

// Checks that muting reaches three places: the mute flag on the sources, the gain heard at the
// device and the saved setting. EffectSources() collects the sources expected to follow the
// effects setting, and the two music sources are checked apart from them. The later tests go the
// other way: they save a setting first and then build a manager, which has to take it up while it
// starts. The restart test swaps the global store and creates its own worlds, which then become
// the current ones that MakeManager() builds in.
class AudioMuteTest : public AudioTest {
protected:
    /// Every source of the manager's own that is not music, plus the pool.
    std::vector<AudioSource*> EffectSources(AudioManager& manager) {
        // Ambience counts as an effect here, not as music. The pool is read at each call, so
        // sources added since the last call are included.
        std::vector<AudioSource*> sources{&*manager.m_ambientSourcePrimary, &*manager.m_sfxSourceFlat,
                                          &*manager.m_sfxSourceWorld};
        for (const auto& pooled : manager.m_aSourcePool) sources.push_back(pooled->ASource.Get());
        return sources;
    }
};

}  // namespace

TEST_F(AudioMuteTest, MutingEffectsSilencesEveryActiveSourceButTheMusicAndIsSaved) {
    AudioManager& manager = MakeManager();
    // A source the manager neither created nor holds; muting effects has to reach it as well.
    AudioSource* stray = world.CreateGameObject("Radio")->AddComponent<AudioSource>();
    const AudioClipData music = Record(5.0f);
    // Music has to be playing for its gain at the device to be above zero further down.
    manager.PlayMusic(&music);

    manager.SetAudioSFXMuted(true);
    EXPECT_TRUE(manager.m_mutedSFX);
    // The default of -1 is neither on nor off, so a key that was not written fails the check too.
    EXPECT_EQ(engine::Store().GetInt("AudioSFXMuted", -1), 1);
    for (AudioSource* source : EffectSources(manager)) EXPECT_TRUE(source->mute) << source->name();
    EXPECT_TRUE(stray->mute);
    EXPECT_FALSE(manager.m_musicSourcePrimary->mute);
    EXPECT_FALSE(manager.m_musicSourceSecondary->mute);

    // Effects started while muted are silent; the music is still heard.
    const AudioClipData hit = Record(1.0f);
    AudioSource* positional = manager.PlaySFX(&hit, Vec3(0.0f), false);
    AudioSource* flat = manager.PlaySFX(&hit, false);
    EXPECT_TRUE(positional->mute);
    EXPECT_FLOAT_EQ(Device().HeardGain(positional->Voice()), 0.0f);
    EXPECT_TRUE(flat->mute);
    EXPECT_GT(Device().HeardGain(manager.m_musicSourcePrimary->Voice()), 0.0f);
    // A source made for a grown pool is silent too.
    for (int i = 0; i < 10; ++i) manager.PlaySFX(&hit, Vec3(0.0f), false);
    // No frame runs between these calls, so the earlier 1 s sounds still hold their sources. With
    // the positional one above, eleven are wanted at once, and back() is the source added last.
    EXPECT_TRUE(manager.m_aSourcePool.back()->ASource->mute);

    manager.SetAudioSFXMuted(false);
    EXPECT_EQ(engine::Store().GetInt("AudioSFXMuted", -1), 0);
    for (AudioSource* source : EffectSources(manager)) EXPECT_FALSE(source->mute) << source->name();
    EXPECT_FALSE(stray->mute);
    EXPECT_FALSE(manager.PlaySFX(&hit, Vec3(0.0f), false)->mute);
}

TEST_F(AudioMuteTest, MutingMusicSilencesOnlyTheTwoMusicSourcesAndIsSaved) {
    AudioManager& manager = MakeManager();
    manager.SetAudioMusicMuted(true);
    EXPECT_TRUE(manager.m_musicSourcePrimary->mute);
    EXPECT_TRUE(manager.m_musicSourceSecondary->mute);
    EXPECT_EQ(engine::Store().GetInt("AudioMusicMuted", -1), 1);
    EXPECT_TRUE(SaveData::IsMusicMuted());
    for (AudioSource* source : EffectSources(manager)) EXPECT_FALSE(source->mute) << source->name();
    EXPECT_FALSE(manager.m_mutedSFX);

    manager.SetAudioMusicMuted(false);
    EXPECT_FALSE(manager.m_musicSourcePrimary->mute);
    EXPECT_FALSE(SaveData::IsMusicMuted());
}

TEST_F(AudioMuteTest, ANewManagerStartsWithTheSavedSettings) {
    const struct { bool sfx, music; } cases[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "effects " << c.sfx << ", music " << c.music);
        // Both settings are saved before the manager exists, since it takes them up as it starts.
        SaveData::SetSFXMuted(c.sfx);
        SaveData::SetMusicMuted(c.music);
        AudioManager& manager = MakeManager();
        EXPECT_EQ(manager.m_mutedSFX, c.sfx);
        for (AudioSource* source : EffectSources(manager)) EXPECT_EQ(source->mute, c.sfx) << source->name();
        EXPECT_EQ(manager.m_musicSourcePrimary->mute, c.music);
        EXPECT_EQ(manager.m_musicSourceSecondary->mute, c.music);
        // The old manager goes, and a frame passes, before the next case builds its own, so two
        // managers do not live side by side.
        engine::Destroy(&manager.gameObject());
        Frame();
    }
}

TEST_F(AudioMuteTest, TheMuteSurvivesARestartOfTheGame) {
    const std::filesystem::path dataDir = std::filesystem::path(::testing::TempDir()) / "tromble-audio-mute";
    // Files left by an earlier, aborted run would otherwise decide the outcome.
    std::filesystem::remove_all(dataDir);
    ASSERT_TRUE(engine::OpenStore(dataDir));
    {
        // This becomes the current world, so MakeManager() builds in it rather than in the
        // fixture's. It ends with the block, before the store is replaced.
        engine::World firstRun;
        MakeManager().SetAudioSFXMuted(true);
    }
    // Replacing the store drops the one on disk, so the reopened store knows only what was really
    // written to the files.
    engine::SetStore(std::make_unique<engine::KeyValueStore>());  // the game quits
    ASSERT_TRUE(engine::OpenStore(dataDir));                      // and starts again
    engine::World secondRun;
    AudioManager& manager = MakeManager();
    EXPECT_TRUE(manager.m_mutedSFX);
    EXPECT_TRUE(manager.m_sfxSourceFlat->mute);
    EXPECT_FALSE(manager.m_musicSourcePrimary->mute);
    // Goes back to a store in memory first, so that no open store is left on the directory about
    // to be deleted.
    engine::SetStore(std::make_unique<engine::KeyValueStore>());
    std::filesystem::remove_all(dataDir);
}
