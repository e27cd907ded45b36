/*
 * Computes the three parts of a score with functions that depend only on their arguments.
 */
#include "game/racing/race/RaceScore.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tromble {

RaceScore RaceScore::Of(float seconds, int rank, int objectPoints, const TimePointRule& rule) {
    return RaceScore{TimePointsFor(seconds, rule), RankPointsFor(rank), objectPoints};
}

int RaceScore::TimePointsFor(float seconds, const TimePointRule& rule) {
    // With the defaults, 45.7 s gives 15 whole seconds and 8500 points. A time before the start
    // gives a negative overtime, whose surplus the clamp cuts off.
    const double overtime = std::trunc(static_cast<double>(seconds) - rule.PointDeductionStartsAtSeconds);
    const double points = rule.MaxPoints - overtime * rule.PointDeductionPerSecond;
    // std::clamp needs its upper bound not to be below the lower one, which std::max ensures for a
    // negative MaxPoints.
    const int clamped = static_cast<int>(std::clamp(points, 0.0, static_cast<double>(std::max(rule.MaxPoints, 0))));
    return clamped / 10 * 10;
}

int RaceScore::RankPointsFor(int rank) {
    static constexpr std::array<int, 3> kPodium{3000, 2000, 1000};
    if (rank < 0 || rank >= static_cast<int>(kPodium.size())) return 0;
    return kPodium[static_cast<std::size_t>(rank)];
}

}  // namespace tromble
