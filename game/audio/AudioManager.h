#pragma once
/// All of a scene's sound goes through its one audio manager: background music with a second
/// source for interruptions, an ambient loop, one shared source for flat effects, and a pool of
/// positional effect sources that copy their 3D settings from a template source.
///
/// Rules:
/// - On start it makes `m_sfxSourceCount` pooled sources and applies the saved mute settings;
///   in a level (the scene has a `LevelData`) it plays the catalogue's level start sound, its
///   ambient loop and, once the start sound is over, the level music.
/// - Positional effects take the last free pooled source (a new one, with a warning, when all
///   are locked) and lock it for the clip's length in scaled time, or for good when looping.
///   Audio itself runs on real time, so under a time scale the lock and the sound end apart.
/// - Flat one-shots all layer on the shared flat source; a flat loop replaces the previous one.
/// - Muting effects mutes every active source in the scene but the two music sources, and every
///   effect started while it holds; both mute settings are saved.
/// - Operations return the source they started, or null (missing clip: logged).
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/audio/AudioClipDataList.h"
#include "game/audio/PooledAudioSource.h"
#include "game/core/SingletonBehaviour.h"

namespace tromble {

class AudioManager : public SingletonBehaviour<AudioManager> {
public:
    enum class Space { Flat = 0, World = 1 };

    /// Background music.
    engine::Ref<engine::AudioSource> m_musicSourcePrimary;
    /// The interrupting clip (played once).
    engine::Ref<engine::AudioSource> m_musicSourceSecondary;
    /// Ambient loop.
    engine::Ref<engine::AudioSource> m_ambientSourcePrimary;
    /// Shared by every flat effect.
    engine::Ref<engine::AudioSource> m_sfxSourceFlat;
    /// Template: spatial blend, doppler level, spread, roll-off mode and minimum distance are
    /// copied to every positional effect.
    engine::Ref<engine::AudioSource> m_sfxSourceWorld;
    /// Pooled sources made at start.
    int m_sfxSourceCount = 10;
    /// The pool; it only grows (entries whose object was destroyed are dropped).
    std::vector<engine::Ref<PooledAudioSource>> m_aSourcePool;
    /// Seconds (scaled) before the level music starts.
    float m_initialMusicDelay = 0.0f;
    bool m_mutedSFX = false;

    /// Flat effect. Null record: nothing; record without a clip: error "AudioClipData is null!".
    engine::AudioSource* PlaySFX(const AudioClipData* aSet, bool loop);
    /// Positional effect at a world position, attached to nothing.
    engine::AudioSource* PlaySFX(const AudioClipData* aSet, const engine::Vec3& position, bool loop);
    /// Positional effect at `parent`'s position, attached to it so that it moves with it (and
    /// ends with it when `parent`'s object is destroyed).
    engine::AudioSource* PlaySFX(const AudioClipData* aSet, engine::Transform& parent, bool loop);
    /// Every record of the list at once, in list order, as the single-record forms. Nothing
    /// plays (error "AudioClipData is null!") when any record lacks a clip.
    std::vector<engine::AudioSource*> PlaySFX(const AudioClipDataList* aSetList, bool loop);
    std::vector<engine::AudioSource*> PlaySFX(const AudioClipDataList* aSetList, const engine::Vec3& position,
                                              bool loop);
    std::vector<engine::AudioSource*> PlaySFX(const AudioClipDataList* aSetList, engine::Transform& parent, bool loop);

    /// The common worker: a pooled positional source at `pos` with `radius` as its maximum
    /// distance (`World`), or the shared flat source (`Flat`: a loop replaces its clip, a
    /// one-shot layers at `volume`). No clip: error "Trying to play null audio clip!".
    engine::AudioSource* PlayClipAt(std::shared_ptr<engine::AudioClip> clip, const engine::Vec3& pos, float volume,
                                    bool loop, float radius, Space space);

    /// When `music` has a clip it becomes the primary music; the primary source then plays
    /// from the start.
    void PlayMusic(const AudioClipData* music);
    void StopMusic();
    /// Plays `data`'s clip once on the secondary source while the primary fades out (0.4 s);
    /// when that clip is over, switches to `newMusic` (if it has a clip), stops the secondary
    /// source and fades the primary back to its former volume (1 s).
    void InterruptMusicWithClip(const AudioClipData* data, const AudioClipData* newMusic);
    /// Moves `source`'s volume linearly from `from` to `to` over `fadeTime` seconds of scaled
    /// frame time (at once when `fadeTime` is not positive).
    void FadeAudioSourceVolume(engine::AudioSource* source, float from, float to, float fadeTime);

    /// Mutes or unmutes every active source but the music, and later effects; saved.
    void SetAudioSFXMuted(bool muted);
    /// Mutes or unmutes both music sources; saved.
    void SetAudioMusicMuted(bool muted);

    /// Adds one pooled source (an "SFXSource" child object) to the pool.
    PooledAudioSource* CreateNewSFXSource();
    /// Adds `m_sfxSourceCount` pooled sources.
    void CreateSFXSources();

    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<AudioManager>& type);

private:
    /// The last free pooled source, or a new one (with the warning) when all are locked.
    PooledAudioSource& FreePooledSource();
    engine::AudioSource* PlayWorldClip(std::shared_ptr<engine::AudioClip> clip, const engine::Vec3& pos, float volume,
                                       bool loop, float radius);
    engine::AudioSource* PlayFlatClip(std::shared_ptr<engine::AudioClip> clip, float volume, bool loop);
    /// Plays a record at `position` in `space`, then attaches the source to `parent` (or
    /// detaches it from any parent when `parent` is null and the space is World).
    engine::AudioSource* PlayRecord(const AudioClipData& aSet, const engine::Vec3& position, engine::Transform* parent,
                                    bool loop, Space space);
    std::vector<engine::AudioSource*> PlayList(const AudioClipDataList* aSetList, const engine::Vec3& position,
                                               engine::Transform* parent, bool loop, Space space);
    /// The source, or null with an error naming the missing setting.
    engine::AudioSource* Source(const engine::Ref<engine::AudioSource>& source, const char* field) const;
    void StartLevelSounds();

    engine::Routine LevelMusicRoutine();
    engine::Routine InterruptRoutine(AudioClipData data, AudioClipData newMusic);
    engine::Routine FadeRoutine(engine::Ref<engine::AudioSource> source, float from, float to, float fadeTime);
};

}  // namespace tromble

TROMBLE_ENUM(tromble::AudioManager::Space, Flat, World);
