#pragma once
/// One viewpoint of a cutscene: a disabled camera placed in the level marks the pose, and the
/// sequence holds it for `m_duration` seconds. Activating it starts the camera manager's move
/// to that pose at the event's speed.
#include <optional>

#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/camera/PositionRotationPair.h"

namespace tromble {

class CameraEvent : public engine::Component {
public:
    /// Marks the viewpoint (its world pose); disabled when the event starts.
    engine::Ref<engine::Camera> m_camera;
    /// How long the sequence stays at this event before the next, seconds of scaled time.
    float m_duration = 0.0f;
    /// Camera speed while moving here (a smoothing-time factor, see CameraManager).
    float m_speed = 30.0f;

    void Start() override;
    bool WantsUpdates() const override { return false; }

    /// Starts the camera manager's move to this viewpoint.
    void Activate();
    /// The marker camera's world pose; none (logged) when the event has no camera.
    std::optional<PositionRotationPair> GetCameraWorldData() const;

    static void Reflect(engine::TypeBuilder<CameraEvent>& type);

protected:
    /// The settings every kind of camera event reads from content.
    template <class T>
    static void ReflectTiming(engine::TypeBuilder<T>& type) {
        type.Field("m_duration", &CameraEvent::m_duration).Field("m_speed", &CameraEvent::m_speed);
        type.Operation("Activate", &CameraEvent::Activate);
    }
};

}  // namespace tromble
