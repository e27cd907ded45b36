// The shipped character models: each loads cleanly and walks, dies and revives in a level.
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/player/Character.h"
#include "tests/game/player/PlayerSceneSupport.h"

using namespace tromble;

namespace {

// Takes each shipped character from its prefab through loading, walking, a burning death and a
// revive, with one run per name. The prefab is made the current character before the player is set
// up, and the model the player ends up with is then checked for the parts that the movement, death
// and sound code use. A log capture spans the whole run, so a problem during loading or play fails
// the test even where no direct check covers it.
class CharacterContentTest : public tromble::testing::PlayerSceneTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(CharacterContentTest, WalksDiesAndRevives) {
    // The capture has to exist before the prefab is loaded, or messages from the load would be
    // missed. On failure the first captured line is printed.
    engine::ScopedLogCapture log(engine::LogLevel::Warning);
    auto prefab = engine::Assets::Load<engine::Prefab>(std::string("templates/characters/") + GetParam());
    ASSERT_NE(prefab, nullptr);
    // This must come before StartOnFloor, which sets the player up. The name check further down
    // confirms that the chosen model was used.
    CharacterLibrary::SetCurrentCharacter(CharacterLibrary::CharacterTemplate{prefab});
    StartOnFloor();
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 0) << (log.Lines().empty() ? "" : log.Lines()[0].text);

    EXPECT_EQ(player->CharacterModel()->name(), GetParam());
    EXPECT_FALSE(player->GetCharacterName().empty());
    ASSERT_NE(Left(), nullptr);
    ASSERT_NE(Right(), nullptr);
    EXPECT_NEAR(Left()->GetPivotPoint().y, 0.0f, 1e-4f) << "feet stand on the model's floor";
    EXPECT_NE(Left()->m_stepParticle.Get(), nullptr);
    const CharacterAnimController& model = *player->AnimController();
    EXPECT_NE(model.m_characterAnimator.Get(), nullptr);
    EXPECT_NE(model.m_hopAnimator.Get(), nullptr);
    EXPECT_NE(model.Animations.DieByBurningParticle.Get(), nullptr);
    EXPECT_NE(model.Animations.DieByCutParticle.Get(), nullptr);
    EXPECT_FALSE(model.m_objectsToShowOnDeath.empty());
    EXPECT_FALSE(model.m_objectsToHideOnDeath.empty());
    EXPECT_FALSE(model.m_physicObjects.empty());
    EXPECT_GE(model.m_renderers.size(), 10u);
    ASSERT_NE(player->AudioController.Get(), nullptr);
    EXPECT_FALSE(player->AudioController->AudioSet.Steps.Sets.empty());
    EXPECT_FALSE(player->AudioController->AudioSet.Dash.Sets.empty());
    EXPECT_TRUE(player->AudioController->AudioSet.Steps.IsDataValid());

    // Each round is 2 frames of tap and 15 of walking, so the six rounds take 102 frames, or 1.7
    // s.
    for (int step = 0; step < 6; ++step) {
        Tap();
        Frames(15);
    }
    EXPECT_EQ(manager->GameState, GameState::Ingame);
    // Either side may be swinging at this moment, so both walk clips are accepted.
    EXPECT_TRUE(model.m_characterAnimator->IsPlaying("WalkLeft") || model.m_characterAnimator->IsPlaying("WalkRight"));
    player->Die(DeathCause::Burnt);
    // Two seconds are enough for the burn to end in the squashed scale, so the unit scale checked
    // below must come from the revive.
    Seconds(2.0f);
    manager->Revive();
    Frame();
    EXPECT_EQ(model.transform().localScale(), engine::Vectors::One);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);
}

// Each name serves twice: as the last part of the prefab path and as the expected name of the
// model object.
INSTANTIATE_TEST_SUITE_P(Shipped, CharacterContentTest, ::testing::Values("Trombler", "Chef", "Robot", "Pirate"));

}  // namespace
