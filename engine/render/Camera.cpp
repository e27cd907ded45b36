/*
 * Turns a camera component's fields and transform into the CameraView that the renderer works
 * with, and answers screen and world queries through it. Queries build a fresh view when called,
 * so a changed field or pose counts from the next call. Pixels are flipped in y on the way into
 * and out of the shared conversion functions. The static lookups read the render system's camera
 * list, which OnEnable and OnDisable keep up to date.
 */
#include "engine/render/Camera.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderContent.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// Skybox and SolidColor both fall to the default branch and clear colour and depth.
CameraClear ClearOf(CameraClearFlags flags) {
    switch (flags) {
        case CameraClearFlags::Depth:
            return CameraClear::Depth;
        case CameraClearFlags::Nothing:
            return CameraClear::Nothing;
        default:
            return CameraClear::Color;
    }
}

// Input pixels (bottom-left origin) and renderer pixels (top-left origin) differ in y only.
Vec2 FlipY(Vec2 point, IVec2 screen) { return {point.x, float(screen.y) - point.y}; }

}  // namespace

TROMBLE_COMPONENT(Camera);

void Camera::Reflect(TypeBuilder<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("rect", &Camera::rect)
        .Field("cullingMask", &Camera::cullingMask);
}

Camera* Camera::main() {
    RenderSystem* system = RenderSystem::FindCurrent();
    // Checking for an empty list here is what allows front() below.
    if (!system || system->Cameras().empty()) return nullptr;
    for (Camera* camera : system->Cameras())
        if (camera->CompareTag("MainCamera")) return camera;
    return system->Cameras().front();
}

std::vector<Camera*> Camera::AllCameras() {
    RenderSystem* system = RenderSystem::FindCurrent();
    return system ? system->Cameras() : std::vector<Camera*>{};
}

CameraView Camera::View() const {
    CameraView view;
    view.position = transform().position();
    view.rotation = transform().rotation();
    view.projection = orthographic ? ProjectionType::Orthographic : ProjectionType::Perspective;
    view.fieldOfView = fieldOfView;
    view.orthographicSize = orthographicSize;
    view.nearClip = nearClipPlane;
    view.farClip = farClipPlane;
    // The rectangle's origin moves from bottom left to top left: a strip with y 0 and height 0.25
    // along the bottom gets a viewport y of 1 - 0 - 0.25 = 0.75.
    view.viewport = {rect.x, 1.0f - rect.y - rect.height, rect.width, rect.height};
    view.clear = ClearOf(clearFlags);
    view.clearColor = backgroundColor;
    return view;
}

float Camera::aspect() const {
    const RectF pixels = View().ViewportPixels(RenderSystem::ScreenSize());
    // A viewport without height reports 1 instead of dividing by zero.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const IVec2 screen = RenderSystem::ScreenSize();
    const Vec3 point = engine::WorldToScreenPoint(View(), screen, world);
    return {FlipY(Vec2(point), screen), point.z};
}

bool Camera::SeesSphere(const Vec3& center, float radius) const { return View().SeesSphere(center, radius, aspect()); }

Ray Camera::ScreenPointToRay(const Vec3& screen) const {
    const IVec2 size = RenderSystem::ScreenSize();
    // Flipping y is its own inverse, so the helper that converts outgoing pixels also converts
    // incoming ones.
    return engine::ScreenPointToRay(View(), size, FlipY(Vec2(screen), size));
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    // The point on the pixel's ray whose distance along the view axis is screen.z.
    const Ray ray = ScreenPointToRay(screen);
    const Vec3 forward = transform().forward();
    const float along = glm::dot(ray.direction, forward);
    const float start = glm::dot(ray.origin - transform().position(), forward);
    // The ray starts at depth `start`, not at the eye, so just the remaining depth is walked. With
    // start 0.3, screen.z 10 and along 0.5 the point lies (10 - 0.3) / 0.5 = 19.4 units down the
    // ray. The 1e-6 floor avoids a division by zero for a ray at right angles to the view axis.
    return ray.origin + ray.direction * ((screen.z - start) / (std::abs(along) > 1e-6f ? along : 1e-6f));
}

void Camera::OnEnable() { RenderSystem::Current().Add(*this); }

void Camera::OnDisable() {
    if (RenderSystem* system = RenderSystem::FindCurrent()) system->Remove(*this);
}

}  // namespace engine
