#pragma once
/// A line across the track that counts laps: the start/finish line (`Goal`) or a line about
/// half-way round (`Midpoint`).
///
/// Rules (when a collider enters the line's trigger volume):
/// - only colliders tagged "Player" (the player's car) or "AICar" (a computer-driven car) count,
///   and only when a car is found on the collider's object or its children, else its parents;
/// - midpoint line: the car's midpoint flag is set;
/// - goal line: a car whose midpoint flag is set gains a lap and the flag is cleared; for the
///   player's car the game manager counts the lap too (and may end the race). A car that comes
///   to the goal without the midpoint (reversing over it, a short cut) gains nothing.
/// Content: {"type": "RacingGoalTrigger", "m_type": "Midpoint"} beside a trigger collider.
#include "engine/content/TypeRegistry.h"

namespace tromble {

class RacingGoalTrigger : public engine::Component {
public:
    enum class Type { Goal = 0, Midpoint = 1 };
    /// Tag of the computer-driven cars' colliders.
    static constexpr const char* AICarTag = "AICar";

    Type m_type = Type::Goal;

    void OnTriggerEnter(engine::Collider& other) override;
    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<RacingGoalTrigger>& type);
};

}  // namespace tromble

TROMBLE_ENUM(tromble::RacingGoalTrigger::Type, Goal, Midpoint);
