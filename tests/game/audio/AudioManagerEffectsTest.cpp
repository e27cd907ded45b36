// Effects through the audio manager: the pool of positional sources (choice, growth, locks),
// the shared flat source, and what happens with missing clips.
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/game/audio/AudioTestSupport.h"

using namespace tromble;
using namespace tromble::testing;
using engine::AudioSource;
using engine::Vec3;

namespace {

// Plays effects through one AudioManager and checks which source it picks, how that source is set
// up and how long it stays taken. Effects at a point or on a parent draw from a pool, where
// `InUse` marks a source as locked until its lock runs out; effects without a place share one flat
// source and leave the pool alone. Tests let time pass with Run and Frame, then compare the
// components with what the audio device reports. Pool indices matter throughout, since the manager
// hands out the free source with the highest index.
class AudioManagerEffectsTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        manager = &MakeManager();
    }

    // An index is only good until the pool changes: dropping a destroyed entry shortens the pool,
    // and at() throws past its end.
    PooledAudioSource& Pooled(std::size_t index) { return *manager->m_aSourcePool.at(index); }
    AudioSource* PooledSource(std::size_t index) { return Pooled(index).ASource.Get(); }

    AudioManager* manager = nullptr;
};

}  // namespace

TEST_F(AudioManagerEffectsTest, StartMakesTenFreePooledSourcesUnderTheManager) {
    ASSERT_EQ(manager->m_aSourcePool.size(), 10u);
    for (const auto& pooled : manager->m_aSourcePool) {
        EXPECT_EQ(pooled->name(), "SFXSource");
        EXPECT_FALSE(pooled->InUse);
        EXPECT_EQ(pooled->transform().parent(), &manager->transform());
        EXPECT_EQ(pooled->ASource.Get(), pooled->GetComponent<AudioSource>());
    }
}

TEST_F(AudioManagerEffectsTest, APositionalEffectTakesTheLastFreeSourceWithTheTemplatesSettings) {
    const AudioClipData hit = Record(0.5f, 0.7f, 30.0f);
    AudioSource* first = manager->PlaySFX(&hit, Vec3(1, 2, 3), false);
    ASSERT_EQ(first, PooledSource(9));
    EXPECT_TRUE(Pooled(9).InUse);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_EQ(first->clip, hit.Clip);
    EXPECT_FLOAT_EQ(first->volume, 0.7f);
    EXPECT_FALSE(first->loop);
    EXPECT_EQ(first->transform().position(), Vec3(1, 2, 3));
    EXPECT_EQ(first->transform().parent(), nullptr) << "a positional effect at a point is attached to nothing";
    // The five 3D settings come from the template source, the maximum distance from the record.
    EXPECT_FLOAT_EQ(first->spatialBlend, 1.0f);
    EXPECT_FLOAT_EQ(first->dopplerLevel, 0.5f);
    EXPECT_FLOAT_EQ(first->spread, 10.0f);
    EXPECT_EQ(first->rolloffMode, engine::AudioRollOff::Linear);
    EXPECT_FLOAT_EQ(first->minDistance, 2.0f);
    EXPECT_FLOAT_EQ(first->maxDistance, 30.0f);

    // The next one takes the last source that is still free.
    EXPECT_EQ(manager->PlaySFX(&hit, Vec3(0.0f), false), PooledSource(8));
    // No time has passed, so 9 is still locked. Clearing the flag by hand is enough to free 8,
    // which then wins over 3 and the other free sources below it.
    Pooled(3).InUse = false;
    Pooled(8).InUse = false;
    EXPECT_EQ(manager->PlaySFX(&hit, Vec3(0.0f), false), PooledSource(8));
}

