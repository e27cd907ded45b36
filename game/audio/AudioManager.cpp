/*
 * Plays effects, ambience and music through a few fixed sources and a pool of positional ones. An
 * effect request passes from `PlaySFX` through `PlayRecord` to `PlayClipAt`, which branches to the
 * shared flat source or to a pooled source that is locked once it plays. Music changes and fades
 * run as coroutines that look their sources up again, or test them, after waiting. `m_mutedSFX`
 * carries the effect mute over to sounds started later, while `SaveData` holds both mute settings
 * between runs. `Start` must fill the pool and apply the mutes before it starts level sounds.
 */
#include "game/audio/AudioManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/audio/MyAudioManager.h"
#include "game/core/LevelData.h"
#include "game/progress/SaveData.h"
#include "game/services/SDKManager.h"

namespace tromble {

using engine::AudioSource;

void AudioManager::Reflect(engine::TypeBuilder<AudioManager>& type) {
    ReflectSingleton(type);
    type.Field("m_musicSourcePrimary", &AudioManager::m_musicSourcePrimary)
        .Field("m_musicSourceSecondary", &AudioManager::m_musicSourceSecondary)
        .Field("m_ambientSourcePrimary", &AudioManager::m_ambientSourcePrimary)
        .Field("m_sfxSourceFlat", &AudioManager::m_sfxSourceFlat)
        .Field("m_sfxSourceWorld", &AudioManager::m_sfxSourceWorld)
        .Field("m_sfxSourceCount", &AudioManager::m_sfxSourceCount)
        .Field("m_aSourcePool", &AudioManager::m_aSourcePool)
        .Field("m_initialMusicDelay", &AudioManager::m_initialMusicDelay)
        .Field("m_mutedSFX", &AudioManager::m_mutedSFX);
    type.Operation("StopMusic", &AudioManager::StopMusic)
        .Operation("SetAudioSFXMuted", &AudioManager::SetAudioSFXMuted)
        .Operation("SetAudioMusicMuted", &AudioManager::SetAudioMusicMuted)
        .Operation("CreateSFXSources", &AudioManager::CreateSFXSources);
}
TROMBLE_COMPONENT(AudioManager);

// ---------------------------------------------------------------- lifecycle

void AudioManager::Awake() {
    // The calls below run only for an instance whose registration succeeds.
    if (!RegisterSingleton()) return;
    if (SDKManager* ads = SDKManager::Instance()) {
        ads->Banner(true);
        ads->Native(1);
    }
}

void AudioManager::Start() {
    // The order matters: the pool exists before the mute is applied, so the scene search can reach
    // its sources, and `m_mutedSFX` is set before the level start sound is played.
    CreateSFXSources();
    SetAudioSFXMuted(SaveData::IsSFXMuted());
    SetAudioMusicMuted(SaveData::IsMusicMuted());
    if (engine::FindObjectOfType<LevelData>()) StartLevelSounds();
}

void AudioManager::StartLevelSounds() {
    const MyAudioManager* catalogue = MyAudioManager::Instance();
    if (!catalogue) {
        engine::Log::Error("AudioManager: the level has no clip catalogue (MyAudioManager), so no level sounds play");
        return;
    }
    if (catalogue->Audio_LevelStart01.IsValid()) {
        // The start sound's length replaces the configured delay, so a 3 second clip makes the
        // music wait 3 seconds. Without a valid start sound the configured value stands. The
        // ambience below does not wait for either.
        m_initialMusicDelay = catalogue->Audio_LevelStart01.Clip->Length();
        PlaySFX(&catalogue->Audio_LevelStart01, false);
    }
    const AudioClipData& ambience = catalogue->Audio_BackyardAmbient01;
    if (ambience.IsValid()) {
        if (AudioSource* ambient = Source(m_ambientSourcePrimary, "m_ambientSourcePrimary")) {
            ambient->clip = ambience.Clip;
            ambient->volume = ambience.Volume;
            ambient->Play();
        }
    }
    StartCoroutine(LevelMusicRoutine());
}

engine::Routine AudioManager::LevelMusicRoutine() {
    co_await engine::WaitForSeconds(m_initialMusicDelay);
    // Looked up after the wait, not before it, because the catalogue or the source may have gone
    // in the meantime.
    const MyAudioManager* catalogue = MyAudioManager::Instance();
    AudioSource* music = Source(m_musicSourcePrimary, "m_musicSourcePrimary");
    if (!catalogue || !music) co_return;
    music->clip = catalogue->Audio_TriggerButtonBeep.Clip;
    music->volume = catalogue->Audio_TriggerButtonBeep.Volume;
    music->Play();
}

// `field` serves only the error text. Callers still have to handle null, since a missing source is
// logged but does not stop them.
AudioSource* AudioManager::Source(const engine::Ref<AudioSource>& source, const char* field) const {
    if (AudioSource* found = source.Get()) return found;
    engine::Log::Error(std::string("AudioManager on '") + name() + "': " + field + " is not set");
    return nullptr;
}

// ---------------------------------------------------------------- effects

AudioSource* AudioManager::PlaySFX(const AudioClipData* aSet, bool loop) {
    // The zero position and null parent are placeholders: a flat effect uses neither.
    return aSet ? PlayRecord(*aSet, engine::Vec3(0.0f), nullptr, loop, Space::Flat) : nullptr;
}

AudioSource* AudioManager::PlaySFX(const AudioClipData* aSet, const engine::Vec3& position, bool loop) {
    return aSet ? PlayRecord(*aSet, position, nullptr, loop, Space::World) : nullptr;
}

AudioSource* AudioManager::PlaySFX(const AudioClipData* aSet, engine::Transform& parent, bool loop) {
    // The position is read once, at the start. Following the parent afterwards comes from the
    // attachment made in `PlayRecord`.
    return aSet ? PlayRecord(*aSet, parent.position(), &parent, loop, Space::World) : nullptr;
}

std::vector<AudioSource*> AudioManager::PlaySFX(const AudioClipDataList* aSetList, bool loop) {
    return PlayList(aSetList, engine::Vec3(0.0f), nullptr, loop, Space::Flat);
}

std::vector<AudioSource*> AudioManager::PlaySFX(const AudioClipDataList* aSetList, const engine::Vec3& position,
                                                bool loop) {
    return PlayList(aSetList, position, nullptr, loop, Space::World);
}

std::vector<AudioSource*> AudioManager::PlaySFX(const AudioClipDataList* aSetList, engine::Transform& parent,
                                                bool loop) {
    return PlayList(aSetList, parent.position(), &parent, loop, Space::World);
}

// Rejects a record without a clip before a pooled source is taken for it. A reused source may
// still hang under the parent of its previous sound, so a World record with a null `parent` must
// go through `SetParent` too, which detaches it.
AudioSource* AudioManager::PlayRecord(const AudioClipData& aSet, const engine::Vec3& position,
                                      engine::Transform* parent, bool loop, Space space) {
    if (!aSet.IsValid()) {
        engine::Log::Error("AudioClipData is null!");
        return nullptr;
    }
    AudioSource* source = PlayClipAt(aSet.Clip, position, aSet.Volume, loop, aSet.Radius, space);
    // The pooled source keeps its world position: at `position`, which is the parent's.
    if (source && space == Space::World) source->transform().SetParent(parent, true);
    return source;
}

std::vector<AudioSource*> AudioManager::PlayList(const AudioClipDataList* aSetList, const engine::Vec3& position,
                                                 engine::Transform* parent, bool loop, Space space) {
    std::vector<AudioSource*> sources;
    if (!aSetList) return sources;
    // Checked before anything starts, so a list of three whose second record has no clip plays
    // none of them. An empty list passes the check and returns an empty result without an error.
    if (!std::all_of(aSetList->Sets.begin(), aSetList->Sets.end(),
                     [](const AudioClipData& set) { return set.IsValid(); })) {
        engine::Log::Error("AudioClipData is null!");
        return sources;
    }
    // Results stay in step with the records: entry 2 belongs to record 2. An entry is null when
    // its record could not start, and flat entries all point to the same shared source.
    for (const AudioClipData& set : aSetList->Sets) sources.push_back(PlayRecord(set, position, parent, loop, space));
    return sources;
}

AudioSource* AudioManager::PlayClipAt(std::shared_ptr<engine::AudioClip> clip, const engine::Vec3& pos, float volume,
                                      bool loop, float radius, Space space) {
    if (!clip) {
        engine::Log::Error("Trying to play null audio clip!");
        return nullptr;
    }
    AudioSource* source = space == Space::World ? PlayWorldClip(std::move(clip), pos, volume, loop, radius)
                                                : PlayFlatClip(std::move(clip), volume, loop);
    // `SetAudioSFXMuted` reaches only the sources it finds when called. This covers the others,
    // such as a pooled source created while the mute holds.
    if (source && m_mutedSFX) {
        source->mute = true;
        source->Sync();  // silent from this frame on, not from the end of it
    }
    return source;
}

AudioSource* AudioManager::PlayWorldClip(std::shared_ptr<engine::AudioClip> clip, const engine::Vec3& pos, float volume,
                                         bool loop, float radius) {
    // The source is handed out still unlocked; `OnPlay` below locks it. Requesting another pooled
    // source in between could return this same one.
    PooledAudioSource& pooled = FreePooledSource();
    AudioSource& source = *pooled.ASource;
    // Must be read before the move below, which leaves `clip` null.
    const float length = clip->Length();
    source.clip = std::move(clip);
    source.volume = volume;
    source.loop = loop;
    source.transform().SetPosition(pos);
    // Copied on each play, so a change to the template reaches the next effect. Without a template
    // the error is logged and the sound still plays, with whatever settings the source already
    // has.
    if (const AudioSource* model = Source(m_sfxSourceWorld, "m_sfxSourceWorld")) {
        source.spatialBlend = model->spatialBlend;
        source.dopplerLevel = model->dopplerLevel;
        source.spread = model->spread;
        source.rolloffMode = model->rolloffMode;
        source.minDistance = model->minDistance;
    }
    // The maximum distance comes from the record, not from the template.
    source.maxDistance = radius;
    source.Play();
    // A 2.5 second one-shot locks its source for 2.5 seconds. A loop gets an infinite time, so its
    // lock does not run out.
    pooled.OnPlay(loop ? std::numeric_limits<float>::infinity() : length);
    return &source;
}

AudioSource* AudioManager::PlayFlatClip(std::shared_ptr<engine::AudioClip> clip, float volume, bool loop) {
    AudioSource* flat = Source(m_sfxSourceFlat, "m_sfxSourceFlat");
    if (!flat) return nullptr;
    if (loop) {
        flat->clip = std::move(clip);
        flat->loop = true;
        flat->Play();
    } else {
        // The volume goes with this one sound instead of into the source's own volume, which all
        // flat effects share. Clip and loop flag stay untouched here, so a flat loop keeps its
        // setup.
        flat->PlayOneShot(std::move(clip), volume);
    }
    return flat;
}

// ---------------------------------------------------------------- the pool

PooledAudioSource& AudioManager::FreePooledSource() {
    // Sources attached to an object that was destroyed went with it.
    std::erase_if(m_aSourcePool, [](const engine::Ref<PooledAudioSource>& entry) {
        // An object marked for destruction still exists for a while, so it is dropped here too;
        // otherwise a new sound could be given a source about to vanish. Testing `ASource` lets
        // `PlayWorldClip` dereference it without a check of its own.
        return !entry || entry->gameObject().destroyRequested() || !entry->ASource;
    });
    // The loop does not stop at the first match: with entries 2 and 7 free, entry 7 is returned.
    // Sources under an inactive object are passed over even when unlocked, so a new one can be
    // needed before all are locked.
    PooledAudioSource* free = nullptr;
    for (const engine::Ref<PooledAudioSource>& entry : m_aSourcePool)
        if (!entry->InUse && entry->gameObject().activeInHierarchy()) free = entry.Get();
    if (free) return *free;
    engine::Log::Warning(
        "Creating new Audio Source. There are a lot of simultaneous SFX playing, consider optimizing.");
    return *CreateNewSFXSource();
}

PooledAudioSource* AudioManager::CreateNewSFXSource() {
    engine::GameObject* object = engine::World::Get().CreateGameObject("SFXSource");
    object->transform().SetParent(&transform(), false);
    auto* source = object->AddComponent<AudioSource>();
    source->playOnAwake = false;
    auto* pooled = object->AddComponent<PooledAudioSource>();
    // Must be set before the next pool search, which drops entries without an `ASource`.
    pooled->ASource = source;
    m_aSourcePool.emplace_back(pooled);
    return pooled;
}

void AudioManager::CreateSFXSources() {
    // Adds to the pool rather than topping it up: a second call with a count of 10 leaves 20
    // entries. A zero or negative count adds none.
    for (int i = 0; i < m_sfxSourceCount; ++i) CreateNewSFXSource();
}

// ---------------------------------------------------------------- music

void AudioManager::PlayMusic(const AudioClipData* music) {
    AudioSource* primary = Source(m_musicSourcePrimary, "m_musicSourcePrimary");
    if (!primary) return;
    // A null or clipless record keeps the current clip, so such a call restarts the music already
    // set.
    if (music && music->IsValid()) primary->clip = music->Clip;
    primary->Play();
}

void AudioManager::StopMusic() {
    if (AudioSource* primary = Source(m_musicSourcePrimary, "m_musicSourcePrimary")) primary->Stop();
}

void AudioManager::InterruptMusicWithClip(const AudioClipData* data, const AudioClipData* newMusic) {
    if (!data) return;
    // Both records are passed on by value because the coroutine outlasts this call and the
    // caller's pointers may not. A null `newMusic` becomes an empty record, which later counts as
    // no change of music.
    StartCoroutine(InterruptRoutine(*data, newMusic ? *newMusic : AudioClipData{}));
}

engine::Routine AudioManager::InterruptRoutine(AudioClipData data, AudioClipData newMusic) {
    AudioSource* secondary = Source(m_musicSourceSecondary, "m_musicSourceSecondary");
    AudioSource* primary = Source(m_musicSourcePrimary, "m_musicSourcePrimary");
    if (!secondary || !primary) co_return;
    secondary->clip = data.Clip;
    secondary->loop = false;
    secondary->Play();
    // Read before the fade starts to overwrite it; this is the level the last fade returns to.
    const float volume = primary->volume;
    // Runs as its own coroutine, so the fade and the wait for the clip overlap.
    FadeAudioSourceVolume(primary, volume, 0.0f, 0.4f);

    // Without a clip the length is 0, and the loop still waits one frame because 0 <= 0 holds.
    // With a 1 second clip and frames of 0.4 seconds, `elapsed` goes 0.4, 0.8, 1.2 and the wait
    // ends after three frames.
    const float length = data.IsValid() ? data.Clip->Length() : 0.0f;
    for (float elapsed = 0.0f; elapsed <= length;) {
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();
    }

    // Without new music the primary source is not restarted: it kept running during the fade and
    // simply becomes audible again.
    if (newMusic.IsValid()) PlayMusic(&newMusic);
    // The sources may have gone while the clip played: read them again.
    if (AudioSource* stillSecondary = m_musicSourceSecondary.Get()) stillSecondary->Stop();
    // The source may be null here; `FadeAudioSourceVolume` then does nothing.
    FadeAudioSourceVolume(m_musicSourcePrimary.Get(), 0.0f, volume, 1.0f);
}

void AudioManager::FadeAudioSourceVolume(AudioSource* source, float from, float to, float fadeTime) {
    // The raw pointer becomes a `Ref` in the coroutine, which lets the fade notice that the source
    // was destroyed.
    if (source) StartCoroutine(FadeRoutine(source, from, to, fadeTime));
}

engine::Routine AudioManager::FadeRoutine(engine::Ref<AudioSource> source, float from, float to, float fadeTime) {
    // Starting at 2 skips the loop and with it the division by `fadeTime`.
    float t = fadeTime > 0.0f ? 0.0f : 2.0f;  // no fade time: straight to `to`
    while (t <= 1.0f) {
        // Fading from 0.8 to 0 over 0.4 seconds with frames of 0.1 gives t = 0, 0.25, 0.5 and
        // volumes 0.8, 0.6, 0.4.
        source->volume = from + (to - from) * t;
        t += engine::Time::DeltaTime() / fadeTime;
        co_await engine::NextFrame();
        // Tested after each wait, before the source is written again.
        if (!source) co_return;
    }
    // Frame steps rarely land on t = 1 exactly, so the last write in the loop can fall short of
    // `to`; this sets it precisely.
    source->volume = to;
}

// ---------------------------------------------------------------- mute settings

void AudioManager::SetAudioSFXMuted(bool muted) {
    // Read without `Source`, so an unset music source logs nothing here and merely excludes
    // nothing. The ambient source is not excluded and follows the effect setting.
    const AudioSource* primary = m_musicSourcePrimary.Get();
    const AudioSource* secondary = m_musicSourceSecondary.Get();
    for (AudioSource* source : engine::FindObjectsOfType<AudioSource>())
        if (source != primary && source != secondary) source->mute = muted;
    m_mutedSFX = muted;
    SaveData::SetSFXMuted(muted);
}

void AudioManager::SetAudioMusicMuted(bool muted) {
    // No flag is needed for later music, as `PlayMusic` reuses this source and leaves its mute
    // state alone.
    if (AudioSource* primary = Source(m_musicSourcePrimary, "m_musicSourcePrimary")) primary->mute = muted;
    if (AudioSource* secondary = Source(m_musicSourceSecondary, "m_musicSourceSecondary")) secondary->mute = muted;
    SaveData::SetMusicMuted(muted);
}

}  // namespace tromble
