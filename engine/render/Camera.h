#pragma once
/// A camera component: what its object sees, drawn into part of the screen. Several cameras
/// may be enabled at once (game, UI, menu background); they draw in ascending `depth`. A
/// disabled camera draws nothing and serves as a pose marker.
///
/// Screen positions taken and given by this component are Input's: pixels with the origin at
/// the bottom left, +Y up (Input::MousePosition can be passed straight in). They are converted
/// once here to the renderer's top-left pixels. `rect` uses the same bottom-left origin.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/render/CameraView.h"

namespace engine {

/// What a camera clears before drawing. There is no sky: Skybox clears to the background
/// colour like SolidColor. `Color` is an older content name of SolidColor.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Color = SolidColor, Depth = 3, Nothing = 4 };

class RenderSystem;

class Camera : public Component {
public:
    /// Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    bool orthographic = false;
    /// Half the view's height in world units (orthographic).
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// Drawing order: lower depths draw first.
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    /// The part of the screen drawn into, as fractions (x, y from the bottom left).
    RectF rect{0.0f, 0.0f, 1.0f, 1.0f};
    /// Layers this camera draws.
    LayerMask cullingMask = LayerMask::Everything();

    /// Called with this camera just before its picture is built, and just after.
    Event<RenderSystem, Camera&> onPreRender;
    Event<RenderSystem, Camera&> onPostRender;

    /// The first enabled camera tagged "MainCamera", else the first enabled camera (in the
    /// order they were enabled), else null.
    static Camera* main();
    /// Every enabled camera on an active object, in the order they were enabled.
    static std::vector<Camera*> AllCameras();

    /// This camera as the renderer takes it (pose from the transform, order 0).
    CameraView View() const;
    /// Width over height of the camera's part of the screen.
    float aspect() const;
    /// Where a world point appears: x, y in Input pixels, z its distance in front of the
    /// camera along the view axis (negative behind it).
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    /// Whether any part of the world sphere at `center` with `radius` is inside what this camera
    /// sees (its view volume; objects in front of it are not considered).
    bool SeesSphere(const Vec3& center, float radius) const;
    /// The world point at Input pixel (x, y), `screen.z` world units in front of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    /// The world ray through Input pixel (x, y) (z is ignored), from the near plane.
    Ray ScreenPointToRay(const Vec3& screen) const;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(TypeBuilder<Camera>& type);
};

}  // namespace engine

TROMBLE_ENUM(engine::CameraClearFlags, Skybox, SolidColor, Color, Depth, Nothing);
