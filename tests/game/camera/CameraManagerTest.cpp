// The camera rig, the eased introduction, cutscene skipping, follow lag, the camera setups
// applied at the end of a cutscene, the shake, and the camera at rest while the revive page is
// open.
#include "CameraSceneFixture.h"

#include "engine/core/Log.h"
#include "game/camera/CameraSetup_LookAt.h"
#include "game/camera/CameraSetup_NewDefault.h"
#include "game/camera/CameraSetup_NewLocation.h"
#include "game/camera/CameraSetup_NewYRotation.h"
#include "game/camera/CameraSetup_SmoothRotation.h"
#include "game/camera/CameraSetup_TargetRotate.h"
#include "game/camera/CameraSetup_ThirdPerson.h"
#include "game/camera/FollowTarget.h"
#include "game/camera/InterpolateRotations.h"
#include "game/camera/LookAtPlayer.h"
#include "game/camera/TargetRotator.h"
#include "game/ui/CutsceneUI.h"
#include "game/ui/IngameUIManager.h"

namespace tromble::testing {
namespace {

using engine::Euler;
using engine::Vec3;
using CameraType = CameraSetup::CameraType;

// A single half-second viewpoint away from the follow pose, for tests that need the introduction
// over quickly and the camera visibly elsewhere at first.
const Viewpoint kShortIntro{Vec3(3.0f, 4.0f, -8.0f), Vec3(10.0f, 0.0f, 0.0f), 0.5f};

TEST_F(CameraSceneTest, TheRigHoldsTheCameraUnderItsMoveParentAndRecordsTheAuthoredPose) {
    BuildLevel({kShortIntro});
    // The yaw is set before the first frame, because the rig records the camera's pose when it is
    // built. A yaw other than 0 shows that it goes to the follower while the pitch does not.
    CameraTransform().SetEulerAngles(Vec3(kCameraPitch, 30.0f, 0.0f));
    Frame();

    engine::Transform& follower = Rig("CameraFollower");
    engine::Transform& target = Rig("LocalStaticTarget");
    engine::Transform& moveParent = Rig("CameraMoveParent");
    EXPECT_EQ(manager->CameraFollower(), &follower);
    // The follow pose and the move parent both hang from the follower, so moving or turning the
    // follower carries them along.
    EXPECT_EQ(target.parent(), &follower);
    EXPECT_EQ(moveParent.parent(), &follower);
    EXPECT_EQ(CameraTransform().parent(), &moveParent);
    // The camera sits exactly on its move parent. Its local position is thus free for the shake,
    // which shows up as an offset from zero.
    EXPECT_EQ(CameraTransform().localPosition(), Vec3(0.0f));
    ExpectNear(CameraTransform().localRotation(), engine::IdentityQuat());
    EXPECT_EQ(manager->Camera(), camera);
    EXPECT_EQ(manager->IngameCamera(), ingameCamera);

    // The follower stands at the player with the camera's yaw only; the follow pose is the
    // camera's authored pose.
    ExpectNear(follower.position(), Vec3(0.0f));
    ExpectNear(follower.rotation(), Euler(0.0f, 30.0f, 0.0f));
    ExpectNear(target.position(), kCameraPosition);
    ExpectNear(target.rotation(), Euler(kCameraPitch, 30.0f, 0.0f));
    ExpectNear(manager->AuthoredRigRotation(), Euler(0.0f, 30.0f, 0.0f));
    // Height and distance are recorded separately: the camera stands 5 above the player and 10
    // behind, measured along the ground.
    EXPECT_NEAR(manager->AuthoredFollowPose().height, 5.0f, 1e-4f);
    EXPECT_NEAR(manager->AuthoredFollowPose().pitchDegrees, kCameraPitch, 1e-3f);
    EXPECT_NEAR(manager->AuthoredFollowPose().distance, 10.0f, 1e-4f);

    auto* follow = follower.gameObject().GetComponent<FollowTarget>();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->m_speed, CameraManager::kFollowerSpeed);
    EXPECT_TRUE(follow->m_followOnYAxis);
    EXPECT_FALSE(follow->m_followAfterDeath);
    ASSERT_NE(manager->LookAtPlayer(), nullptr);
    EXPECT_EQ(&manager->LookAtPlayer()->transform(), &moveParent);
    // The component is part of the rig from the start but stays inactive until a LookAt setup
    // switches it on.
    EXPECT_FALSE(manager->LookAtPlayer()->m_active);
    EXPECT_EQ(manager->LookAtPlayer()->m_speed, 0.2f);
    EXPECT_EQ(manager->Speed(), manager->m_defaultSpeed);

