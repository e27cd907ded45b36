#pragma once
/// One ring of the reward wheel, turned by the rigid body on its object about the world forward
/// axis (the body's other turns and its position are frozen by the content).
///
/// Geometry: the ring's rotation angle z (0° to 360°) about the forward axis selects the slot
/// under the pointer. Slot k (1 to 8) is centred at z = (k - 1) × 45° and spans 45°, so slot 1,
/// with the big prize, is under the pointer at z = 0.
/// Content: {"type": "SpinnerRing", "m_type": "Top", "m_afterState": "AfterSpin",
///           "m_forceMinMax": [1.5, 3], "m_idleForce": 0.5, "m_slots": ["@s1", ...],
///           "m_dimFull": "@dimFull", "m_dimHole": "@dimHole"}.
#include <array>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "game/spinner/Spinner.h"

namespace tromble {

class SpinnerSlot;

class SpinnerRing : public engine::Component {
public:
    enum class Type { Top = 0, Bottom = 1 };

    /// Angular speed (rad/s) below which the ring counts as stopped.
    static constexpr float kStoppedSpeed = 0.03f;

    Type m_type = Type::Top;
    /// State entered when a spin of this ring ends.
    Spinner::State m_afterState = Spinner::State::AfterSpin;
    /// Range of the spin's torque impulse.
    engine::Vec2 m_forceMinMax{1.0f, 2.0f};
    /// Strength of the slow idle turning.
    float m_idleForce = 0.0f;
    std::vector<engine::Ref<SpinnerSlot>> m_slots;
    engine::Ref<engine::GameObject> m_dimFull;
    engine::Ref<engine::GameObject> m_dimHole;

    bool WantsUpdates() const override { return false; }

    /// Takes the body, lets it turn fast, starts idling and labels the slots with the prizes
    /// (abbreviated numbers) or the multipliers ("10X").
    void Initialize(const std::array<Spinner::Prize, 8>& prizes);
    void Initialize(const std::array<int, 8>& multipliers);
    /// Stops, then turns slowly until the next Stop.
    void Idle();
    /// Ends the idle turning and zeroes the angular velocity.
    void Stop();
    /// A torque impulse of random size within m_forceMinMax about the forward axis.
    void Spin();
    bool IsSpinning() const;
    /// The slot (1 to 8) under the pointer.
    int GetPrizeIndex() const;
    /// True, once, each time the slot under the pointer differs from the last one seen here.
    bool ValidForTickAudio();
    /// Turns the ring onto the centre of its current slot over 1 s, easing out.
    void Stabilize();
    void SetDim(Spinner::Dim dim);
    /// The ring's rotation angle about the forward axis, 0° to 360°.
    float Angle() const;
    /// Sets the ring's angle about the forward axis, keeping its other angles.
    void SetAngle(float degrees);

    /// The slot (1 to 8) that angle `z` puts under the pointer; the one boundary where the
    /// formula gives 0 (z just below 337.5° rounding to 360°) counts as slot 1.
    static int PrizeIndexAt(float z);
    /// The centre angle of slot `slot`.
    static float SlotCentre(int slot);

    static void Reflect(engine::TypeBuilder<SpinnerRing>& type);

private:
    engine::Routine IdleRoutine();
    engine::Routine StabilizeRoutine(float targetZ);
    void Label(const std::array<std::string, 8>& labels);
    void TakeBody();

    engine::Ref<engine::Rigidbody> m_rb;
    engine::RoutineHandle m_idleRoutine;
    int m_lastIndex = -1;
};

}  // namespace tromble

TROMBLE_ENUM(tromble::SpinnerRing::Type, Top, Bottom);
