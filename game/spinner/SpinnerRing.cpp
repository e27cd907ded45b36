/*
 * Turns one ring of the wheel by physics and reads the result from its angle. Label takes the
 * body, starts the idle turning and fills the slots; Spin adds a random impulse, IsSpinning tells
 * whether the body still turns fast enough to count, GetPrizeIndex maps the angle to a slot and
 * Stabilize eases the ring to that slot's centre. Slots are 45 degrees apart, with slot 1 centred
 * on 0. Without a body the torque calls are skipped.
 */
#include "game/spinner/SpinnerRing.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/StringFormats.h"
#include "game/spinner/SpinnerSlot.h"

namespace tromble {
namespace {
constexpr float kSlotAngle = 45.0f;
constexpr float kHalfSlot = 22.5f;
/// The body's top angular speed, rad/s: high enough that no spin impulse is cut short.
constexpr float kTopAngularSpeed = 10000.0f;

float Wrap360(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}
}  // namespace

void SpinnerRing::Reflect(engine::TypeBuilder<SpinnerRing>& type) {
    type.Field("m_type", &SpinnerRing::m_type)
        .Field("m_afterState", &SpinnerRing::m_afterState)
        .Field("m_forceMinMax", &SpinnerRing::m_forceMinMax)
        .Field("m_idleForce", &SpinnerRing::m_idleForce)
        .Field("m_slots", &SpinnerRing::m_slots)
        .Field("m_dimFull", &SpinnerRing::m_dimFull)
        .Field("m_dimHole", &SpinnerRing::m_dimHole);
}
TROMBLE_COMPONENT(SpinnerRing);

void SpinnerRing::TakeBody() {
    m_rb = GetComponent<engine::Rigidbody>();
    if (!m_rb) {
        engine::Log::Error("SpinnerRing '" + name() + "' has no Rigidbody: it cannot turn");
        return;
    }
    m_rb->SetMaxAngularVelocity(kTopAngularSpeed);
}

void SpinnerRing::Label(const std::array<std::string, 8>& labels) {
    // Must come before Idle, which already acts on m_rb.
    TakeBody();
    Idle();
    if (m_slots.size() != labels.size())
        engine::Log::Warning("SpinnerRing '" + name() + "' has " + std::to_string(m_slots.size()) + " slots, not 8");
    for (std::size_t i = 0; i < m_slots.size() && i < labels.size(); ++i)
        if (m_slots[i]) m_slots[i]->Initialize(labels[i]);
}

void SpinnerRing::Initialize(const std::array<Spinner::Prize, 8>& prizes) {
    std::array<std::string, 8> labels;
    for (std::size_t i = 0; i < prizes.size(); ++i) labels[i] = StringFormats::AbbreviateNumber(prizes[i].CoinPrize);
    Label(labels);
}

void SpinnerRing::Initialize(const std::array<int, 8>& multipliers) {
    std::array<std::string, 8> labels;
    for (std::size_t i = 0; i < multipliers.size(); ++i) labels[i] = std::to_string(multipliers[i]) + "X";
    Label(labels);
}

// Stop comes first, so repeated calls leave one idle routine running rather than adding their
// torques together.
void SpinnerRing::Idle() {
    Stop();
    m_idleRoutine = StartCoroutine(IdleRoutine());
}

engine::Routine SpinnerRing::IdleRoutine() {
    for (;;) {
        if (m_rb)
            m_rb->AddTorque(engine::Vectors::Forward * (m_idleForce * engine::Time::FixedDeltaTime()),
                            engine::ForceMode::Acceleration);
        co_await engine::NextFrame();
    }
}

void SpinnerRing::Stop() {
    StopCoroutine(m_idleRoutine);
    m_idleRoutine = {};
    if (m_rb) m_rb->SetAngularVelocity(engine::Vec3(0.0f));
}

void SpinnerRing::Spin() {
    if (!m_rb) return;
    const float size = engine::Random::Range(m_forceMinMax.x, m_forceMinMax.y);
    m_rb->WakeUp();
    m_rb->AddTorque(engine::Vectors::Forward * size, engine::ForceMode::Impulse);
}

bool SpinnerRing::IsSpinning() const { return m_rb && glm::length(m_rb->angularVelocity()) > kStoppedSpeed; }

float SpinnerRing::Angle() const { return Wrap360(transform().localEulerAngles().z); }

void SpinnerRing::SetAngle(float degrees) {
    engine::Vec3 angles = transform().localEulerAngles();
    angles.z = degrees;
    transform().SetLocalRotation(engine::Euler(angles));
}

// Slots are numbered from 1 and reach half a slot to each side of their centre: z 45 gives 67.5 /
// 45 = 1.5, rounded up to 2, and 350 wraps to 12.5 and gives 1. A z of 337.5 wraps to exactly 0,
// which the last line lifts to 1.
int SpinnerRing::PrizeIndexAt(float z) {
    const int index = static_cast<int>(std::ceil(Wrap360(z + kHalfSlot) / kSlotAngle));
    return index < 1 ? 1 : index;
}

float SpinnerRing::SlotCentre(int slot) { return Wrap360(slot * kSlotAngle - kSlotAngle); }

int SpinnerRing::GetPrizeIndex() const { return PrizeIndexAt(Angle()); }

// Counts slots from 0, unlike PrizeIndexAt: at 340 degrees, 362.5 / 45 floors to 8 and % 8 brings
// it back to 0. Each change of slot is reported once, as the call stores the new index.
bool SpinnerRing::ValidForTickAudio() {
    const int index = static_cast<int>(std::floor((Angle() + kHalfSlot) / kSlotAngle)) % 8;
    if (index == m_lastIndex) return false;
    m_lastIndex = index;
    return true;
}

void SpinnerRing::Stabilize() { StartCoroutine(StabilizeRoutine(SlotCentre(GetPrizeIndex()))); }

// Each step blends from the present rotation, not from the starting one, so the share of the
// remaining gap that a step closes grows from nothing to nearly all of it over about a second.
engine::Routine SpinnerRing::StabilizeRoutine(float targetZ) {
    float progress = 0.0f;
    while (progress <= 1.0f) {
        const engine::Quat present = transform().localRotation();
        engine::Vec3 target = transform().localEulerAngles();
        target.z = targetZ;
        transform().SetLocalRotation(engine::Lerp(present, engine::Euler(target), progress));
        progress += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
}

void SpinnerRing::SetDim(Spinner::Dim dim) {
    using Dim = Spinner::Dim;
    // The ring's type decides which values concern it: Bottom_Full on a top ring leaves both flags
    // false, so its two dim objects are hidden.
    const bool top = m_type == Type::Top;
    const bool full = dim == Dim::All_Full || (top ? dim == Dim::Top_Full : dim == Dim::Bottom_Full);
    const bool hole = dim == Dim::All_Holes || (top ? dim == Dim::Top_Hole : dim == Dim::Bottom_Hole);
    if (m_dimFull) m_dimFull->SetActive(full);
    if (m_dimHole) m_dimHole->SetActive(hole);
}

}  // namespace tromble
