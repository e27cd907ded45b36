// The hydrant's spray sound: one looped source from the audio pool, played at every spray and
// stopped at every pause, so a hydrant that sprays all level long does not grow the pool.
#include <algorithm>

#include "game/audio/MyAudioManager.h"
#include "game/hazards/FireHydrantHenchman.h"
#include "tests/game/audio/AudioTestSupport.h"

namespace tromble::testing {
namespace {

using HydrantSoundTest = AudioTest;

TEST_F(HydrantSoundTest, EverySprayPlaysTheSameLoopedSourceAndEveryPauseStopsIt) {
    AudioManager& manager = MakeManager();
    const MyAudioManager& catalogue = MakeCatalogue(
        [](MyAudioManager& sounds) { sounds.Audio_RollerPreAttack = Record(1.0f, 1.0f, 45.0f, "spray"); });

    auto* hydrant = world.CreateGameObject("Hydrant")->AddComponent<FireHydrantHenchman>();
    hydrant->m_delayBeforeFirstAttack = 0.1f;
    hydrant->m_attackDuration = 0.5f;
    hydrant->m_attackInterval = 0.5f;
    Run(0.35f);
    ASSERT_TRUE(hydrant->Spraying());
    engine::AudioSource* first = hydrant->m_attackAudioSource.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_EQ(first->clip, catalogue.Audio_RollerPreAttack.Clip);

    Run(0.5f);  // paused
    ASSERT_FALSE(hydrant->Spraying());
    EXPECT_FALSE(first->IsPlaying());

    int sprays = 0;
    bool wasSpraying = false;
    for (int frame = 0; frame < 180; ++frame) {  // three more seconds: three more sprays
        Frame();
        if (hydrant->Spraying() && !wasSpraying) {
            ++sprays;
            EXPECT_EQ(hydrant->m_attackAudioSource.Get(), first);
            EXPECT_TRUE(first->IsPlaying());
        }
        if (!hydrant->Spraying()) {
            EXPECT_FALSE(first->IsPlaying());
        }
        wasSpraying = hydrant->Spraying();
    }
    EXPECT_EQ(sprays, 3);
    const auto locked = std::count_if(manager.m_aSourcePool.begin(), manager.m_aSourcePool.end(),
                                      [](const auto& pooled) { return pooled && pooled->InUse; });
    EXPECT_EQ(locked, 1) << "one pool source for the hydrant's whole level";
}

}  // namespace
}  // namespace tromble::testing
