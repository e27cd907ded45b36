#pragma once
/// Moves the level's one game camera (a per-level singleton).
///
/// At start it builds a rig around the game camera:
/// - "CameraFollower" trails the player with lag (FollowTarget, speed 3.25, also vertically,
///   not after death) and carries the rotation interpolator and the target rotator; its rotation
///   is the rig's yaw.
/// - "LocalStaticTarget", a child of the follower, is the pose the camera takes while following.
/// - "CameraMoveParent", a child of the follower (detached for some setups), holds the game
///   camera at local zero, so its pose is the camera's pose apart from shake. It carries an
///   inactive LookAtPlayer (speed 0.2).
/// Then the level's introduction sequence (LevelData::StartCameraEventSequence) starts.
///
/// Every frame: while the level introduction runs, the camera eases from the previous target to
/// the target (a smooth step over 1 / LevelData::StartCameraSpeed seconds per move); afterwards it
/// is smoothed towards the target (critically damped, smoothing time = unscaled frame time ×
/// `Speed`; rotation blended by frame time × 3). Outside cutscenes, the level end and the revive
/// wait, and for the types Default, SmoothRotation and ThirdPerson, the target is refreshed from
/// "LocalStaticTarget" each frame. In a skippable cutscene a tap at least 0.5 s after it began
/// fast-forwards it at time scale 5 until it ends.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraPoses.h"
#include "game/camera/CameraSetup.h"
#include "game/camera/CameraShakeValues.h"
#include "game/camera/PositionRotationPair.h"
#include "game/core/SingletonBehaviour.h"

namespace tromble {

class CameraEventSequence;
class FollowTarget;
class IngameCamera;
class InterpolateRotations;
class LookAtPlayer;
class TargetRotator;

class CameraManager : public SingletonBehaviour<CameraManager> {
public:
    /// A cutscene begins / ends; true when it shows the letterbox bars.
    inline static engine::Event<CameraManager, bool> OnCutsceneStarted;
    inline static engine::Event<CameraManager, bool> OnCutsceneEnded;

    /// Follow speed of "CameraFollower" (fraction of the way per second).
    static constexpr float kFollowerSpeed = 3.25f;
    /// Follow speed of "CameraFollower" under a third-person setup.
    static constexpr float kThirdPersonFollowerSpeed = 2.6f;
    /// LookAtPlayer speed on "CameraMoveParent" (fraction per frame).
    static constexpr float kLookAtPlayerSpeed = 0.2f;
    /// Rotation blend rate of the smoothed camera move, per second.
    static constexpr float kRotationBlendRate = 3.0f;
    /// Time scale of a fast-forwarded cutscene.
    static constexpr float kSkipTimeScale = 5.0f;
    /// A tap skips a cutscene only this long after it began, seconds.
    static constexpr float kSkipDelay = 0.5f;
    /// Shortest time between two accepted shakes (and from level start), seconds.
    static constexpr float kShakeInterval = 2.0f;

    CameraManager() { m_dontDestroyOnLoad = false; }

    /// Camera speed outside camera events.
    float m_defaultSpeed = 30.0f;

    void Start() override;
    void Update() override;

    /// The game camera and its IngameCamera, found in the scene at start.
    engine::Camera* Camera() const { return m_camera.Get(); }
    tromble::IngameCamera* IngameCamera() const { return m_ingameCamera.Get(); }
    /// Rig parts (see above).
    engine::Transform* CameraFollower() const { return m_cameraFollower.Get(); }
    engine::Transform* LocalStaticTarget() const { return m_localStaticTarget.Get(); }
    engine::Transform* CameraMoveParent() const { return m_cameraMoveParent.Get(); }
    InterpolateRotations* RotationInterpolator() const { return m_rotationInterpolator.Get(); }
    tromble::TargetRotator* TargetRotator() const { return m_targetRotator.Get(); }
    tromble::LookAtPlayer* LookAtPlayer() const { return m_lookAtPlayer.Get(); }

