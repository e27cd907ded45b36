#pragma once
// A developer aid that plays a walking level by itself and writes what it did as an input
// script (--record-autopilot FILE). It walks along the level's AutopilotPath (a list of
// waypoints in the scene), or along +Z through x = 0 when the scene has none: it taps when the
// swing reaches the mirrored side of the path's heading (steering back onto the path), dashes
// with an upward swipe when the ground ahead ends, and starts and restarts the run with a tap.
// In a race it holds the Left / Right arrow keys to drive the player's car round the path
// (see AutopilotDriver).
// Runs are deterministic, so the written script replays the same run with --script.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/InputSource.h"

namespace tromble::app {

class Autopilot final : public engine::InputSource {
public:
    explicit Autopilot(std::string scriptFile);
    ~Autopilot() override;
    void ApplyFrame(double realTime, std::int64_t frame) override;

private:
    enum class Press { Down, Move, Up };
    struct Planned {
        std::int64_t frame;
        Press press;
        float y;  // screen fraction of the pointer
    };
    void Plan(std::int64_t frame, Press press, float y = kTapY) { m_planned.push_back({frame, press, y}); }
    void Tap(std::int64_t frame);
    void Swipe(std::int64_t frame);
    void Decide(std::int64_t frame);
    /// Racing: presses and releases the arrow keys so the held one is the driver's choice.
    void Drive(double realTime);
    void HoldKey(double realTime, const char* key);
    void Emit(double realTime, const Planned& planned);

    static constexpr float kTapX = 0.5f;
    static constexpr float kTapY = 0.4f;

    std::string m_scriptFile;
    std::vector<std::string> m_lines;
    std::vector<Planned> m_planned;
    std::int64_t m_busyUntil = 0;
    bool m_seenIntroduction = false;
    const char* m_heldKey = nullptr;
};

}  // namespace tromble::app
