/*
 * Validates surface values and works out what two touching surfaces share. Clamping repairs a
 * material in place and returns messages for the caller to report. Friction and bounciness both go
 * through one combining function, which first settles the mode and then applies it to the two
 * values.
 */
#include "engine/physics/PhysicMaterial.h"

#include "engine/content/FieldCodec.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

namespace {

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Brings `value` into [low, high]; a non-finite value takes `fallback`. Notes what changed.
void ClampValue(float& value, float low, float high, float fallback, const char* name,
                std::vector<std::string>& problems) {
    // Infinity takes the fallback too, rather than the upper limit.
    const float fixed = std::isfinite(value) ? std::clamp(value, low, high) : fallback;
    // NaN compares unequal to everything, so a replaced NaN is also reported. A bounciness of 1.5
    // becomes 1 with "bounciness 1.5 is not 0 to 1; using 1".
    if (fixed != value) {
        const std::string range = high < std::numeric_limits<float>::max() ? Number(low) + " to " + Number(high)
                                                                           : "at least " + Number(low);
        problems.push_back(std::string(name) + " " + Number(value) + " is not " + range + "; using " + Number(fixed));
        value = fixed;
    }
}

}  // namespace

std::vector<std::string> PhysicMaterial::Clamp() {
    // Fallbacks come from a fresh material, so they follow the member initialisers: a NaN friction
    // becomes 0.6, while -1 is clamped to 0.
    const PhysicMaterial defaults;
    const float unbounded = std::numeric_limits<float>::max();
    std::vector<std::string> problems;
    ClampValue(dynamicFriction, 0.0f, unbounded, defaults.dynamicFriction, "dynamicFriction", problems);
    ClampValue(staticFriction, 0.0f, unbounded, defaults.staticFriction, "staticFriction", problems);
    ClampValue(bounciness, 0.0f, 1.0f, defaults.bounciness, "bounciness", problems);
    return problems;
}

// No range is checked here, so whoever reads these fields has to call Clamp afterwards.
void PhysicMaterial::Reflect(FieldList<PhysicMaterial>& fields) {
    fields.Field("dynamicFriction", &PhysicMaterial::dynamicFriction)
        .Field("staticFriction", &PhysicMaterial::staticFriction)
        .Field("bounciness", &PhysicMaterial::bounciness)
        .Field("frictionCombine", &PhysicMaterial::frictionCombine)
        .Field("bounceCombine", &PhysicMaterial::bounceCombine);
}

// Compares the enumerators' numeric values, so their order in the enum is the priority: Minimum
// (1) with Multiply (2) gives Multiply. Reordering them changes every mixed contact.
PhysicMaterialCombine CombineMode(PhysicMaterialCombine a, PhysicMaterialCombine b) { return std::max(a, b); }

// Swapping the two sides gives the same result. Values 0.2 (Average) and 0.6 (Maximum) give 0.6;
// with Average on both sides they give 0.4.
float CombineMaterialValues(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
    switch (CombineMode(modeA, modeB)) {
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
        case PhysicMaterialCombine::Average:
            break;
    }
    return (a + b) * 0.5f;
}

float CombinedFriction(const PhysicMaterial& a, const PhysicMaterial& b, float slideSpeed) {
    // One test picks the same kind of friction for both sides, so static is never mixed with
    // dynamic. Exactly 0.1 already counts as sliding. The speed is expected as a magnitude, since
    // a negative one would select static friction.
    const bool sliding = slideSpeed >= kStaticFrictionSpeed;
    return CombineMaterialValues(sliding ? a.dynamicFriction : a.staticFriction, a.frictionCombine,
                                 sliding ? b.dynamicFriction : b.staticFriction, b.frictionCombine);
}

float CombinedBounciness(const PhysicMaterial& a, const PhysicMaterial& b) {
    return CombineMaterialValues(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine);
}

}  // namespace engine
