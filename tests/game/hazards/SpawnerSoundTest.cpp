// The projectile spawner's shot sound: its own clip when the content gives it one (a ball machine),
// else the catalogue's mixer shot, played at the spawn node.
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Prefab.h"
#include "game/audio/MyAudioManager.h"
#include "game/hazards/ProjectileSpawner.h"
#include "tests/game/audio/AudioTestSupport.h"

namespace tromble::testing {
namespace {

class SpawnerSoundTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        manager = &MakeManager();
        MakeCatalogue(
            [](MyAudioManager& sounds) { sounds.Audio_ConcreteMixerShooting01 = Record(1.0f, 1.0f, 45.0f, "mixer"); });
    }

    /// A spawner of empty projectiles at (4, 2, 0).
    ProjectileSpawner& MakeSpawner() {
        engine::GameObject* node = world.CreateGameObject("Muzzle");
        node->transform().SetPosition(engine::Vec3(4.0f, 2.0f, 0.0f));
        auto* spawner = world.CreateGameObject("Machine")->AddComponent<ProjectileSpawner>();
        auto prefab = std::make_shared<engine::Prefab>();
        prefab->path = "templates/TestShot";
        prefab->root = engine::Json::parse(R"({"name": "Shot", "components": [{"type": "Projectile",
                                               "m_shootOnStart": false}]})");
        spawner->m_projectilePrefab.prefab = prefab;
        spawner->m_projectileSpawnNode = engine::Ref<engine::Transform>(&node->transform());
        return *spawner;
    }

    /// The clips of the pool's locked sources, with where they play.
    std::vector<std::pair<std::string, engine::Vec3>> Playing() const {
        std::vector<std::pair<std::string, engine::Vec3>> playing;
        for (const auto& pooled : manager->m_aSourcePool)
            if (pooled && pooled->InUse && pooled->ASource->clip)
                playing.emplace_back(pooled->ASource->clip->Name(), pooled->transform().position());
        return playing;
    }

    AudioManager* manager = nullptr;
};

TEST_F(SpawnerSoundTest, AShotPlaysTheSpawnersOwnClipOrElseTheMixerShotAtTheNode) {
    struct Case {
        const char* name;
        bool ownClip;
        const char* heard;
    };
    for (const Case& c : {Case{"tennis machine", true, "tennis"}, Case{"no clip of its own", false, "mixer"}}) {
        SCOPED_TRACE(c.name);
        ProjectileSpawner& spawner = MakeSpawner();
        if (c.ownClip) spawner.m_shootAudio = Record(0.5f, 1.0f, 45.0f, "tennis");
        ASSERT_NE(spawner.Shoot(), nullptr);
        const auto playing = Playing();
        ASSERT_EQ(playing.size(), 1u);
        EXPECT_EQ(playing[0].first, c.heard);
        EXPECT_FLOAT_EQ(playing[0].second.x, 4.0f);
        EXPECT_FLOAT_EQ(playing[0].second.y, 2.0f);
        Run(1.1f);  // both clips are over and their sources free again
    }
}

}  // namespace
}  // namespace tromble::testing
