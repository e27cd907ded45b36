#include "game/camera/CameraManager.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/camera/CameraEventSequence.h"
#include "game/camera/CameraSetup_LookAt.h"
#include "game/camera/CameraSetup_NewDefault.h"
#include "game/camera/CameraSetup_NewLocation.h"
#include "game/camera/CameraSetup_NewYRotation.h"
#include "game/camera/CameraSetup_SmoothRotation.h"
#include "game/camera/CameraSetup_TargetRotate.h"
#include "game/camera/CameraSetup_ThirdPerson.h"
#include "game/camera/IngameCamera.h"
#include "game/camera/InterpolateRotations.h"
#include "game/core/GameManager.h"
#include "game/core/LevelData.h"
#include "game/camera/FollowTarget.h"
#include "game/camera/LookAtPlayer.h"
#include "game/camera/TargetRotator.h"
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

engine::GameObject* CreateRigObject(const std::string& name, const PositionRotationPair& pose, Transform* parent) {
    engine::GameObject* object = engine::World::Get().CreateGameObject(name);
    object->transform().SetPositionAndRotation(pose.Position, pose.Rotation);
    if (parent) object->transform().SetParent(parent, true);
    return object;
}

/// The setup as the class its type names; null (logged) when they disagree.
template <class T>
T* SetupAs(CameraSetup& setup) {
    T* typed = dynamic_cast<T*>(&setup);
    if (!typed)
        engine::Log::Error("Camera setup '" + setup.name() + "' has the type " + engine::EnumToString(setup.Type) +
                           " but is not of that class; it is not applied");
    return typed;
}

}  // namespace

// ----- start -----

void CameraManager::Start() {
    if (!FindGameCamera()) return;
    PlayerCharacter* player = PlayerCharacter::Instance();
    if (!player) {
        engine::Log::Error("CameraManager found no player to follow; the camera stays where it is");
        return;
    }
    BuildRig(player->transform());
    StartIntroduction();
    Speed = m_defaultSpeed;
}

bool CameraManager::FindGameCamera() {
    IngameCamera = engine::Ref<tromble::IngameCamera>(engine::FindObjectOfType<tromble::IngameCamera>());
    Camera = IngameCamera ? IngameCamera->Camera : engine::Ref<engine::Camera>();
    if (!Camera) engine::Log::Error("CameraManager found no game camera (an IngameCamera with a camera) in the scene");
    return static_cast<bool>(Camera);
}

void CameraManager::BuildRig(Transform& player) {
    Transform& camera = Camera->transform();
    const PositionRotationPair cameraPose = PoseOf(camera);

    engine::GameObject* follower =
        CreateRigObject("CameraFollower", {player.position(), engine::Euler(0.0f, camera.eulerAngles().y, 0.0f)}, nullptr);
    CameraFollower = engine::Ref<Transform>(&follower->transform());
    auto* follow = follower->AddComponent<FollowTarget>();
    follow->Initialize(kFollowerSpeed, &player, false, true);
    m_followerFollow = engine::Ref<FollowTarget>(follow);
    RotationInterpolator = engine::Ref<InterpolateRotations>(follower->AddComponent<InterpolateRotations>());
    TargetRotator = engine::Ref<tromble::TargetRotator>(follower->AddComponent<tromble::TargetRotator>());

    LocalStaticTarget = engine::Ref<Transform>(&CreateRigObject("LocalStaticTarget", cameraPose, CameraFollower.Get())->transform());
    engine::GameObject* moveParent = CreateRigObject("CameraMoveParent", cameraPose, CameraFollower.Get());
    CameraMoveParent = engine::Ref<Transform>(&moveParent->transform());
    auto* look = moveParent->AddComponent<tromble::LookAtPlayer>();
    look->m_speed = kLookAtPlayerSpeed;
    look->SetActive(false);
    LookAtPlayer = engine::Ref<tromble::LookAtPlayer>(look);

    camera.SetParent(CameraMoveParent.Get(), true);
    camera.SetLocalPosition(Vec3(0.0f));
    camera.SetLocalRotation(engine::IdentityQuat());

    m_defaultRot = RotationInterpolator->TargetRotation;
    m_defaultPosY = cameraPose.Position.y;
    m_defaultRotX = engine::EulerAngles(cameraPose.Rotation).x;
    const Vec3 level(cameraPose.Position.x, player.position().y, cameraPose.Position.z);
    m_defaultDistance = glm::distance(level, player.position());
}