    // The introduction's first viewpoint is taken at once.
    ExpectNear(CameraTransform().position(), kShortIntro.position);
    ExpectNear(CameraTransform().rotation(), Euler(kShortIntro.euler));
}

TEST_F(CameraSceneTest, TheIntroductionPlaysAsACutsceneAndHandsOverToTheFirstTap) {
    // The UI objects are made before the first frame, so the introduction finds them when it
    // begins and can show the bars and hide the tap prompt.
    auto* ui = Make("IngameUI")->AddComponent<IngameUIManager>();
    auto* bars = Make("Letterbox")->AddComponent<CutsceneUI>();
    bars->m_content = Make("Bars");
    ui->CutsceneUI = bars;
    ui->m_tapToStart = Make("TapToStart");
    // The level gets a time scale of 0.8, different from the normal 1, so the check after the
    // cutscene can tell the level's own scale from a plain reset to 1.
    BuildLevel({kShortIntro, {Vec3(0.0f, 2.0f, 5.0f), Vec3(0.0f, 180.0f, 0.0f), 0.5f}}, nullptr, 0.8f);
    Frame();
    EXPECT_EQ(game->GameState, GameState::InCutscene);
    EXPECT_TRUE(manager->LevelIntroduction());
    EXPECT_TRUE(bars->Shown());  // the introduction has the letterbox
    EXPECT_FALSE(ui->m_tapToStart->activeSelf());

    FramesUntilCutsceneEnds();
    EXPECT_EQ(game->GameState, GameState::WaitingForStart);
    EXPECT_TRUE(introduction->HasCompleted);
    EXPECT_FALSE(bars->Shown());
    EXPECT_TRUE(ui->m_tapToStart->activeSelf());
    EXPECT_FLOAT_EQ(world.Time().timeScale, 0.8f);
    // LevelIntroduction is checked one frame later than the game state, so code that reacts to the
    // end of the cutscene should not expect both to change together.
    Frame();
    EXPECT_FALSE(manager->LevelIntroduction());
}

// The halfway time is 0.5 / startCameraSpeed: 0.5 s at speed 1 and 0.25 s at speed 2.
struct EaseCase {
    const char* name;
    float startCameraSpeed;
    float halfway;  // seconds after the second viewpoint is taken
};

class IntroductionEaseTest : public CameraSceneTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(IntroductionEaseTest, EachMoveIsASmoothStepLastingOneOverTheStartCameraSpeed) {
    const Vec3 from = kShortIntro.position;
    const Vec3 to(13.0f, 4.0f, -8.0f);
    // The second hold of 2 s is longer than the slower move, which takes 1 s, so the cutscene
    // cannot end in the middle of the move being measured.
    BuildLevel({{from, Vec3(0.0f), 1.0f}, {to, Vec3(0.0f), 2.0f}}, nullptr, 1.0f, GetParam().startCameraSpeed);
    Frame();
    while (manager->TargetData().Position != to) Frame();  // the second viewpoint was just taken
    // Each frame shows the ease at the progress reached so far, then advances it, so the move
    // shows progress p in the frame after p was reached.
    const int halfway = static_cast<int>(GetParam().halfway / kFrame + 0.5f);
    // The extra frame is needed because a frame shows the progress reached by the one before it.
    // With it the camera shows progress 0.5, which is x = 8 between 3 and 13.
    Frames(halfway + 1);
    ExpectNear(CameraTransform().position(), (from + to) * 0.5f, 0.01f);  // smooth-step(0.5) = 0.5
    // This adds about a quarter of the move. At progress 0.75 a smooth step gives 0.84375, so x is
    // about 11.44, where a linear move would show 10.5. The halfway point alone could not tell the
    // two apart.
    const int more = halfway / 2;
    Frames(more);
    // Progress is worked out from the whole frames actually run, since the halving above may round
    // down.
    const float progress = static_cast<float>(halfway + more) * kFrame * GetParam().startCameraSpeed;
    ExpectNear(CameraTransform().position(), from + (to - from) * engine::SmoothStep(0.0f, 1.0f, progress), 0.02f);
    // Together with the earlier steps this makes twice the halfway frames plus one, which is the
    // full move.
    Frames(halfway - more);
    ExpectNear(CameraTransform().position(), to, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(StartCameraSpeeds, IntroductionEaseTest,
                         ::testing::Values(EaseCase{"one", 1.0f, 0.5f}, EaseCase{"two", 2.0f, 0.25f}),
                         [](const auto& info) { return std::string(info.param.name); });

// One row per tap time. An endsAt below 6, the full length of the holds, also tells the test that
// a skip is expected.
struct SkipCase {
    const char* name;
    float tapAt;  // real seconds after the cutscene began; negative: no tap
    float endsAt;
};

class CutsceneSkipTest : public CameraSceneTest, public ::testing::WithParamInterface<SkipCase> {};

// Three holds of 2 s. A skip at t runs the rest at time scale 5: it ends at t + (6 - t) / 5.
TEST_P(CutsceneSkipTest, ATapSkipsOnlyAfterHalfASecondAndFastForwardsUntilTheEnd) {
    const SkipCase& c = GetParam();
    BuildLevel(
        {{kShortIntro.position, Vec3(0.0f), 2.0f}, {Vec3(1.0f), Vec3(0.0f), 2.0f}, {Vec3(2.0f), Vec3(0.0f), 2.0f}});
    Frame();
    // The tap time is rounded to the nearest frame. Without a tap the value is -1, which the frame
    // counter never equals because it starts at 1.
    const int tapFrame = c.tapAt < 0.0f ? -1 : static_cast<int>(c.tapAt / kFrame + 0.5f);
    // The frame just run is already part of the cutscene, so the count starts at 1.
    int frames = 1;
    float highestScale = 1.0f;
    while (game->GameState == GameState::InCutscene && frames < 600) {
        // The press takes the place of the plain frame, so each pass of the loop still counts as
        // one frame.
        if (frames == tapFrame) Press(engine::Vec2(50.0f));
        else Frame();
        // The scale is back to normal once the cutscene ends, so its peak has to be recorded while
        // the loop runs.
        highestScale = std::max(highestScale, world.Time().timeScale);
        ++frames;
    }
    const bool skipped = c.endsAt < 6.0f;
    EXPECT_NEAR(frames * kFrame, c.endsAt, 3.0f * kFrame);
    EXPECT_EQ(manager->CutsceneSkipped(), skipped);
    EXPECT_EQ(highestScale, skipped ? CameraManager::kSkipTimeScale : 1.0f);
    EXPECT_EQ(world.Time().timeScale, 1.0f);  // the level's time scale is back
}

// A tap at 0.25 s falls within the first half second and changes nothing, so the end stays at 6 s.
// One at 0.75 s leaves 5.25 s, played in 1.05 s, for an end at 1.8 s.
INSTANTIATE_TEST_SUITE_P(Taps, CutsceneSkipTest,
                         ::testing::Values(SkipCase{"NoTap", -1.0f, 6.0f}, SkipCase{"TooEarly", 0.25f, 6.0f},
                                           SkipCase{"Skipped", 0.75f, 0.75f + 5.25f / 5.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// One row per kind of end setup. The functions take the running test as an argument, so the table
// can be a constant built before any fixture exists.
struct SetupCase {
    const char* name;
    /// Builds the end setup of the introduction in the level under construction.
    std::function<CameraSetup*(CameraSceneTest&)> make;
    // Checked both right after the introduction and after settling, so a setup that changes the
    // type later on fails.
    CameraType expectedType;
    /// Checks right when the introduction ended, then after the camera settled for 6 s.
    std::function<void(CameraSceneTest&, CameraSetup&)> atEnd;
    // This check is called unconditionally and must be set in each row, whereas atEnd may be null.
    std::function<void(CameraSceneTest&, CameraSetup&)> settled;
};

class CameraSetupTest : public CameraSceneTest, public ::testing::WithParamInterface<SetupCase> {
protected:
    engine::Transform& Node(const char* name, Vec3 position, Vec3 euler) {
        engine::GameObject* object = Make(name, position);
        object->transform().SetEulerAngles(euler);
        return object->transform();
    }
    float FollowerYaw() { return engine::EulerAngles(manager->CameraFollower()->rotation()).y; }
};

TEST_P(CameraSetupTest, TheEndSetupDecidesHowTheCameraFollows) {
    const SetupCase& c = GetParam();
    // The setup is made while the arguments are evaluated, before BuildLevel runs. A make function
    // can therefore use Make and MakeMarker, but not the manager or other things the level
    // creates.
    BuildLevel({kShortIntro}, c.make(*this));
    // The setup is read back from the introduction, so the checks work on the one that was really
    // applied.
    CameraSetup* setup = introduction->m_endCameraSetup.Get();
    FinishIntroduction();
    EXPECT_EQ(manager->CurrentCameraType(), c.expectedType);
    if (c.atEnd) c.atEnd(*this, *setup);
    Seconds(6.0f);
    EXPECT_EQ(manager->CurrentCameraType(), c.expectedType);
    c.settled(*this, *setup);
}

using Scene = CameraSceneTest;

const SetupCase kSetupCases[] = {
    {"Default", [](Scene& s) -> CameraSetup* { return s.Make("Setup")->AddComponent<CameraSetup_Default>(); },
     CameraType::Default, nullptr,
     [](Scene& s, CameraSetup&) {
         // Back to the authored follow pose behind the player.
         ExpectNear(s.CameraTransform().position(), CameraSceneTest::kCameraPosition, 0.01f);
         ExpectNear(s.CameraTransform().rotation(), Euler(CameraSceneTest::kCameraPitch, 0.0f, 0.0f), 0.5f);
         // No helper objects with these names may remain in the world once the setup has been
         // applied.
         EXPECT_EQ(s.world.Find("SetupDummy"), nullptr);
         EXPECT_EQ(s.world.Find("CameraDummy"), nullptr);
     }},
    {"NewYRotation",
     [](Scene& s) -> CameraSetup* {
         // Only the yaw of the source object matters here: it turns the rig by 90 degrees and
         // leaves the follow distance and height as authored.
         auto* setup = s.Make("Setup")->AddComponent<CameraSetup_NewYRotation>();
         engine::GameObject* from = s.Make("Yaw");
         from->transform().SetEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
         setup->m_takeRotationFrom = engine::Ref<engine::Transform>(&from->transform());
         return setup;
     },
     CameraType::Default, nullptr,
     [](Scene& s, CameraSetup&) {
         // The rig turned to the new yaw, taking the follow pose round to the player's left.
         ExpectNear(s.manager->CameraFollower()->rotation(), Euler(0.0f, 90.0f, 0.0f), 1.0f);
         // With yaw 90 the rig faces +x, so the authored offset of 10 behind and 5 up becomes
         // (-10, 5, 0).
         ExpectNear(s.CameraTransform().position(), Vec3(-10.0f, 5.0f, 0.0f), 0.2f);
     }},
    {"NewLocation",
     [](Scene& s) -> CameraSetup* {
         // Two references describe the new place: one gives the follower's position and rotation,
         // the other the camera's pose there.
         auto* setup = s.Make("Setup")->AddComponent<CameraSetup_NewLocation>();
         engine::GameObject* place = s.Make("NewPlace", Vec3(20.0f, 0.0f, 5.0f));
         place->transform().SetEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
         setup->m_newPlayerPos = engine::Ref<engine::Transform>(&place->transform());
         setup->m_newCamera = engine::Ref<engine::Camera>(
             s.MakeMarker(Vec3(20.0f, 3.0f, -2.0f), Vec3(15.0f, 0.0f, 0.0f)));
         return setup;
     },
     CameraType::Default,
     [](Scene& s, CameraSetup&) {
         // These checks run as soon as the introduction has finished, with no settling time, so
         // the rig must jump to the new place and not glide there at follower speed.
         ExpectNear(s.manager->CameraFollower()->position(), Vec3(20.0f, 0.0f, 5.0f));
         ExpectNear(s.manager->CameraFollower()->rotation(), Euler(0.0f, 90.0f, 0.0f));
         ExpectNear(s.manager->LocalStaticTarget()->position(), Vec3(20.0f, 3.0f, -2.0f));
         EXPECT_EQ(s.manager->CameraMoveParent()->parent(), s.manager->CameraFollower());
     },
     [](Scene&, CameraSetup& setup) {
         EXPECT_FALSE(static_cast<CameraSetup_NewLocation&>(setup).m_newCamera->enabled());  // a marker only
     }},
    {"LookAt",
     [](Scene& s) -> CameraSetup* {
         auto* setup = s.Make("Setup")->AddComponent<CameraSetup_LookAt>();
         // The viewpoint faces the player, as the watching camera will.
         const Vec3 facing = engine::EulerAngles(engine::LookRotation(-Vec3(6.0f, 4.0f, 6.0f)));
         setup->m_camera = engine::Ref<engine::Camera>(s.MakeMarker(Vec3(6.0f, 4.0f, 6.0f), facing));
         return setup;
     },
     CameraType::LookAt,
     [](Scene& s, CameraSetup&) {
         // The move parent is detached from the follower, so the player's movement no longer
         // carries the camera, which now stands still and only turns.
         EXPECT_EQ(s.manager->CameraMoveParent()->parent(), nullptr);
         EXPECT_TRUE(s.manager->LookAtPlayer()->m_active);
     },
     [](Scene& s, CameraSetup&) {
         // At the viewpoint, watching the player.
         ExpectNear(s.CameraTransform().position(), Vec3(6.0f, 4.0f, 6.0f), 0.01f);
         // The expected direction starts from the camera's actual position, so a small remaining
         // position error does not count as a rotation error.
         const Vec3 towardsPlayer = s.player->transform().position() - s.CameraTransform().position();
         ExpectNear(s.CameraTransform().rotation(), engine::LookRotation(towardsPlayer), 3.0f);
     }},
    {"NewDefault",
     [](Scene& s) -> CameraSetup* {
         auto* setup = s.Make("Setup")->AddComponent<CameraSetup_NewDefault>();
         // Height and yaw are taken from this object, but its x and z of 7 are not: the follow
         // pose ends up around the player, not around the object.
         engine::GameObject* from = s.Make("From", Vec3(7.0f, 3.0f, 7.0f));
         from->transform().SetEulerAngles(Vec3(0.0f, 45.0f, 0.0f));
         setup->m_takeRotAndPosFrom = engine::Ref<engine::Transform>(&from->transform());
         setup->m_distance = 6.0f;
         setup->m_xRotation = 30.0f;
         return setup;
     },
     CameraType::Default,
     [](Scene& s, CameraSetup& setup) {
         auto& values = static_cast<CameraSetup_NewDefault&>(setup);
         // The public values are filled in when the setup is applied: the distance and pitch from
         // its own fields, the height from the source object's y.
         EXPECT_EQ(values.Distance, 6.0f);
         EXPECT_EQ(values.PosY, 3.0f);
         EXPECT_EQ(values.CameraLocalRotX, 30.0f);
         // Behind the follower in its present frame (yaw 0), at the setup's height and pitch.
         ExpectNear(s.manager->LocalStaticTarget()->position(), Vec3(0.0f, 3.0f, -6.0f));
         ExpectNear(s.manager->LocalStaticTarget()->rotation(), Euler(30.0f, 0.0f, 0.0f));
         EXPECT_TRUE(s.manager->RotationInterpolator()->m_active);
     },
     [](Scene& s, CameraSetup&) {
         // Then the rig turns to the setup's rotation and carries the follow pose round.
         ExpectNear(s.manager->CameraFollower()->rotation(), Euler(0.0f, 45.0f, 0.0f), 1.0f);
         // A distance of 6 behind a rig with yaw 45 gives 6 × 0.7071 = 4.243 towards negative x
         // and z, with the height still 3.
         ExpectNear(s.CameraTransform().position(), Vec3(-4.243f, 3.0f, -4.243f), 0.2f);
     }},
    {"TargetRotation",
     [](Scene& s) -> CameraSetup* {
         auto* setup = s.Make("Setup")->AddComponent<CameraSetup_TargetRotate>();
         engine::GameObject* from = s.Make("From", Vec3(0.0f, 4.0f, 0.0f));
         setup->m_takeRotAndPosFrom = engine::Ref<engine::Transform>(&from->transform());
         setup->m_distance = 8.0f;
         // Seen from the player at the origin, the goal at (-10, 0, 10) lies at yaw -45, which is
         // 315 degrees.
         engine::GameObject* target = s.Make("Goal", Vec3(-10.0f, 0.0f, 10.0f));
         setup->m_target = engine::Ref<engine::Transform>(&target->transform());
         return setup;
     },
     CameraType::Default,
     [](Scene& s, CameraSetup&) {
         // The rig is turned by one component at a time: with the target rotator active, the
         // interpolator has to be off, or both would set the follower's rotation.
         EXPECT_TRUE(s.manager->TargetRotator()->Active());
         EXPECT_FALSE(s.manager->RotationInterpolator()->m_active);
     },
     [](Scene& s, CameraSetup&) {
         // The rig looks from the player towards the goal, the camera behind the player.
         ExpectNear(s.manager->CameraFollower()->rotation(), Euler(0.0f, 315.0f, 0.0f), 1.0f);
         // The camera stands 8 away on the side opposite the goal: 8 × 0.7071 = 5.657 in +x and in
         // -z, at the source object's height of 4.
         ExpectNear(s.CameraTransform().position(), Vec3(5.657f, 4.0f, -5.657f), 0.2f);
     }},
    {"ThirdPerson",
     [](Scene& s) -> CameraSetup* {
         auto* setup = s.Make("Setup")->AddComponent<CameraSetup_ThirdPerson>();
         engine::GameObject* body = s.Make("Body");
         // Pitch and roll are given values other than zero so that the settled check can show they
         // do not reach the rig.
         body->transform().SetEulerAngles(Vec3(10.0f, 60.0f, 5.0f));
         setup->m_followTarget = engine::Ref<engine::Transform>(&body->transform());
         setup->m_rotateSpeed = 2.0f;
         return setup;
     },
     CameraType::ThirdPerson,
     [](Scene& s, CameraSetup& setup) {
         EXPECT_TRUE(static_cast<CameraSetup_ThirdPerson&>(setup).m_active);
         EXPECT_EQ(s.manager->RotationInterpolator()->m_rotateSpeed, 2.0f);
         // This setup also replaces the follower's normal speed, so the setup affects how far the
         // camera lags as well as how it turns.
         EXPECT_EQ(s.manager->CameraFollower()->gameObject().GetComponent<FollowTarget>()->m_speed,
                   CameraManager::kThirdPersonFollowerSpeed);
     },
     [](Scene& s, CameraSetup&) {
         // The body's yaw only: pitch and roll are zeroed every frame.
         ExpectNear(s.manager->CameraFollower()->rotation(), Euler(0.0f, 60.0f, 0.0f), 1.0f);
     }},
    {"SmoothRotation",
     [](Scene& s) -> CameraSetup* {
         auto* setup = s.Make("Setup")->AddComponent<CameraSetup_SmoothRotation>();
         // The player (at the origin) stands halfway between the nodes.
         engine::GameObject* start = s.Make("Start", Vec3(0.0f, 0.0f, -5.0f));
         engine::GameObject* end = s.Make("End", Vec3(0.0f, 0.0f, 5.0f));
         // The start node keeps yaw 0 and the end node has 90. With the player halfway the weight
         // is 0.5, so the rig should settle at 45.
         end->transform().SetEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
         setup->m_startNode = engine::Ref<engine::Transform>(&start->transform());
         setup->m_endNode = engine::Ref<engine::Transform>(&end->transform());
         setup->m_rotateSpeed = 3.0f;
         return setup;
     },
     CameraType::SmoothRotation,
     [](Scene& s, CameraSetup&) { EXPECT_EQ(s.manager->RotationInterpolator()->m_rotateSpeed, 3.0f); },
     [](Scene& s, CameraSetup&) {
         ExpectNear(s.manager->CameraFollower()->rotation(), Euler(0.0f, 45.0f, 0.0f), 1.0f);
     }},
};

INSTANTIATE_TEST_SUITE_P(Setups, CameraSetupTest, ::testing::ValuesIn(kSetupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraSceneTest, TheCameraTrailsThePlayerWithLag) {
    BuildLevel({kShortIntro});
    // Three seconds let the camera reach its follow pose first, so that the movement measured
    // below comes from the player alone.
    FinishIntroduction(3.0f);
    ExpectNear(CameraTransform().position(), kCameraPosition, 0.01f);

    player->transform().SetPosition(Vec3(5.0f, 0.0f, 0.0f));
    Frame();
    const float followerX = manager->CameraFollower()->position().x;
    // In one frame the follower covers the share kFollowerSpeed × kFrame of the gap, here 5,
    // instead of jumping to the player.
    EXPECT_NEAR(followerX, 5.0f * CameraManager::kFollowerSpeed * kFrame, 1e-3f);
    // The camera rides on the follower: it lags the player as the follower does.
    EXPECT_LT(CameraTransform().position().x, 2.0f * followerX);

    Seconds(4.0f);
    ExpectNear(CameraTransform().position(), kCameraPosition + Vec3(5.0f, 0.0f, 0.0f), 0.05f);
}

TEST_F(CameraSceneTest, WhileTheRevivePageIsOpenTheCameraStaysWhereItWas) {
    BuildLevel({kShortIntro});
    FinishIntroduction(3.0f);
    game->SetGameState(GameState::WaitingForRevive);
    // The resting position is read before the player and the follow pose are moved, so that it can
    // serve as the reference for both changes.
    const Vec3 rest = CameraTransform().position();
    // Neither the player's move nor a changed follow pose reaches the camera while the run
    // waits for the revive decision.
    player->transform().SetPosition(Vec3(4.0f, 0.0f, 0.0f));
    // The follow pose is raised by 2 in addition to the player's sideways move, so each kind of
    // change can be seen on its own axis after the page closes.
    manager->LocalStaticTarget()->SetPosition(manager->LocalStaticTarget()->position() + Vec3(0.0f, 2.0f, 0.0f));
    Seconds(1.0f);
    ExpectNear(CameraTransform().position(), rest, 0.01f);

    game->SetGameState(GameState::WaitingForStart);
    Seconds(1.0f);
    // The bounds are lower than the full moves of 4 and 2 because the camera catches up gradually;
    // they show that it follows again, not that it has arrived.
    EXPECT_GT(CameraTransform().position().x, 1.0f);
    EXPECT_GT(CameraTransform().position().y, rest.y + 1.0f);
}

TEST_F(CameraSceneTest, ShakesAreAcceptedTwoSecondsApartAndLeaveTheCameraAtRest) {
    // The 3 s hold outlasts the shakes below, so the checks run while a single viewpoint is still
    // being held.
    BuildLevel({{kShortIntro.position, kShortIntro.euler, 3.0f}});
    Frame();
    // The first value is the power and the second the time in seconds, as the ignored shakes at
    // the end of the test show.
    const CameraShakeValues shake(0.5f, 0.5f);
    manager->Shake(shake);  // within 2 s of the level start
    Frame();
    EXPECT_EQ(CameraTransform().localPosition(), Vec3(0.0f));

    Seconds(2.0f);
    manager->Shake(shake);
    Frame();
    EXPECT_NE(CameraTransform().localPosition(), Vec3(0.0f));
    float largest = 0.0f;
    // These frames have to cover the rest of the half-second shake, since the camera must be back
    // at zero one frame after the loop.
    for (int i = 0; i < 30; ++i) {
        Frame();
        largest = std::max(largest, glm::length(CameraTransform().localPosition()));
    }
    // Each axis may move by up to the power of 0.5, so the longest offset is the diagonal, 0.5 ×
    // √3, about 0.87.
    EXPECT_LE(largest, 0.5f * std::sqrt(3.0f));
    Frame();
    EXPECT_EQ(CameraTransform().localPosition(), Vec3(0.0f));  // back at rest

    manager->Shake(shake);  // within 2 s of the last accepted one
    Frame();
    EXPECT_EQ(CameraTransform().localPosition(), Vec3(0.0f));

    // These calls go to the game camera directly and so pass by the manager's two-second spacing.
    // What stops them must be the zero power or zero time itself.
    ingameCamera->Shake(CameraShakeValues(0.0f, 1.0f));  // no power: ignored
    ingameCamera->Shake(CameraShakeValues(1.0f, 0.0f));  // no time: ignored
    Frame();
    EXPECT_EQ(CameraTransform().localPosition(), Vec3(0.0f));
}

TEST_F(CameraSceneTest, SetCameraEnabledSwitchesTheGameCamera) {
    BuildLevel({kShortIntro});
    Frame();
    // The switch has to reach both the game camera component and the engine camera, so both are
    // checked after turning them off.
    manager->SetCameraEnabled(false);
    EXPECT_FALSE(ingameCamera->enabled());
    EXPECT_FALSE(camera->enabled());
    manager->SetCameraEnabled(true);
    EXPECT_TRUE(camera->enabled());
}

}  // namespace
}  // namespace tromble::testing
