// The one-shot collision sound: the first contact plays the star sound where the object is and
// removes the component; contacts later in the same frame play nothing more.
#include "engine/physics/Collision.h"
#include "game/audio/MyAudioManager.h"
#include "game/level/PlayAudioOnCollision.h"
#include "tests/game/audio/AudioTestSupport.h"

namespace tromble::testing {
namespace {

using CollisionSoundTest = AudioTest;

TEST_F(CollisionSoundTest, TheFirstContactPlaysTheStarSoundOnceAtTheObject) {
    AudioManager& manager = MakeManager();
    const MyAudioManager& catalogue = MakeCatalogue(
        [](MyAudioManager& sounds) { sounds.Audio_Star_Collected_1 = Record(1.0f, 1.0f, 45.0f, "star"); });

    engine::GameObject* star = world.CreateGameObject("Star");
    star->transform().SetPosition(engine::Vec3(3.0f, 1.0f, -2.0f));
    auto* sound = star->AddComponent<PlayAudioOnCollision>();
    Frame();

    auto playing = [&manager] {
        std::vector<engine::AudioSource*> found;
        for (const auto& pooled : manager.m_aSourcePool)
            if (pooled && pooled->ASource && pooled->ASource->IsPlaying()) found.push_back(pooled->ASource.Get());
        return found;
    };
    // Two contacts in one frame (two physics steps), as a bouncing prop gives.
    sound->OnCollisionEnter(engine::Collision{});
    sound->OnCollisionEnter(engine::Collision{});
    const auto sources = playing();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0]->clip, catalogue.Audio_Star_Collected_1.Clip);
    EXPECT_EQ(sources[0]->transform().position(), engine::Vec3(3.0f, 1.0f, -2.0f));

    Frame();
    EXPECT_EQ(star->GetComponent<PlayAudioOnCollision>(), nullptr);  // removed itself
    EXPECT_EQ(playing().size(), 1u);
}

}  // namespace
}  // namespace tromble::testing
