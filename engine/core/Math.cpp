/*
 * Implements rotation building, interpolation, angle wrapping and damped smoothing on glm types,
 * with degrees outside and radians inside. Nothing is kept between calls; the damping functions
 * write their state back into the caller's velocity. The shortest-way angle functions rest on
 * DeltaAngle, which rests on Repeat, and the rotation builders return the identity for an axis or
 * direction of nearly zero length.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat Euler(const Vec3& degrees) {
    const Vec3 r = degrees * kDeg2Rad;
    const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

namespace {
float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 on the next line.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped -= 360.0f;  // fmod of a tiny negative value rounds up to 360
    return wrapped;
}
}  // namespace

Vec3 EulerAngles(const Quat& rotation) {
    // R = Ry * Rx * Rz; with R[row][col]: R[1][2] = -sin x, R[1][0] = cos x sin z,
    // R[1][1] = cos x cos z, R[0][2] = sin y cos x, R[2][2] = cos y cos x.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // glm indexes matrices by column first, so the indices are swapped to read as row and column.
    auto R = [&m](int row, int col) { return m[col][row]; };
    // Rounding can push the value slightly past 1, where asin would return NaN.
    const float sinX = std::clamp(-R(1, 2), -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Both atan2 calls divide out the common factor cos x. Near x = 90 or -90 degrees that factor
    // vanishes and only rounding noise would be left to measure.
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(R(0, 2), R(2, 2));
        z = std::atan2(R(1, 0), R(1, 1));
    } else {
        // Gimbal lock: Y and Z turn about the same axis; put it all into Y.
        y = std::atan2(-R(2, 0), R(0, 0));
    }
    return Vec3(Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg));
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const float length = glm::length(axis);
    if (length < 1e-12f) return IdentityQuat();
    return glm::angleAxis(degrees * kDeg2Rad, axis / length);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const float length = glm::length(forward);
    if (length < 1e-12f) return IdentityQuat();
    const Vec3 z = forward / length;
    Vec3 x = glm::cross(up, z);
    if (glm::length(x) < 1e-6f) {
        // forward is parallel to up: pick any perpendicular right axis.
        x = glm::cross(std::abs(z.y) < 0.9f ? Vectors::Up : Vectors::Forward, z);
    }
    x = glm::normalize(x);
    // z and x are perpendicular unit vectors, so y is one too. It replaces the caller's `up`,
    // which need not be perpendicular to `forward`.
    const Vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    if (glm::length(from) < 1e-12f || glm::length(to) < 1e-12f) return IdentityQuat();
    return glm::rotation(glm::normalize(from), glm::normalize(to));
}

float AngleBetween(const Quat& a, const Quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The upper
    // limit keeps rounding from handing acos more than 1.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(d) * kRad2Deg;
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15f) return 0.0f;
    return std::acos(std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f)) * kRad2Deg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    const float angle = AngleBetween(from, to);
    // From +Z to +X about +Y the cross product points along +Y, giving +90; swapping the two gives
    // -90. A zero dot product counts as positive, so opposite vectors give +180.
    const float sign = glm::dot(axis, glm::cross(from, to)) < 0.0f ? -1.0f : 1.0f;
    return angle * sign;
}

Quat Lerp(const Quat& a, const Quat& b, float t) {
    t = Clamp01(t);
    // Flipping the sign of b keeps the rotation but makes the blend take the shorter way round.
    const Quat target = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - t) + target * t);
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // Also keeps the division below away from zero. With 90 degrees to go and a limit of 30, t is
    // one third.
    if (angle < 1e-4f) return to;
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }
Vec4 Lerp(const Vec4& a, const Vec4& b, float t) { return a + (b - a) * Clamp01(t); }

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    // Lands exactly on the target once within reach: from 3 towards 10 in steps of 4 gives 7, then
    // 10.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    const Vec3 delta = target - current;
    const float distance = glm::length(delta);
    if (distance <= maxDistance || distance < 1e-12f) return target;
    return current + delta / distance * maxDistance;
}

float Repeat(float t, float length) {
    if (length <= 0.0f) return 0.0f;
    // floor rather than truncation makes negative input wrap upwards: t = -1 with length 5 gives
    // 4. The clamp absorbs rounding at the ends.
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    // The double-length cycle is one trip up and one back: with length 3, t = 4 gives 3 - |4 - 3|
    // = 2.
    t = Repeat(t, length * 2.0f);
    return length - std::abs(t - length);
}

float DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which the next
    // line turns into -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

bool Approximately(float a, float b) {
    // The tolerance is relative above magnitude 1 and a fixed 1e-6 below it, so values near zero
    // can still compare as equal.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Critically damped spring, integrated with a Padé approximation of exp(-omega * dt).
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the gap limits the speed: with maxSpeed 10 and smoothTime 0.5, at most 5 units of
    // distance pull on the value.
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float clampedTarget = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = clampedTarget + (change + temp) * decay;
    // Never overshoot the original target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float changeLength = glm::length(change);
    // The whole vector is scaled, not each axis, so the direction of travel is unchanged.
    if (changeLength > maxChange) change = change / changeLength * maxChange;
    const Vec3 clampedTarget = current - change;
    const Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vec3 output = clampedTarget + (change + temp) * decay;
    // A positive dot product means the output has passed the target as seen from `current`, so it
    // is held there and stopped.
    if (glm::dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = Vec3(0.0f);
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Moves the target to its equivalent nearest `current`: from 350 to 10 it becomes 370. The
    // result is not wrapped back, so it can leave the 0 to 360 range.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec3 RotateAround(const Vec3& point, const Vec3& pivot, const Quat& rotation) {
    return pivot + rotation * (point - pivot);
}

}  // namespace engine