void CameraManager::StartIntroduction() {
    const LevelData* level = LevelData::Instance();
    CameraEventSequence* sequence = level ? level->StartCameraEventSequence.Get() : nullptr;
    if (!sequence) {
        engine::Log::Error("The level has no introduction camera sequence (LevelData.StartCameraEventSequence)");
        return;
    }
    if (const auto pose = sequence->GetCameraWorldDataByIndex(0)) {
        PlacePose(*pose);
        m_targetData = *pose;
        m_previousTargetData = *pose;
    }
    m_introTimer = 0.0f;
    m_introSequence = engine::Ref<CameraEventSequence>(sequence);
    sequence->Activate();
    LevelIntroduction = true;
}

// ----- every frame -----

void CameraManager::Update() {
    if (!CameraMoveParent || !Camera) return;
    const float deltaTime = engine::Time::DeltaTime();
    m_shakeTimer += deltaTime;

    const GameManager* game = GameManager::Instance();
    const GameState state = game ? game->GameState : GameState::Ingame;
    if (state == GameState::InCutscene && engine::Input::GetMouseButtonDown(0) && m_cutsceneSkippable &&
        m_cutsceneSkipTimer >= kSkipDelay && !m_cutsceneSkipped)
        SkipCutscene();

    // In LevelEnd and WaitingForRevive the target stays: the camera settles on the last follow pose.
    const bool following = state != GameState::InCutscene && state != GameState::LevelEnd &&
                           state != GameState::WaitingForRevive;
    const bool followType = CurrentCameraType == CameraType::Default || CurrentCameraType == CameraType::SmoothRotation ||
                            CurrentCameraType == CameraType::ThirdPerson;
    if (following && followType) RefreshFollowTarget();

    MoveCamera();
    m_cutsceneSkipTimer += deltaTime;
}

void CameraManager::RefreshFollowTarget() {
    m_localStaticTargetData = PoseOf(*LocalStaticTarget);
    m_previousTargetData = m_targetData;
    m_targetData = m_localStaticTargetData;
    m_introTimer = 0.0f;
}

void CameraManager::MoveCamera() {
    const float deltaTime = engine::Time::DeltaTime();
    if (LevelIntroduction) {
        const float s = engine::SmoothStep(0.0f, 1.0f, m_introTimer);
        m_targetSmoothData = {engine::Lerp(m_previousTargetData.Position, m_targetData.Position, s),
                              engine::Lerp(m_previousTargetData.Rotation, m_targetData.Rotation, s)};
        const LevelData* level = LevelData::Instance();
        m_introTimer += deltaTime * (level ? level->StartCameraSpeed : 1.0f);
    } else {
        const Transform& camera = Camera->transform();
        Vec3 position = camera.position();
        // At time scale 0 nothing moves (and the smoothing needs a positive step).
        if (deltaTime > 0.0f)
            position = engine::SmoothDamp(position, m_targetData.Position, m_moveVelocity,
                                          engine::Time::UnscaledDeltaTime() * Speed, deltaTime);
        m_targetSmoothData = {position, engine::Lerp(camera.rotation(), m_targetData.Rotation, deltaTime * kRotationBlendRate)};
    }
    PlacePose(m_targetSmoothData);
    const CameraEventSequence* introduction = m_introSequence.Get();
    LevelIntroduction = introduction && !introduction->HasCompleted;
}

void CameraManager::PlacePose(const PositionRotationPair& pose) {
    CameraMoveParent->SetPositionAndRotation(pose.Position, pose.Rotation);
}

