#pragma once
/// What a collider's surface is made of: friction and bounciness, and how two surfaces that
/// meet combine theirs.
///
/// A contact between two colliders uses, for each value, the combine mode of higher priority of
/// the two (Average < Minimum < Multiply < Maximum), applied to both colliders' values:
/// a Maximum on either side wins over everything, an Average only applies when both ask for it.
///
/// Friction: while the surfaces slide past each other faster than kStaticFrictionSpeed, the
/// combined dynamicFriction resists the slide; slower (at rest, or just starting), the combined
/// staticFriction holds. A box stays on a slope of angle a when tan(a) <= static friction, and
/// once moving slides with an acceleration g (sin a - dynamic friction cos a).
/// Bounciness 0 means no bounce, 1 a bounce without loss of speed; the speed along the contact
/// normal after the impact is the combined bounciness times the speed before it. Impacts slower
/// than 0.2 units/s do not bounce, so a bouncing ball comes to rest.
#include "engine/content/EnumTraits.h"

#include <string>
#include <vector>

namespace engine {

template <class T>
class FieldList;

/// How the values of two touching colliders are combined.
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

/// Below this sliding speed (units/s) static friction applies, above it dynamic friction.
inline constexpr float kStaticFrictionSpeed = 0.1f;

struct PhysicMaterial {
    /// Friction while sliding, >= 0 (0: ice; 1 and more: rubber on concrete).
    float dynamicFriction = 0.6f;
    /// Friction that keeps resting surfaces from starting to slide, >= 0.
    float staticFriction = 0.6f;
    /// 0 (no bounce) to 1 (no energy lost).
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    /// Brings every value into its range (frictions >= 0, bounciness 0-1, non-finite values to
    /// their defaults) and returns one English line per value that had to change.
    std::vector<std::string> Clamp();

    /// Content fields, named as the members above.
    static void Reflect(FieldList<PhysicMaterial>& fields);

    friend bool operator==(const PhysicMaterial&, const PhysicMaterial&) = default;
};

/// The mode two colliders' values are combined with: the one of higher priority.
PhysicMaterialCombine CombineMode(PhysicMaterialCombine a, PhysicMaterialCombine b);
/// Combines value `a` (of a collider asking for `modeA`) with `b` (asking for `modeB`).
float CombineMaterialValues(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);

/// The friction of a contact between `a` and `b` sliding at `slideSpeed` units/s (static below
/// kStaticFrictionSpeed, dynamic from there on).
float CombinedFriction(const PhysicMaterial& a, const PhysicMaterial& b, float slideSpeed);
/// The bounciness of a contact between `a` and `b`.
float CombinedBounciness(const PhysicMaterial& a, const PhysicMaterial& b);

}  // namespace engine

TROMBLE_ENUM(engine::PhysicMaterialCombine, Average, Minimum, Multiply, Maximum);