TEST_F(AudioManagerEffectsTest, ALockLastsTheClipLengthInScaledTimeWhileTheSoundRunsOnRealTime) {
    const struct {
        float timeScale;
        float realSecondsLocked;
    } cases[] = {{1.0f, 1.0f}, {0.5f, 2.0f}, {2.0f, 0.5f}};
    // A one second lock in scaled time takes 1 / 0.5 = 2 real seconds at half speed and 1 / 2 =
    // 0.5 at double speed.
    for (const auto& c : cases) {
        engine::Time::SetTimeScale(c.timeScale);
        const AudioClipData hit = Record(1.0f);
        AudioSource* source = manager->PlaySFX(&hit, Vec3(0.0f), false);
        const PooledAudioSource& pooled = *source->GetComponent<PooledAudioSource>();
        float elapsed = 0.0f;
        // The checkpoints lie on both sides of each possible end: 0.4 and 0.9 around 0.5, 0.9 and
        // 1.1 around 1, 1.9 and 2.1 around 2. At 2.1 the longest lock is over too, so the next
        // case starts with a free pool.
        for (float checkpoint : {0.4f, 0.9f, 1.1f, 1.9f, 2.1f}) {
            // Run takes a duration, while the checkpoints count from the start of the sound, hence
            // the difference.
            Run(checkpoint - elapsed);
            elapsed = checkpoint;
            SCOPED_TRACE(::testing::Message() << "time scale " << c.timeScale << ", " << checkpoint << " s");
            EXPECT_EQ(source->IsPlaying(), checkpoint < 1.0f) << "the clip is heard for one real second";
            EXPECT_EQ(pooled.InUse, checkpoint < c.realSecondsLocked);
        }
    }
}

TEST_F(AudioManagerEffectsTest, ALoopLocksItsSourceForGood) {
    const AudioClipData hum = Record(0.3f);
    AudioSource* source = manager->PlaySFX(&hum, Vec3(0.0f), true);
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->loop);
    // Ten times the clip length, so a lock timed by the clip would have ended long ago.
    Run(3.0f);
    EXPECT_TRUE(source->GetComponent<PooledAudioSource>()->InUse);
    EXPECT_TRUE(source->IsPlaying());
    // A later play on the same pooled source replaces the lock: this one ends.
    source->GetComponent<PooledAudioSource>()->OnPlay(0.2f);
    Run(0.3f);
    EXPECT_FALSE(source->GetComponent<PooledAudioSource>()->InUse);
}

TEST_F(AudioManagerEffectsTest, WhenEverySourceIsLockedThePoolGrowsWithOneWarning) {
    const AudioClipData hit = Record(2.0f);
    engine::ScopedLogCapture log(engine::LogLevel::Warning);
    // The clips last two seconds and no time passes between the calls, so these ten fill the pool
    // exactly and none of them may warn.
    for (int i = 0; i < 10; ++i) manager->PlaySFX(&hit, Vec3(0.0f), false);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 0);
    AudioSource* eleventh = manager->PlaySFX(&hit, Vec3(0.0f), false);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning,
                     "Creating new Audio Source. There are a lot of simultaneous SFX playing, consider optimizing."));
    ASSERT_EQ(manager->m_aSourcePool.size(), 11u);
    // The new source is appended, which makes it index 10 and later the first choice once all are
    // free.
    EXPECT_EQ(eleventh, PooledSource(10));
    EXPECT_TRUE(Pooled(10).InUse);
    EXPECT_EQ(Device().VoiceCount(), 5u + 11u);  // five fixed sources and the pool

    // Once the clips are over, the pool keeps its eleven sources and hands out the last.
    Run(2.2f);
    EXPECT_EQ(manager->PlaySFX(&hit, Vec3(0.0f), false), PooledSource(10));
    EXPECT_EQ(manager->m_aSourcePool.size(), 11u);
}