// ----- cutscenes -----

void CameraManager::StartCutscene(bool skippable, bool letterbox) {
    m_cutsceneSkippable = skippable;
    m_cutsceneLetterbox = letterbox;
    m_cutsceneSkipped = false;
    m_cutsceneSkipTimer = 0.0f;
    if (auto* look = LookAtPlayer.Get()) look->SetActive(false);
    if (auto* interpolator = RotationInterpolator.Get()) interpolator->m_active = false;
    if (auto* rotator = TargetRotator.Get()) rotator->SetActive(false);
    OnCutsceneStarted.Invoke(letterbox);
    if (GameManager* game = GameManager::Instance()) game->StartCutscene();
}

void CameraManager::EndCutscene(CameraSetup* setup) {
    Speed = m_defaultSpeed;
    OnCutsceneEnded.Invoke(m_cutsceneLetterbox);
    if (setup) {
        CurrentCameraType = setup->Type;
        if (CameraMoveParent) ApplySetup(*setup);
        else engine::Log::Error("Camera setup '" + setup->name() + "' cannot be applied: the camera rig was not built");
    }
    const LevelData* level = LevelData::Instance();
    engine::Time::SetTimeScale(level ? level->TimeScale : 1.0f);
    if (GameManager* game = GameManager::Instance()) game->EndCutscene();
}

void CameraManager::SkipCutscene() {
    if (m_cutsceneSkipped) return;
    m_cutsceneSkipped = true;
    engine::Time::SetTimeScale(kSkipTimeScale);
}

void CameraManager::ApplySetup(CameraSetup& setup) {
    InterpolateRotations& interpolator = *RotationInterpolator;
    switch (setup.Type) {
        case CameraType::Default:
            ApplyDefault();
            break;
        case CameraType::NewLocation:
            if (auto* location = SetupAs<CameraSetup_NewLocation>(setup)) ApplyNewLocation(*location);
            break;
        case CameraType::LookAt:
            if (auto* lookAt = SetupAs<CameraSetup_LookAt>(setup)) {
                DetachMoveParent();
                LookAtPlayer->SetActive(true);
                if (lookAt->m_camera) SetTargetData(PoseOf(lookAt->m_camera->transform()));
                else engine::Log::Error("Camera setup '" + setup.name() + "' has no m_camera to look from");
            }
            break;
        case CameraType::SmoothRotation:
            if (auto* smooth = SetupAs<CameraSetup_SmoothRotation>(setup)) {
                interpolator.m_startNode = smooth->m_startNode;
                interpolator.m_endNode = smooth->m_endNode;
                interpolator.m_active = true;
                interpolator.m_rotateSpeed = smooth->m_rotateSpeed;
            }
            break;
        case CameraType::NewYRotation:
            if (auto* yaw = SetupAs<CameraSetup_NewYRotation>(setup)) {
                if (yaw->m_takeRotationFrom) interpolator.TargetRotation = yaw->m_takeRotationFrom->rotation();
                else engine::Log::Error("Camera setup '" + setup.name() + "' has no m_takeRotationFrom");
                interpolator.m_active = true;
                CurrentCameraType = CameraType::Default;
            }
            break;
        case CameraType::NewDefault:
            if (auto* newDefault = SetupAs<CameraSetup_NewDefault>(setup)) InitializeNewDefault(*newDefault);
            break;
        case CameraType::ThirdPerson:
            if (auto* thirdPerson = SetupAs<CameraSetup_ThirdPerson>(setup)) {
                interpolator.m_active = true;
                interpolator.m_rotateSpeed = thirdPerson->m_rotateSpeed;
                SetCameraFollowerSpeed(kThirdPersonFollowerSpeed);
                LookAtPlayer->SetActive(false);
                thirdPerson->m_active = true;
            }
            break;
        case CameraType::TargetRotation:
            if (auto* targetRotate = SetupAs<CameraSetup_TargetRotate>(setup)) {
                InitializeNewDefault(*targetRotate);
                TargetRotator->SetTarget(targetRotate->m_target.Get());
                TargetRotator->SetActive(true);
                interpolator.m_active = false;
            }
            break;
        case CameraType::LevelEnd:
            break;
    }
}

