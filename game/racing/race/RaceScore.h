#pragma once
/// The final score of a race: time points, rank points and the points of the score objects.
///
/// Rules (T the race time in seconds, R the 0-based rank):
/// - time points := clamp(MaxPoints − trunc(T − PointDeductionStartsAtSeconds) ×
///   PointDeductionPerSecond, 0, MaxPoints), then rounded down to a multiple of 10; with the
///   defaults 10000 below 31 s, 100 less per further whole second, 0 from 130 s on;
/// - rank points: 3000 for first, 2000 for second, 1000 for third, 0 otherwise;
/// - the total is the sum of the three.

namespace tromble {

/// How fast a race must be for its time points; each racing level sets its own.
struct TimePointRule {
    int MaxPoints = 10000;
    int PointDeductionStartsAtSeconds = 30;
    int PointDeductionPerSecond = 100;
};

struct RaceScore {
    int TimePoints = 0;
    int RankPoints = 0;
    int PhysicsPoints = 0;

    int Total() const { return TimePoints + RankPoints + PhysicsPoints; }

    static RaceScore Of(float seconds, int rank, int objectPoints, const TimePointRule& rule);
    static int TimePointsFor(float seconds, const TimePointRule& rule);
    static int RankPointsFor(int rank);
};

}  // namespace tromble
