// Followers and turners: lagged following and its death rule, per-frame look-at after the
// updates, the camera follower's target rotator, axis locks, rotation keeping.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/camera/FollowTarget.h"
#include "game/camera/LookAtPlayer.h"
#include "game/camera/TargetRotator.h"
#include "game/core/GameManager.h"
#include "game/core/LevelData.h"
#include "game/level/KeepRotation.h"
#include "game/level/LookAt.h"
#include "game/level/RotateTowardsTarget.h"
#include "game/player/PlayerCharacter.h"

namespace tromble {
namespace {

using engine::Quat;
using engine::Vec3;

// Frame length for the whole file. The expected blends follow from it: a speed of 3 covers 3 / 60
// = 0.05 of the way in a frame, and 15 covers 0.25.
constexpr float kFrame = 1.0f / 60.0f;

// Moves its object to a set position in Update, to see who reads the pose after the updates.
class MoveDuringUpdate : public engine::Component {
public:
    Vec3 to{0.0f};
    void Update() override { transform().SetPosition(to); }
};

// Turns its object about Y in Update.
class SpinDuringUpdate : public engine::Component {
public:
    // A fixed 30 degrees per call, not scaled by frame time, so three frames make exactly 90.
    void Update() override { transform().Rotate(Vec3(0.0f, 30.0f, 0.0f)); }
};

// Compares by the angle between the rotations, in degrees, because a quaternion and its negative
// are the same rotation and Euler angles have several spellings. The message shows the actual
// rotation in Euler angles, as the raw quaternion is hard to read.
void ExpectRotationNear(const Quat& actual, const Quat& expected) {
    EXPECT_NEAR(engine::AngleBetween(actual, expected), 0.0f, 0.05f)
        << "euler " << engine::EulerAngles(actual).x << ", " << engine::EulerAngles(actual).y << ", "
        << engine::EulerAngles(actual).z;
}

class MotionHelpersTest : public ::testing::Test {
protected:
    // Each test starts on an empty store, so progress saved by one cannot change how the next
    // behaves.
    void SetUp() override { engine::SetStore(std::make_unique<engine::KeyValueStore>()); }

    void Frames(int count) {
        // Steps by a constant instead of the clock, which makes the blends below repeatable to
        // within rounding.
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    // The object is active from the start, so a component added to it comes alive before the test
    // sets its fields. Tests that need fields in place at creation build an inactive object
    // instead.
    engine::GameObject* Make(const std::string& name, Vec3 position = Vec3(0.0f)) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform().SetPosition(position);
        return object;
    }
    // An inert player: the walking figure without its model only idles outside a run.
    engine::Transform& MakePlayer(Vec3 position) {
        engine::GameObject* object = Make("Player", position);
        object->AddComponent<PlayerCharacter>();
        return object->transform();
    }
    GameManager& MakeGameManager() { return *Make("GameManager")->AddComponent<GameManager>(); }

