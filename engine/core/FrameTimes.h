#pragma once
/// What a run's frames cost: each frame's own work (the World's step and the store's hand-off,
/// without pacing, presentation or a scene load inside it) and each scene load, in seconds.
/// The first frame of a scene runs the Start of every component the load made, so it is kept
/// apart, beside its load, and not counted among the frames. The run report shows the mean, the
/// 99th percentile and the worst frame in milliseconds.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

class FrameTimes {
public:
    struct Summary {
        std::size_t frames = 0;
        double meanMs = 0.0;
        double p99Ms = 0.0;
        double worstMs = 0.0;
    };

    void AddFrame(double seconds) { m_frames.push_back(seconds); }
    void AddSceneLoad(double seconds) { m_sceneLoads.push_back(seconds); }
    void AddFirstFrame(double seconds) { m_firstFrames.push_back(seconds); }
    /// Zero for a run without frames. The 99th percentile is the nearest-rank one.
    Summary Frames() const;
    const std::vector<double>& SceneLoads() const { return m_sceneLoads; }
    /// {"frames", "meanMs", "p99Ms", "worstMs", "sceneLoadMs" (the first load), "sceneLoadsMs",
    /// "firstFramesMs" (each scene's first frame)}.
    nlohmann::json ToJson() const;

private:
    std::vector<double> m_frames;
    std::vector<double> m_sceneLoads;
    std::vector<double> m_firstFrames;
};

}  // namespace engine
