#pragma once
/// Motion state of an object that follows a SplinePath at a constant speed: the part of a
/// spline-follower component that does not depend on objects.
///
/// Rules:
/// - Advance() moves the fraction by speed x time / path length, only while auto-follow is on.
/// - Open path: the follower stops at the end; the step that reaches it reports the end once.
///   It reports again only after SetFraction() has moved it back from the end.
/// - Loop: the follower wraps round; each pass over the start point reports the end once.
/// - A negative speed runs backwards: it stops at 0 on open paths (no report) and wraps on
///   loops without reporting.
#include "engine/core/Math.h"

namespace engine {

class SplinePath;

class SplineFollowerState {
public:
    /// Moves along `path` for `dt` seconds of game time. Returns true on the step that reaches
    /// the end (see the rules). Does nothing for a non-positive `dt` or an empty path.
    bool Advance(const SplinePath& path, float dt);

    /// Jumps to `fraction` (clamped to [0, 1]); moving back from the end re-arms the end report.
    void SetFraction(float fraction);
    float Fraction() const { return m_fraction; }

    /// Follow speed in world units per second.
    void SetSpeed(float unitsPerSecond) { m_speed = unitsPerSecond; }
    float Speed() const { return m_speed; }

    void SetAutoFollow(bool follow) { m_autoFollow = follow; }
    bool AutoFollow() const { return m_autoFollow; }

    /// True from the step that reached the end of an open path until SetFraction() moves back.
    bool EndReached() const { return m_endReached; }

    /// World position on `path` at the current fraction.
    Vec3 Position(const SplinePath& path) const;
    /// Rotation facing along the path at the current fraction (+Z forward, Y up).
    Quat Rotation(const SplinePath& path) const;

private:
    float m_fraction = 0.0f;
    float m_speed = 0.0f;
    bool m_autoFollow = true;
    bool m_endReached = false;
};

}  // namespace engine