TEST_F(AudioManagerEffectsTest, AnAttachedEffectMovesWithItsParentAndEndsWithIt) {
    engine::GameObject* chaser = world.CreateGameObject("Chaser");
    chaser->transform().SetPosition(Vec3(4, 0, 0));
    const AudioClipData motor = Record(0.5f);
    AudioSource* source = manager->PlaySFX(&motor, chaser->transform(), true);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->transform().parent(), &chaser->transform());
    EXPECT_EQ(source->transform().position(), Vec3(4, 0, 0));
    chaser->transform().SetPosition(Vec3(10, 0, 0));
    Frame();
    EXPECT_EQ(source->transform().position(), Vec3(10, 0, 0));
    // The chaser is 10 from the listener, between the minimum of 2 and the maximum of 45: 1 -
    // 8/43, about 0.814.
    EXPECT_NEAR(Device().HeardGain(source->Voice()), 1.0f - (10.0f - 2.0f) / (45.0f - 2.0f), 1e-5f)
        << "heard from where the chaser is now, on the template's linear roll-off";

    // The voice id is copied now because the source is gone after the next frame, when the device
    // is asked about it. The motor loops, so its voice would not fall silent by itself.
    const engine::VoiceId voice = source->Voice();
    engine::Destroy(chaser);
    // Destroyed this frame: already out of the pool's choice, though still found until the end.
    const AudioClipData hit = Record(0.5f);
    // Nine free sources remain beside the destroyed one, and nine plays use them up. If the
    // destroyed entry could still be chosen, one of these calls would return it.
    for (int i = 0; i < 9; ++i) EXPECT_NE(manager->PlaySFX(&hit, Vec3(0.0f), false), source);
    EXPECT_EQ(manager->m_aSourcePool.size(), 9u) << "the destroyed entry was dropped";
    Frame();
    EXPECT_FALSE(Device().IsPlaying(voice));
    // The nine left are busy, so the next effect makes a new source.
    engine::ScopedLogCapture log(engine::LogLevel::Warning);
    // One frame is far shorter than the 0.5 second clips, so all nine are still locked and the
    // pool has to grow from 9 to 10.
    manager->PlaySFX(&hit, Vec3(0.0f), false);
    EXPECT_EQ(manager->m_aSourcePool.size(), 10u);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
}

TEST_F(AudioManagerEffectsTest, APointEffectDetachesASourceThatWasAttachedBefore) {
    engine::GameObject* car = world.CreateGameObject("Car");
    car->transform().SetPosition(Vec3(0, 0, 5));
    const AudioClipData horn = Record(0.1f);
    AudioSource* attached = manager->PlaySFX(&horn, car->transform(), false);
    // Longer than the 0.1 second lock: the source is free again but still a child of the car,
    // which is the state the next call has to undo.
    Run(0.2f);
    AudioSource* again = manager->PlaySFX(&horn, Vec3(7, 0, 0), false);
    ASSERT_EQ(again, attached) << "the same pooled source is the last free one";
    EXPECT_EQ(again->transform().parent(), nullptr);
    EXPECT_EQ(again->transform().position(), Vec3(7, 0, 0));
}

TEST_F(AudioManagerEffectsTest, FlatOneShotsOverlapAndAFlatLoopReplacesTheLastOne) {
    AudioSource& flat = *manager->m_sfxSourceFlat;
    // Differs from the 0.5 and 0.2 of the records below, so a record's volume written to the
    // source would show in the last volume check.
    flat.volume = 0.6f;
    const AudioClipData click = Record(0.5f, 0.5f);
    EXPECT_EQ(manager->PlaySFX(&click, false), &flat);
    EXPECT_EQ(manager->PlaySFX(&click, false), &flat);
    // Both clicks sound on the one voice: a second one-shot does not cut off the first.
    EXPECT_EQ(Device().PlayingOneShotCount(flat.Voice()), 2);
    EXPECT_FALSE(flat.loop);

    const AudioClipData rain = Record(1.0f, 0.2f, 45.0f, "rain");
    const AudioClipData fire = Record(1.0f, 0.2f, 45.0f, "fire");
    // Unlike one-shots, a loop occupies the source's own clip, so starting fire ends rain.
    manager->PlaySFX(&rain, true);
    manager->PlaySFX(&fire, true);
    EXPECT_EQ(flat.clip, fire.Clip);
    EXPECT_EQ(Device().PlayingClip(flat.Voice()), fire.Clip);
    EXPECT_TRUE(flat.loop);
    EXPECT_FLOAT_EQ(flat.volume, 0.6f) << "a flat loop leaves the source's volume alone";
    for (const auto& pooled : manager->m_aSourcePool) EXPECT_FALSE(pooled->InUse);
}

