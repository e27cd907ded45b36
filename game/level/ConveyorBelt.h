#pragma once
/// A running belt that carries the walking figure, like a treadmill's: while it runs and the
/// figure's pivot foot stands on it, the figure (pivot foot and all) moves each frame by
/// `m_speed` × frame time along the belt's direction of travel.
///
/// - The belt's collider is on the same object and tagged "MovingGround": the figure rides it
///   as moving ground (no revive point on it) and is parented to it at each step onto it. The
///   object must have no scale of its own, or the parented figure would be scaled with it.
/// - It carries only during a run (`Ingame`), and only while the pivot foot still touches the
///   belt: a figure carried off an end stops there.
/// Content: {"type": "ConveyorBelt", "m_direction": [-1, 0, 0], "m_speed": 0.6};
///          `Run` and `Stop` for level events.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Math.h"

namespace tromble {

class ConveyorBelt : public engine::Component {
public:
    /// Direction of travel of the belt's top, in the object's own axes (normalized on use).
    engine::Vec3 m_direction{1.0f, 0.0f, 0.0f};
    /// World units per second (scaled time).
    float m_speed = 1.0f;
    bool m_running = false;

    void Update() override;

    void Run() { m_running = true; }
    void Stop() { m_running = false; }
    /// The world step of the belt's top over `seconds`.
    engine::Vec3 Travel(float seconds) const;

    static void Reflect(engine::TypeBuilder<ConveyorBelt>& type);

private:
    /// The figure's pivot foot stands on this belt.
    bool CarriesThePlayer() const;
};

}  // namespace tromble
