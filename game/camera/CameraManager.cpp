/*
 * Moves the game camera by posing one rig parent, so steering the camera comes down to choosing a
 * target pose. Start finds the camera and the player, builds the rig and starts the introduction.
 * Each frame Update may refresh the target from the rig, then MoveCamera eases or smooths towards
 * it. Cutscenes and setups work on the same target and rig parts: StartCutscene switches the rig's
 * rotation helpers off, and the setup given to EndCutscene switches on those it needs.
 */
#include "game/camera/CameraManager.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/camera/CameraEventSequence.h"
#include "game/camera/FollowTarget.h"
#include "game/camera/IngameCamera.h"
#include "game/camera/InterpolateRotations.h"
#include "game/camera/LookAtPlayer.h"
#include "game/camera/TargetRotator.h"
#include "game/core/GameManager.h"
#include "game/core/LevelData.h"
#include "game/player/PlayerCharacter.h"

namespace tromble {

using engine::Quat;
using engine::Transform;
using engine::Vec3;
using CameraType = CameraSetup::CameraType;

void CameraManager::Reflect(engine::TypeBuilder<CameraManager>& type) {
    ReflectSingleton(type);
    type.Field("m_defaultSpeed", &CameraManager::m_defaultSpeed);
    type.Operation("SkipCutscene", &CameraManager::SkipCutscene)
        .Operation("SetCameraEnabled", &CameraManager::SetCameraEnabled)
        .Operation("SetCameraFollowerSpeed", &CameraManager::SetCameraFollowerSpeed)
        .Operation("SetCameraSpeed", &CameraManager::SetCameraSpeed);
}
TROMBLE_COMPONENT(CameraManager);

namespace {

PositionRotationPair PoseOf(const Transform& transform) { return {transform.position(), transform.rotation()}; }

// The pose is a world pose. It is set before parenting, and SetParent is asked to keep it, so a
// child can be given the camera's scene pose directly.
engine::GameObject* CreateRigObject(const std::string& name, const PositionRotationPair& pose, Transform* parent) {
    engine::GameObject* object = engine::World::Get().CreateGameObject(name);
    object->transform().SetPositionAndRotation(pose.Position, pose.Rotation);
    if (parent) object->transform().SetParent(parent, true);
    return object;
}
}  // namespace

// ----- start -----

void CameraManager::Start() {
    // On either early return m_cameraMoveParent stays null, which is what Update and EndCutscene
    // test to know that there is no rig.
    if (!FindGameCamera()) return;
    PlayerCharacter* player = PlayerCharacter::Instance();
    if (!player) {
        engine::Log::Error("CameraManager found no player to follow; the camera stays where it is");
        return;
    }
    BuildRig(player->transform());
    StartIntroduction();
    // Set last, so the level begins at m_defaultSpeed even if activating the sequence changed the
    // speed.
    m_speed = m_defaultSpeed;
}

bool CameraManager::FindGameCamera() {
    m_ingameCamera = engine::Ref<tromble::IngameCamera>(engine::FindObjectOfType<tromble::IngameCamera>());
    m_camera = m_ingameCamera ? m_ingameCamera->Camera : engine::Ref<engine::Camera>();
    if (!m_camera)
        engine::Log::Error("CameraManager found no game camera (an IngameCamera with a camera) in the scene");
    return static_cast<bool>(m_camera);
}

void CameraManager::BuildRig(Transform& player) {
    Transform& camera = m_camera->transform();
    const PositionRotationPair cameraPose = PoseOf(camera);

    // The follower takes the camera's yaw but not its pitch or roll. That keeps the rig's forward
    // axis horizontal, and PoseBehind steps back along this axis.
    engine::GameObject* follower = CreateRigObject(
        "CameraFollower", {player.position(), engine::Euler(0.0f, camera.eulerAngles().y, 0.0f)}, nullptr);
    m_cameraFollower = engine::Ref<Transform>(&follower->transform());
    auto* follow = follower->AddComponent<FollowTarget>();
    follow->Initialize(kFollowerSpeed, &player, false, true);
    m_followerFollow = engine::Ref<FollowTarget>(follow);
    m_rotationInterpolator = engine::Ref<InterpolateRotations>(follower->AddComponent<InterpolateRotations>());
    m_targetRotator = engine::Ref<tromble::TargetRotator>(follower->AddComponent<tromble::TargetRotator>());

    m_localStaticTarget = engine::Ref<Transform>(
        &CreateRigObject("LocalStaticTarget", cameraPose, m_cameraFollower.Get())->transform());
    engine::GameObject* moveParent = CreateRigObject("CameraMoveParent", cameraPose, m_cameraFollower.Get());
    m_cameraMoveParent = engine::Ref<Transform>(&moveParent->transform());
    auto* look = moveParent->AddComponent<tromble::LookAtPlayer>();
    look->m_speed = kLookAtPlayerSpeed;
    look->SetActive(false);
    m_lookAtPlayer = engine::Ref<tromble::LookAtPlayer>(look);

    // The parent already stands at the camera's pose, so zeroing the local pose causes no jump.
    // From here on PlacePose moves the camera by moving the parent.
    camera.SetParent(m_cameraMoveParent.Get(), true);
    camera.SetLocalPosition(Vec3(0.0f));
    camera.SetLocalRotation(engine::IdentityQuat());

    // Recorded before any setup overwrites the interpolator's target, so that FollowAuthoredPose
    // can bring it back.
    m_authoredRigRotation = m_rotationInterpolator->TargetRotation;
    m_authoredFollowPose = FollowPoseOf(cameraPose, player.position());
}

void CameraManager::StartIntroduction() {
    const LevelData* level = LevelData::Instance();
    CameraEventSequence* sequence = level ? level->StartCameraEventSequence.Get() : nullptr;
    if (!sequence) {
        engine::Log::Error("The level has no introduction camera sequence (LevelData.StartCameraEventSequence)");
        return;
    }
    // Both targets get the first pose, so the eased move stands still until a new target arrives.
    // They are set before Activate so that a target sent during activation is not overwritten.
    if (const auto pose = sequence->GetCameraWorldDataByIndex(0)) {
        PlacePose(*pose);
        m_targetData = *pose;
        m_previousTargetData = *pose;
    }
    m_introTimer = 0.0f;
    m_introSequence = engine::Ref<CameraEventSequence>(sequence);
    sequence->Activate();
    m_levelIntroduction = true;
}

// ----- every frame -----

void CameraManager::Update() {
    if (!m_cameraMoveParent || !m_camera) return;
    const float deltaTime = engine::Time::DeltaTime();
    m_shakeTimer += deltaTime;

    const GameManager* game = GameManager::Instance();
    // Without a game manager the state counts as Ingame, so the camera still follows.
    const GameState state = game ? game->GameState : GameState::Ingame;
    if (state == GameState::InCutscene && engine::Input::GetMouseButtonDown(0) && m_cutsceneSkippable &&
        m_cutsceneSkipTimer >= kSkipDelay && !m_cutsceneSkipped)
        SkipCutscene();

    // In LevelEnd and WaitingForRevive the target stays: the camera settles on the last follow pose.
    const bool following = state != GameState::InCutscene && state != GameState::LevelEnd &&
                           state != GameState::WaitingForRevive;
    // NewLocation, NewYRotation and NewDefault are not listed because applying them sets the type
    // to Default. Under LookAt the target must stay at the fixed viewpoint.
    const bool followType = m_currentCameraType == CameraType::Default ||
                            m_currentCameraType == CameraType::SmoothRotation ||
                            m_currentCameraType == CameraType::ThirdPerson;
    if (following && followType) RefreshFollowTarget();

    MoveCamera();
    m_cutsceneSkipTimer += deltaTime;
}

// Restarts the eased progress as well as the target, so calling this every frame during an eased
// move would hold the camera at the previous target.
void CameraManager::RefreshFollowTarget() {
    m_previousTargetData = m_targetData;
    m_targetData = PoseOf(*m_localStaticTarget);
    m_introTimer = 0.0f;
}

void CameraManager::MoveCamera() {
    const float deltaTime = engine::Time::DeltaTime();
    PositionRotationPair pose;
    if (m_levelIntroduction) {
        // Uses the progress from before this frame's step, so a move begins exactly at the
        // previous target. With StartCameraSpeed 0.5, one second brings the progress to 0.5,
        // halfway.
        pose = EasedPose(m_previousTargetData, m_targetData, m_introTimer);
        const LevelData* level = LevelData::Instance();
        m_introTimer += deltaTime * (level ? level->StartCameraSpeed : 1.0f);
    } else {
        // Smoothing starts from the camera's present position and carries m_moveVelocity between
        // frames, so a new target bends the motion instead of restarting it. The smoothing time
        // grows with m_speed: at 60 frames per second a speed of 30 gives 30 / 60 = 0.5 s, and a
        // higher value makes the camera slower.
        const Transform& camera = m_camera->transform();
        Vec3 position = camera.position();
        // At time scale 0 nothing moves (and the smoothing needs a positive step).
        if (deltaTime > 0.0f)
            position = engine::SmoothDamp(position, m_targetData.Position, m_moveVelocity,
                                          engine::Time::UnscaledDeltaTime() * m_speed, deltaTime);
        // A frame of 1/60 s turns the camera 3 / 60 = 0.05 of the remaining way; at time scale 0
        // the fraction is 0 and the rotation holds.
        pose = {position, engine::Lerp(camera.rotation(), m_targetData.Rotation, deltaTime * kRotationBlendRate)};
    }
    PlacePose(pose);
    // Tested after the pose is placed, so the frame that finds the sequence completed is still
    // eased and smoothing takes over on the next. A null sequence also ends the introduction.
    const CameraEventSequence* introduction = m_introSequence.Get();
    m_levelIntroduction = introduction && !introduction->HasCompleted;
}

void CameraManager::PlacePose(const PositionRotationPair& pose) {
    m_cameraMoveParent->SetPositionAndRotation(pose.Position, pose.Rotation);
}

// ----- cutscenes -----

void CameraManager::StartCutscene(bool skippable, bool letterbox) {
    m_cutsceneSkippable = skippable;
    m_cutsceneLetterbox = letterbox;
    m_cutsceneSkipped = false;
    m_cutsceneSkipTimer = 0.0f;
    // Each part is checked because a cutscene can start without a rig. EndCutscene does not switch
    // these back on itself; that is left to the setup, so after a null setup they stay off.
    if (auto* look = m_lookAtPlayer.Get()) look->SetActive(false);
    if (auto* interpolator = m_rotationInterpolator.Get()) interpolator->m_active = false;
    if (auto* rotator = m_targetRotator.Get()) rotator->SetActive(false);
    OnCutsceneStarted.Invoke(letterbox);
    if (GameManager* game = GameManager::Instance()) game->StartCutscene();
}

void CameraManager::EndCutscene(CameraSetup* setup) {
    m_speed = m_defaultSpeed;
    OnCutsceneEnded.Invoke(m_cutsceneLetterbox);
    if (setup) {
        // The type is stored before Apply because several setups replace it with Default while
        // applying. The rig test matters since the methods they call use the rig parts unchecked.
        m_currentCameraType = setup->Type;
        if (m_cameraMoveParent) setup->Apply(*this);
        else engine::Log::Error("Camera setup '" + setup->name() + "' cannot be applied: the camera rig was not built");
    }
    const LevelData* level = LevelData::Instance();
    // Also undoes the fast-forward that SkipCutscene may have set.
    engine::Time::SetTimeScale(level ? level->TimeScale : 1.0f);
    if (GameManager* game = GameManager::Instance()) game->EndCutscene();
}

void CameraManager::SkipCutscene() {
    // The flag is cleared by StartCutscene, so a repeated call cannot raise the time scale again
    // after EndCutscene has restored it.
    if (m_cutsceneSkipped) return;
    m_cutsceneSkipped = true;
    engine::Time::SetTimeScale(kSkipTimeScale);
}

// ----- what camera setups apply -----

void CameraManager::FollowAuthoredPose() { FollowBehind(m_authoredRigRotation, m_authoredFollowPose); }

void CameraManager::FollowBehind(const Quat& rigRotation, const FollowPose& follow) {
    AttachMoveParent();
    m_rotationInterpolator->TargetRotation = rigRotation;
    m_rotationInterpolator->m_active = true;
    // The pose is taken behind the follower as it stands now; the rig turns to `rigRotation`
    // afterwards and takes the pose round with it.
    const PositionRotationPair pose = PoseBehind(PoseOf(*m_cameraFollower), follow);
    // The height is a world height at this moment only. As a child of the follower the target then
    // moves with it: set at 6, it goes to 8 if the follower rises by 2.
    m_localStaticTarget->SetPositionAndRotation(pose.Position, pose.Rotation);
    m_currentCameraType = CameraType::Default;
}

void CameraManager::MoveToNewLocation(const PositionRotationPair& place, const PositionRotationPair& view) {
    // Detached first so that the jump of the follower does not drag the camera along; the camera
    // then glides to the new view from where it was.
    DetachMoveParent();
    if (PlayerCharacter* player = PlayerCharacter::Instance()) player->SetPositionExternally(place.Position);
    m_cameraFollower->SetPositionAndRotation(place.Position, place.Rotation);
    // Placed after the follower, because moving the follower also moves this child.
    m_localStaticTarget->SetPositionAndRotation(view.Position, view.Rotation);
    AttachMoveParent();
    m_currentCameraType = CameraType::Default;
}

void CameraManager::WatchPlayer() {
    // Off the rig, the camera is no longer carried by the follower's motion while it watches.
    DetachMoveParent();
    m_lookAtPlayer->SetActive(true);
}

void CameraManager::FollowAsDefault() { m_currentCameraType = CameraType::Default; }

void CameraManager::AttachMoveParent() { m_cameraMoveParent->SetParent(m_cameraFollower.Get(), true); }
void CameraManager::DetachMoveParent() { m_cameraMoveParent->SetParent(nullptr, true); }

// ----- other operations -----

void CameraManager::Shake(const CameraShakeValues& values) {
    // A shake that comes too early is dropped, not queued, and does not restart the wait: after
    // one at 10 s, one at 11 s is ignored and one at 12.5 s plays.
    if (m_shakeTimer <= kShakeInterval) return;
    m_shakeTimer = 0.0f;
    if (auto* camera = m_ingameCamera.Get()) camera->Shake(values);
}

void CameraManager::SetCameraFollowerSpeed(float speed) {
    if (auto* follow = m_followerFollow.Get()) follow->m_speed = speed;
}

void CameraManager::SetCameraEnabled(bool enabled) {
    if (auto* camera = m_ingameCamera.Get()) camera->SetEnabled(enabled);
}

void CameraManager::SetTargetData(const PositionRotationPair& data) {
    // The eased move starts from the last target, not from the camera's present position, so moves
    // join up when each has finished before the next begins.
    m_previousTargetData = m_targetData;
    m_targetData = data;
    m_introTimer = 0.0f;
}

}  // namespace tromble