TEST_F(AudioManagerEffectsTest, ListsPlayEveryRecordInOrderOrNothingWhenOneLacksAClip) {
    AudioClipDataList splash;
    splash.Sets = {Record(0.5f, 1.0f, 45.0f, "a"), Record(0.5f, 1.0f, 45.0f, "b")};
    // Each record takes a pooled source of its own, and the result keeps the order of the records,
    // so sources[0] belongs to the first.
    const std::vector<AudioSource*> sources = manager->PlaySFX(&splash, Vec3(1, 0, 0), false);
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0]->clip, splash.Sets[0].Clip);
    EXPECT_EQ(sources[1]->clip, splash.Sets[1].Clip);
    EXPECT_NE(sources[0], sources[1]);
    // The flat source appears once per record, as both records play on it.
    EXPECT_EQ(manager->PlaySFX(&splash, false),
              (std::vector<AudioSource*>{&*manager->m_sfxSourceFlat, &*manager->m_sfxSourceFlat}));

    // The record without a clip comes last on purpose. If the list were played while being
    // checked, the two valid records before it would take two more sources and the count below
    // would be 4 instead of 2.
    splash.Sets.push_back(AudioClipData{});
    engine::ScopedLogCapture log(engine::LogLevel::Error);
    EXPECT_TRUE(manager->PlaySFX(&splash, Vec3(0.0f), false).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AudioClipData is null!"));
    EXPECT_EQ(std::count_if(manager->m_aSourcePool.begin(), manager->m_aSourcePool.end(),
                            [](const auto& pooled) { return pooled->InUse; }),
              2)
        << "only the first, valid list took sources";
}

TEST_F(AudioManagerEffectsTest, MissingClipsAreReportedAndPlayNothing) {
    engine::GameObject* parent = world.CreateGameObject("Parent");
    const AudioClipData empty;
    const struct {
        const char* what;
        // The call is stored rather than made here, so that it runs in the loop below while the
        // log capture is active.
        std::function<AudioSource*()> play;
        const char* error;  // null: silently nothing
    } cases[] = {
        {"record without clip, flat", [&] { return manager->PlaySFX(&empty, false); }, "AudioClipData is null!"},
        {"record without clip, at a point", [&] { return manager->PlaySFX(&empty, Vec3(0.0f), false); },
         "AudioClipData is null!"},
        {"record without clip, attached", [&] { return manager->PlaySFX(&empty, parent->transform(), false); },
         "AudioClipData is null!"},
        {"no clip to the worker",
         [&] { return manager->PlayClipAt(nullptr, Vec3(0.0f), 1, false, 45, AudioManager::Space::World); },
         "Trying to play null audio clip!"},
        {"no record", [&] { return manager->PlaySFX(static_cast<const AudioClipData*>(nullptr), false); }, nullptr},
    };
    // A record without a clip is an error and logs exactly one line at that level, whereas a null
    // record is accepted quietly: nothing at warning level or above. Both return null.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::ScopedLogCapture log(engine::LogLevel::Warning);
        EXPECT_EQ(c.play(), nullptr);
        if (c.error) {
            EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1);
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
    }
    // The cast picks the overload, as a bare nullptr would fit a record and a list alike. A null
    // list gives an empty vector.
    EXPECT_TRUE(manager->PlaySFX(static_cast<const AudioClipDataList*>(nullptr), false).empty());
    // No failed call may leave a source locked, or the pool would lose it without a sound being
    // played.
    for (const auto& pooled : manager->m_aSourcePool) EXPECT_FALSE(pooled->InUse);
    EXPECT_FALSE(manager->m_sfxSourceFlat->IsPlaying());
}
