/*
 * Condenses recorded frame durations into mean, 99th percentile and worst, and exports them as
 * JSON with the scene load and first frame times. Values are held in seconds and become
 * milliseconds only on the way out.
 */
#include "engine/core/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

constexpr double kMsPerSecond = 1000.0;

nlohmann::json InMs(const std::vector<double>& seconds) {
    nlohmann::json ms = nlohmann::json::array();
    for (const double value : seconds) ms.push_back(value * kMsPerSecond);
    return ms;
}

}  // namespace

FrameTimes::Summary FrameTimes::Frames() const {
    Summary summary;
    summary.frames = m_frames.size();
    // Leaving here avoids a division by zero and a read from an empty list below.
    if (m_frames.empty()) return summary;
    // Sorting a copy leaves the recorded order intact.
    std::vector<double> sorted = m_frames;
    std::sort(sorted.begin(), sorted.end());
    const double total = std::accumulate(sorted.begin(), sorted.end(), 0.0);
    // Nearest rank: the smallest value that at least 99 % of the frames do not exceed.
    const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(sorted.size())));
    summary.meanMs = total / static_cast<double>(sorted.size()) * kMsPerSecond;
    // With 150 frames the rank is ceil(148.5) = 149, so index 148, the second slowest. With 10 it
    // is ceil(9.9) = 10, which is the worst frame itself.
    summary.p99Ms = sorted[std::max<std::size_t>(rank, 1) - 1] * kMsPerSecond;
    summary.worstMs = sorted.back() * kMsPerSecond;
    return summary;
}

nlohmann::json FrameTimes::ToJson() const {
    const Summary summary = Frames();
    // sceneLoadMs repeats the first entry of sceneLoadsMs, or is 0 when no load was recorded.
    return {{"frames", summary.frames},
            {"meanMs", summary.meanMs},
            {"p99Ms", summary.p99Ms},
            {"worstMs", summary.worstMs},
            {"sceneLoadMs", m_sceneLoads.empty() ? 0.0 : m_sceneLoads.front() * kMsPerSecond},
            {"sceneLoadsMs", InMs(m_sceneLoads)},
            {"firstFramesMs", InMs(m_firstFrames)}};
}

}  // namespace engine