    /// Current camera speed: the smoothing time is the unscaled frame time × Speed.
    float Speed() const { return m_speed; }
    /// Where the camera goes.
    const PositionRotationPair& TargetData() const { return m_targetData; }
    /// The level's introduction sequence has not completed.
    bool LevelIntroduction() const { return m_levelIntroduction; }
    /// Current following mode; changes only when a cutscene ends.
    CameraSetup::CameraType CurrentCameraType() const { return m_currentCameraType; }
    /// The camera's authored pose, recorded at start: the rig's yaw, and the camera's distance
    /// to the player, height and pitch.
    const engine::Quat& AuthoredRigRotation() const { return m_authoredRigRotation; }
    const FollowPose& AuthoredFollowPose() const { return m_authoredFollowPose; }
    /// The running cutscene was fast-forwarded.
    bool CutsceneSkipped() const { return m_cutsceneSkipped; }

    /// Takes control for a cutscene: the look-at, interpolator and target rotator stop,
    /// `OnCutsceneStarted` tells the letterbox choice, and the game manager enters InCutscene.
    void StartCutscene(bool skippable, bool letterbox);
    /// Ends a cutscene: the camera speed returns to default, `setup` (may be null) applies
    /// itself and so chooses how the camera follows from now on, the level's time scale returns
    /// and the game manager ends its cutscene state.
    void EndCutscene(CameraSetup* setup);
    /// Fast-forwards the running cutscene at time scale 5 (once).
    void SkipCutscene();
    /// Shakes the camera, unless the last accepted shake (or the level start) is under 2 s ago.
    void Shake(const CameraShakeValues& values);
    /// Follow speed of "CameraFollower".
    void SetCameraFollowerSpeed(float speed);
    /// Turns the game camera (its IngameCamera component) on or off.
    void SetCameraEnabled(bool enabled);
    /// Starts a move to `data`, as a camera event does.
    void SetTargetData(const PositionRotationPair& data);
    void SetCameraSpeed(float speed) { m_speed = speed; }

    // ----- what camera setups apply themselves with (CameraSetup::Apply) -----
    /// Back to the authored follow pose behind the player.
    void FollowAuthoredPose();
    /// The camera rejoins the rig and follows from `follow` behind it; the rig turns to
    /// `rigRotation`.
    void FollowBehind(const engine::Quat& rigRotation, const FollowPose& follow);
    /// The player and the rig go to `place`; the camera follows from `view`.
    void MoveToNewLocation(const PositionRotationPair& place, const PositionRotationPair& view);
    /// The camera leaves the rig and turns to watch the player from where it is sent.
    void WatchPlayer();
    /// From now on the camera follows the rig's pose as by default.
    void FollowAsDefault();

    static void Reflect(engine::TypeBuilder<CameraManager>& type);

private:
    bool FindGameCamera();
    void BuildRig(engine::Transform& player);
    void StartIntroduction();
    void RefreshFollowTarget();
    void MoveCamera();
    void PlacePose(const PositionRotationPair& pose);
    void AttachMoveParent();
    void DetachMoveParent();

    engine::Ref<engine::Camera> m_camera;
    engine::Ref<tromble::IngameCamera> m_ingameCamera;
    engine::Ref<engine::Transform> m_cameraFollower;
    engine::Ref<engine::Transform> m_localStaticTarget;
    engine::Ref<engine::Transform> m_cameraMoveParent;
    engine::Ref<InterpolateRotations> m_rotationInterpolator;
    engine::Ref<tromble::TargetRotator> m_targetRotator;
    engine::Ref<tromble::LookAtPlayer> m_lookAtPlayer;
    engine::Ref<FollowTarget> m_followerFollow;
    engine::Ref<CameraEventSequence> m_introSequence;

    float m_speed = 30.0f;
    /// Where the camera goes, and where its current move began.
    PositionRotationPair m_targetData;
    PositionRotationPair m_previousTargetData;
    engine::Vec3 m_moveVelocity{0.0f};
    /// Progress of the current eased move (0 to 1 and beyond).
    float m_introTimer = 0.0f;
    bool m_levelIntroduction = false;
    CameraSetup::CameraType m_currentCameraType = CameraSetup::CameraType::Default;
    engine::Quat m_authoredRigRotation = engine::IdentityQuat();
    FollowPose m_authoredFollowPose;
    /// The current cutscene's options and state.
    bool m_cutsceneLetterbox = false;
    bool m_cutsceneSkippable = false;
    bool m_cutsceneSkipped = false;
    /// Seconds since the current cutscene began.
    float m_cutsceneSkipTimer = 0.0f;
    /// Seconds since the last accepted shake.
    float m_shakeTimer = 0.0f;
};

}  // namespace tromble
