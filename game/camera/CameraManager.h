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
#include "game/camera/CameraSetup.h"
#include "game/camera/CameraShakeValues.h"
#include "game/camera/PositionRotationPair.h"
#include "game/core/SingletonBehaviour.h"

namespace tromble {

class CameraEventSequence;
class CameraSetup_NewDefault;
class CameraSetup_NewLocation;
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

    /// The game camera and its IngameCamera, found in the scene at start.
    engine::Ref<engine::Camera> Camera;
    engine::Ref<tromble::IngameCamera> IngameCamera;
    /// Rig parts (see above).
    engine::Ref<engine::Transform> CameraFollower;
    engine::Ref<engine::Transform> LocalStaticTarget;
    engine::Ref<engine::Transform> CameraMoveParent;
    engine::Ref<InterpolateRotations> RotationInterpolator;
    engine::Ref<tromble::TargetRotator> TargetRotator;
    engine::Ref<tromble::LookAtPlayer> LookAtPlayer;

    /// Camera speed outside camera events.
    float m_defaultSpeed = 30.0f;
    /// Current camera speed: the smoothing time is the unscaled frame time × Speed.
    float Speed = 30.0f;
    /// Where the camera goes, and where its current move began.
    PositionRotationPair m_targetData;
    PositionRotationPair m_previousTargetData;
    /// The follow pose, refreshed from "LocalStaticTarget".
    PositionRotationPair m_localStaticTargetData;
    /// The pose applied this frame.
    PositionRotationPair m_targetSmoothData;
    engine::Vec3 m_moveVelocity{0.0f};
    /// Progress of the current eased move (0 to 1 and beyond).
    float m_introTimer = 0.0f;
    /// The level's introduction sequence has not completed.
    bool LevelIntroduction = false;
    /// Current following mode; changes only when a cutscene ends.
    CameraSetup::CameraType CurrentCameraType = CameraSetup::CameraType::Default;
    /// The camera's authored pose, recorded at start: the rig's yaw, the camera's height and
    /// pitch, and its horizontal distance to the player.
    engine::Quat m_defaultRot = engine::IdentityQuat();
    float m_defaultPosY = 0.0f;
    float m_defaultRotX = 0.0f;
    float m_defaultDistance = 0.0f;
    /// The current cutscene's options and state.
    bool m_cutsceneLetterbox = false;
    bool m_cutsceneSkippable = false;
    bool m_cutsceneSkipped = false;
    /// Seconds since the current cutscene began.
    float m_cutsceneSkipTimer = 0.0f;
    /// Seconds since the last accepted shake.
    float m_shakeTimer = 0.0f;

    void Start() override;
    void Update() override;

    /// Takes control for a cutscene: the look-at, interpolator and target rotator stop, the
    /// in-game UI shows the letterbox when asked, and the game manager enters InCutscene.
    void StartCutscene(bool skippable, bool letterbox);
    /// Ends a cutscene: the camera speed returns to default, `setup` (may be null) chooses how
    /// the camera follows from now on, the level's time scale returns and the game manager ends
    /// its cutscene state.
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
    void SetCameraSpeed(float speed) { Speed = speed; }

    static void Reflect(engine::TypeBuilder<CameraManager>& type);

private:
    bool FindGameCamera();
    void BuildRig(engine::Transform& player);
    void StartIntroduction();
    void ApplySetup(CameraSetup& setup);
    void InitializeNewDefault(const CameraSetup_NewDefault& setup);
    void ApplyDefault();
    void ApplyNewLocation(const CameraSetup_NewLocation& setup);
    void RefreshFollowTarget();
    void MoveCamera();
    void PlacePose(const PositionRotationPair& pose);
    void AttachMoveParent();
    void DetachMoveParent();

    engine::Ref<FollowTarget> m_followerFollow;
    engine::Ref<CameraEventSequence> m_introSequence;
};

}  // namespace tromble