void CameraManager::ApplyDefault() {
    // The authored follow pose, applied as a new-default setup on a temporary object that is
    // destroyed before it ever starts.
    engine::GameObject* dummy = engine::World::Get().CreateGameObject("SetupDummy");
    auto* setup = dummy->AddComponent<CameraSetup_NewDefault>();
    setup->PreInitialize(m_defaultRotX, m_defaultRot, m_defaultPosY, m_defaultDistance);
    InitializeNewDefault(*setup);
    engine::Destroy(dummy);
}

void CameraManager::ApplyNewLocation(const CameraSetup_NewLocation& setup) {
    const Transform* playerPlace = setup.m_newPlayerPos.Get();
    const engine::Camera* view = setup.m_newCamera.Get();
    if (!playerPlace || !view) {
        engine::Log::Error("Camera setup '" + setup.name() + "' needs both m_newCamera and m_newPlayerPos");
        return;
    }
    DetachMoveParent();
    if (PlayerCharacter* player = PlayerCharacter::Instance()) player->SetPositionExternally(playerPlace->position());
    CameraFollower->SetPositionAndRotation(playerPlace->position(), playerPlace->rotation());
    LocalStaticTarget->SetPositionAndRotation(view->transform().position(), view->transform().rotation());
    AttachMoveParent();
    CurrentCameraType = CameraType::Default;
}

void CameraManager::InitializeNewDefault(const CameraSetup_NewDefault& setup) {
    AttachMoveParent();
    engine::GameObject* dummyObject = engine::World::Get().CreateGameObject("CameraDummy");
    Transform& dummy = dummyObject->transform();
    dummy.SetParent(CameraFollower.Get(), false);
    dummy.SetLocalPosition(Vec3(0.0f));
    dummy.SetLocalRotation(engine::IdentityQuat());

    RotationInterpolator->TargetRotation = setup.ParentRotation;
    RotationInterpolator->m_active = true;

    // `Distance` behind the follower in its present frame, at the setup's height.
    dummy.SetLocalPosition(dummy.localPosition() - Vec3(0.0f, 0.0f, setup.Distance));
    Vec3 position = dummy.position();
    position.y = setup.PosY;
    dummy.SetPosition(position);

    // Facing the follower, then pitched to the setup's angle with yaw and roll kept.
    dummy.SetRotation(engine::LookRotation(CameraFollower->position() - dummy.position()));
    Vec3 euler = dummy.localEulerAngles();
    euler.x = setup.CameraLocalRotX;
    dummy.SetLocalEulerAngles(euler);

    LocalStaticTarget->SetPositionAndRotation(dummy.position(), dummy.rotation());
    CurrentCameraType = CameraType::Default;
    engine::Destroy(dummyObject);
}

void CameraManager::AttachMoveParent() { CameraMoveParent->SetParent(CameraFollower.Get(), true); }
void CameraManager::DetachMoveParent() { CameraMoveParent->SetParent(nullptr, true); }

// ----- other operations -----

void CameraManager::Shake(const CameraShakeValues& values) {
    if (m_shakeTimer <= kShakeInterval) return;
    m_shakeTimer = 0.0f;
    if (auto* camera = IngameCamera.Get()) camera->Shake(values);
}

void CameraManager::SetCameraFollowerSpeed(float speed) {
    if (auto* follow = m_followerFollow.Get()) follow->m_speed = speed;
}

void CameraManager::SetCameraEnabled(bool enabled) {
    if (auto* camera = IngameCamera.Get()) camera->SetEnabled(enabled);
}

void CameraManager::SetTargetData(const PositionRotationPair& data) {
    m_previousTargetData = m_targetData;
    m_targetData = data;
    m_introTimer = 0.0f;
}

}  // namespace tromble
