#pragma once
/// Vector and rotation helpers in the engine's conventions: Y up, left-handed (+Z forward,
/// +X right), angles in degrees. Quaternion arithmetic is glm's; a positive angle about +Y turns
/// +Z towards +X (clockwise seen from above). Euler angles apply Z, then X, then Y.
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kDeg2Rad = 0.017453292519943295f;
inline constexpr float kRad2Deg = 57.29577951308232f;

namespace Vectors {
inline constexpr Vec3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vec3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 Back{0.0f, 0.0f, -1.0f};
}  // namespace Vectors

/// The identity rotation.
inline Quat IdentityQuat() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

/// a + b, held at the int range instead of overflowing (saved counters and balances).
inline int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

/// Rotation from Euler angles in degrees: Z first, then X, then Y (q = qY * qX * qZ).
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
/// Euler angles in degrees of a rotation, each in [0, 360), inverse of Euler().
Vec3 EulerAngles(const Quat& rotation);
/// Rotation of `degrees` about `axis` (normalised here).
Quat AngleAxis(float degrees, const Vec3& axis);
/// Rotation whose +Z looks along `forward` and whose +Y is as close to `up` as possible.
/// A zero `forward` gives the identity.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vectors::Up);
/// Shortest rotation taking direction `from` to direction `to`.
Quat FromToRotation(const Vec3& from, const Vec3& to);
/// Angle in degrees between two rotations.
float AngleBetween(const Quat& a, const Quat& b);
/// Angle in degrees between two vectors (0 to 180).
float AngleBetween(const Vec3& a, const Vec3& b);
/// Angle from `from` to `to` about `axis`, signed, in degrees (-180 to 180).
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
/// Normalised linear interpolation of rotations (t clamped to [0, 1]).
Quat Lerp(const Quat& a, const Quat& b, float t);
/// Spherical interpolation of rotations (t clamped to [0, 1]).
Quat Slerp(const Quat& a, const Quat& b, float t);
/// Rotates `from` towards `to` by at most `maxDegrees`.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

float Clamp01(float value);
float Lerp(float a, float b, float t);  ///< t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);  ///< t clamped to [0, 1]
Vec4 Lerp(const Vec4& a, const Vec4& b, float t);  ///< t clamped to [0, 1]
float InverseLerp(float a, float b, float value);  ///< 0 when a == b
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
/// Wraps `t` into [0, length).
float Repeat(float t, float length);
/// Ping-pongs `t` between 0 and `length`.
float PingPong(float t, float length);
/// Shortest difference between two angles in degrees (-180 to 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
bool Approximately(float a, float b);
/// Hermite smooth step between `from` and `to` for t in [0, 1] (clamped).
float SmoothStep(float from, float to, float t);

/// Critically damped smoothing towards `target` that reaches it in about `smoothTime` seconds.
/// `velocity` is state kept by the caller between calls. `deltaTime` must be positive.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = 1e30f);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = 1e30f);

/// Rotates `point` about `pivot` by `rotation`.
Vec3 RotateAround(const Vec3& point, const Vec3& pivot, const Quat& rotation);

}  // namespace engine