    // googletest builds a new fixture for each test, so the world is new too. Tests that loop over
    // cases share it between their cases.
    engine::World world;
};

TEST_F(MotionHelpersTest, FollowTargetCoversItsFractionOfTheWayOnTheChosenAxes) {
    struct Case {
        const char* name;
        bool followOnYAxis;
        bool userForcedY;
        float expectedY;
    };
    const Case cases[] = {
        {"horizontal only", false, false, 0.0f},
        {"also vertical", true, false, 4.0f * 0.05f},
        {"forced height", true, true, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Targets and followers of earlier cases stay in the world; they do not interfere because
        // each follower holds its own target.
        engine::GameObject* target = Make("Target", Vec3(10.0f, 4.0f, -6.0f));
        auto* follow = Make("Follower")->AddComponent<FollowTarget>();
        // The arguments are speed, target, whether to go on after the player's death, and whether
        // to follow in height.
        follow->Initialize(3.0f, &target->transform(), false, c.followOnYAxis);
        follow->m_offset = Vec3(2.0f, 0.0f, 0.0f);
        follow->m_userForcedY = c.userForcedY;
        follow->m_forceYTo = 2.5f;
        Frames(1);
        // 3 per second at 1/60 s: 5 % of the way to the target plus the offset.
        const Vec3 position = follow->transform().position();
        // The follower starts at the origin, so its position is the covered part itself: (10 + 2)
        // * 0.05 = 0.6, which shows that the offset is added before blending.
        EXPECT_NEAR(position.x, 12.0f * 0.05f, 1e-4f);
        EXPECT_NEAR(position.z, -6.0f * 0.05f, 1e-4f);
        // The forced height is reached in full in the first frame, 2.5 and not 5 % of it, while
        // plain vertical following gives 4 * 0.05 = 0.2.
        EXPECT_NEAR(position.y, c.expectedY, 1e-4f);
    }
}

TEST_F(MotionHelpersTest, FollowTargetFindsAPlayerMadeAfterItAndMissesOneOnlyInALevel) {
    struct Case {
        const char* name;
        bool level;
        bool player;
        bool warns;
    };
    const Case cases[] = {
        {"level with a player", true, true, false},
        {"level without a player", true, false, true},
        {"menu figure", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Remembers what the case created. A level or player left over would change the outcome of
        // the next one.
        std::vector<engine::GameObject*> made;
        if (c.level) {
            made.push_back(Make("LevelData"));
            made.back()->AddComponent<LevelData>();
        }
        // The follower exists before the player does, so a single search at creation would find
        // nothing; the target has to be looked up later.
        made.push_back(Make("Shadow"));
        auto* follow = made.back()->AddComponent<FollowTarget>();
        follow->m_forceSetPlayerAsTarget = true;
        engine::Transform* player = c.player ? &MakePlayer(Vec3(3.0f, 0.0f, 0.0f)) : nullptr;
        if (player) made.push_back(&player->gameObject());
        engine::ScopedLogCapture log(engine::LogLevel::Warning);
        Frames(1);
        // Without a player both sides are null, so this also checks that no other object is
        // picked.
        EXPECT_EQ(follow->m_target.Get(), player);
        EXPECT_EQ(log.Contains("FollowTarget on 'Shadow' found no player to follow"), c.warns);
        for (engine::GameObject* object : made) engine::Destroy(object);
        // Destroyed objects go at the end of a frame, so one has to pass before the next case
        // builds its own.
        Frames(1);
    }
}

TEST_F(MotionHelpersTest, FollowTargetWaitsWhileThePlayerIsDeadUnlessToldToFollowAfterDeath) {
    GameManager& game = MakeGameManager();
    engine::GameObject* target = Make("Target", Vec3(10.0f, 0.0f, 0.0f));
    // The two followers differ only in the third argument, so any difference in their movement
    // comes from the death rule.
    auto* living = Make("Living")->AddComponent<FollowTarget>();
    living->Initialize(3.0f, &target->transform(), false, false);
    auto* always = Make("Always")->AddComponent<FollowTarget>();
    always->Initialize(3.0f, &target->transform(), true, false);
    Frames(1);
    game.SetGameState(GameState::WaitingForRevive);

    // Read after the state change, so the frame in which both were still moving does not count.
    const float livingX = living->transform().position().x;
    const float alwaysX = always->transform().position().x;
    Frames(10);
    // Exact equality is intended: a waiting follower does not creep even by a rounding error.
    EXPECT_EQ(living->transform().position().x, livingX);
    EXPECT_GT(always->transform().position().x, alwaysX);

    game.SetGameState(GameState::WaitingForStart);  // revived
    Frames(1);
    EXPECT_GT(living->transform().position().x, livingX);

    // This stops the following without disabling the component, as the last check shows: the
    // component still reports itself enabled.
    living->SetEnabled(false);
    const float stoppedX = living->transform().position().x;
    Frames(5);
    EXPECT_EQ(living->transform().position().x, stoppedX);
    EXPECT_TRUE(living->enabled());
}

TEST_F(MotionHelpersTest, AFollowerWhoseTargetIsDestroyedRemovesItsObject) {
    engine::GameObject* target = Make("Target", Vec3(1.0f));
    auto* follow = Make("Follower")->AddComponent<FollowTarget>();
    follow->Initialize(1.0f, &target->transform(), true, true);
    // A follower that never had a target must not be taken for one that lost it; it stays when the
    // other goes.
    auto* unset = Make("NeverHadATarget")->AddComponent<FollowTarget>();
    // These handles turn empty when their object is destroyed, whereas the raw pointers would
    // dangle.
    engine::Ref<engine::GameObject> follower(&follow->gameObject());
    engine::Ref<engine::GameObject> idle(&unset->gameObject());
    Frames(1);

    engine::Destroy(target);
    Frames(1);  // the target goes at the end of this frame
    ASSERT_TRUE(follower);
    Frames(1);  // the follower notices and goes at the end of this one
    EXPECT_FALSE(follower);
    EXPECT_TRUE(idle);
}

TEST_F(MotionHelpersTest, FollowTargetTakesThePlayerAndLeavesItsParentWhenCreated) {
    engine::Transform& player = MakePlayer(Vec3(3.0f, 0.0f, 0.0f));
    engine::GameObject* parent = Make("Parent", Vec3(0.0f, 1.0f, 0.0f));
    // Created inactive so that both flags are set before the component wakes. The checks come
    // without a frame in between, so the work has to be done during activation.
    engine::GameObject* object = world.CreateGameObject("Follower", false);
    object->transform().SetParent(&parent->transform(), false);
    object->transform().SetLocalPosition(Vec3(0.0f, 0.0f, 2.0f));
    auto* follow = object->AddComponent<FollowTarget>();
    follow->m_forceSetPlayerAsTarget = true;
    follow->m_unparentOnStart = true;
    object->SetActive(true);

    EXPECT_EQ(follow->m_target.Get(), &player);
    EXPECT_EQ(object->transform().parent(), nullptr);
    // The world position survives leaving the parent: (0, 1, 0) plus the local (0, 0, 2). Small
    // whole numbers are exact in floats, so no tolerance is needed.
    EXPECT_EQ(object->transform().position(), Vec3(0.0f, 1.0f, 2.0f));
}

TEST_F(MotionHelpersTest, LookAtPlayerTurnsAfterTheUpdatesByItsSpeedTimesTheTimeScale) {
    engine::Transform& player = MakePlayer(Vec3(0.0f, 0.0f, 10.0f));
    // Moved during the frame's updates: the look must aim at where it ends up.
    player.gameObject().AddComponent<MoveDuringUpdate>()->to = Vec3(10.0f, 0.0f, 10.0f);
    auto* look = Make("Looker")->AddComponent<LookAtPlayer>();
    look->m_speed = 0.2f;
    look->m_offset = Vec3(0.0f, 2.0f, 0.0f);

    Frames(1);
    // The looker sits at the origin, so the aim point (10, 2, 10) is also the direction. Aiming at
    // the player's old place would give (0, 2, 10) and no yaw at all.
    const Quat towardsPlayer = engine::LookRotation(player.position() + Vec3(0.0f, 2.0f, 0.0f));
    ExpectRotationNear(look->transform().rotation(), engine::Lerp(engine::IdentityQuat(), towardsPlayer, 0.2f));

    // Half the time scale, half the turn per frame, whatever the frame time.
    world.Time().timeScale = 0.5f;
    const Quat before = look->transform().rotation();
    Frames(1);
    // The fraction is 0.2 * 0.5 = 0.1, taken from the rotation already reached and not from the
    // start.
    ExpectRotationNear(look->transform().rotation(), engine::Lerp(before, towardsPlayer, 0.1f));

    look->SetActive(false);
    const Quat stopped = look->transform().rotation();
    Frames(3);
    ExpectRotationNear(look->transform().rotation(), stopped);
}

TEST_F(MotionHelpersTest, TargetRotatorLooksAlongThePlayerToTargetLineWhileActive) {
    MakePlayer(Vec3(0.0f, 0.0f, 0.0f));
    engine::GameObject* target = Make("Target", Vec3(5.0f, 0.0f, 5.0f));
    auto* rotator = Make("Follower", Vec3(0.0f, 3.0f, -4.0f))->AddComponent<TargetRotator>();
    // Setting a target is not enough to start turning; the next check needs it set to show that.
    rotator->SetTarget(&target->transform());
    Frames(2);
    ExpectRotationNear(rotator->transform().rotation(), engine::IdentityQuat());  // inactive

    rotator->SetActive(true);
    Frames(1);
    // The line runs from the player at the origin to (5, 0, 5), hence 45 degrees. Seen from the
    // follower's own place the target would lie at about 29 degrees, so this tells the two apart.
    const Quat diagonal = engine::Euler(0.0f, 45.0f, 0.0f);
    ExpectRotationNear(rotator->TargetRotation(), diagonal);
    const float step = engine::AngleBetween(rotator->transform().rotation(), engine::IdentityQuat());
    // The lower bound proves that it turns at all, the upper one that it does not snap; the
    // expected step is about 45 * 0.05 = 2.25 degrees.
    EXPECT_GT(step, 0.5f);
    EXPECT_LT(step, 45.0f * 0.1f);  // 3 per second: about 5 % of the turn in one frame
    // Four seconds at 5 % per frame leave well under a thousandth of a degree, inside the
    // tolerance.
    Frames(240);
    ExpectRotationNear(rotator->transform().rotation(), diagonal);
}

TEST_F(MotionHelpersTest, LookAtKeepsTheStartAngleOfEveryLockedAxis) {
    struct Case {
        const char* name;
        bool x, y, z;
        Vec3 expectedEuler;
    };
    // The target lies up and to the right: the full look pitches up 45 and yaws 90.
    const Case cases[] = {
        {"all axes", true, true, true, Vec3(315.0f, 90.0f, 0.0f)},
        {"yaw only", false, true, false, Vec3(10.0f, 90.0f, 0.0f)},
        {"pitch only", true, false, true, Vec3(315.0f, 20.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* target = Make("Target", Vec3(10.0f, 12.0f, 0.0f));
        engine::GameObject* object = Make("Looker", Vec3(0.0f, 0.0f, 0.0f));
        // The start angles differ from the full look on both turned axes, so a locked axis is
        // recognisable by its old value: 10 for pitch, 20 for yaw.
        object->transform().SetEulerAngles(Vec3(10.0f, 20.0f, 0.0f));
        auto* look = object->AddComponent<LookAt>();
        look->m_target = engine::Ref<engine::Transform>(&target->transform());
        // Lowers the aim point from 12 to 10, equal to the horizontal distance, which gives the 45
        // degrees; upward pitch is negative, so it reads as 315.
        look->m_heightOffset = -2.0f;
        look->m_speed = 60.0f;  // the whole turn in one frame
        look->m_rotateXAxis = c.x;
        look->m_rotateYAxis = c.y;
        look->m_rotateZAxis = c.z;
        Frames(1);
        ExpectRotationNear(object->transform().rotation(), engine::Euler(c.expectedEuler));
    }
}

TEST_F(MotionHelpersTest, LookAtTurnsOnlyOnceInitialised) {
    engine::GameObject* target = Make("Target", Vec3(10.0f, 0.0f, 0.0f));
    auto* look = Make("Looker")->AddComponent<LookAt>();
    // Set before the first frame, so the component finds it when it starts and waits for the
    // explicit call.
    look->m_initializeOnStart = false;
    look->m_target = engine::Ref<engine::Transform>(&target->transform());
    look->m_speed = 60.0f;
    Frames(2);
    ExpectRotationNear(look->transform().rotation(), engine::IdentityQuat());
    look->Initialize();
    Frames(1);
    ExpectRotationNear(look->transform().rotation(), engine::Euler(0.0f, 90.0f, 0.0f));
    look->Stop();
    // The target is now straight behind, a yaw of 180, so a look that went on would be noticed at
    // once.
    target->transform().SetPosition(Vec3(0.0f, 0.0f, -10.0f));
    Frames(1);
    ExpectRotationNear(look->transform().rotation(), engine::Euler(0.0f, 90.0f, 0.0f));
}

TEST_F(MotionHelpersTest, RotateTowardsTargetBlendsItsSpeedTimesFrameTimeEachFrame) {
    engine::GameObject* target = Make("Target");
    target->transform().SetEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
    auto* turner = Make("Turner")->AddComponent<RotateTowardsTarget>();
    // The speed is left at its default; changing that default changes the quarter expected below.
    turner->m_target = engine::Ref<engine::Transform>(&target->transform());
    Frames(1);
    // 15 per second at 1/60 s: a quarter of the way.
    ExpectRotationNear(turner->transform().rotation(),
                       engine::Lerp(engine::IdentityQuat(), target->transform().rotation(), 0.25f));
}

TEST_F(MotionHelpersTest, KeepRotationUndoesWhatItsParentDidDuringTheFrame) {
    engine::GameObject* parent = Make("Parent");
    parent->AddComponent<SpinDuringUpdate>();
    engine::GameObject* child = Make("Child", Vec3(0.0f, 0.0f, 1.0f));
    child->transform().SetParent(&parent->transform(), true);
    // Set before KeepRotation is added, so that 10 degrees is the world rotation there is to keep.
    child->transform().SetEulerAngles(Vec3(0.0f, 10.0f, 0.0f));
    child->AddComponent<KeepRotation>();
    // The parent turns 3 * 30 = 90 degrees. Without KeepRotation the child would end at 100.
    Frames(3);
    ExpectRotationNear(child->transform().rotation(), engine::Euler(0.0f, 10.0f, 0.0f));
    // Proves that the parent really turned; otherwise the child's check would pass with nothing to
    // undo.
    ExpectRotationNear(parent->transform().rotation(), engine::Euler(0.0f, 90.0f, 0.0f));
}

}  // namespace
}  // namespace tromble
