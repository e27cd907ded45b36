// The boss model's animator front: each operation sets its own trigger of the animator.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "game/bosses/EnemyBossController.h"
#include "tests/game/bosses/ClipSupport.h"
#include "tests/game/level/LevelObjectTestSupport.h"

using namespace tromble;
using tromble::testing::LevelObjectTest;

namespace {

// The fixture puts the controller and a real animator on one game object, so an operation can be
// judged by the animator state it leads to rather than by a mocked call.
class EnemyBossControllerTest : public LevelObjectTest {
protected:
    /// An animator with a state per trigger name, each reached from any state by its trigger.
    EnemyBossController* MakeController() {
        auto controller = std::make_shared<engine::AnimatorController>();
        for (const char* state : {"Idle", "Walk", "BeginAttack", "Shake", "Squish"}) {
            // State, clip and trigger share one name, which lets the test compare the animator's
            // state with the trigger it expects.
            controller->AddState({state, tromble::testing::NamedClip(state, 1.0f, engine::WrapMode::Loop)});
            controller->AddTrigger({state, "", state});
        }
        controller->SetDefaultState("Idle");
        // The object starts inactive, so m_animator is assigned before activation and the first
        // frame run.
        engine::GameObject* object = world.CreateGameObject("Boss", false);
        animator = object->AddComponent<engine::Animator>();
        animator->controller = controller;
        auto* boss = object->AddComponent<EnemyBossController>();
        boss->m_animator = engine::Ref<engine::Animator>(animator);
        object->SetActive(true);
        Frames(1);
        return boss;
    }

    engine::Animator* animator = nullptr;
};

TEST_F(EnemyBossControllerTest, EachOperationSetsItsTrigger) {
    EnemyBossController* boss = MakeController();
    const struct {
        void (EnemyBossController::*operation)();
        const char* state;
    } cases[] = {
        {&EnemyBossController::Walk, "Walk"},   {&EnemyBossController::Attack, "BeginAttack"},
        {&EnemyBossController::Shake, "Shake"}, {&EnemyBossController::Squish, "Squish"},
        {&EnemyBossController::Idle, "Idle"},
    };
    // Idle is the default state and therefore comes last: checked first, it would pass even if the
    // operation set no trigger.
    for (const auto& c : cases) {
        (boss->*c.operation)();
        // No frame runs between the call and this check, so the state has to reflect the trigger
        // as soon as it is read.
        EXPECT_EQ(animator->CurrentState(), c.state);
    }
}

}  // namespace
