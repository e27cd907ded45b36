#pragma once
/// Where input comes from: a desktop backend, or a script for headless runs and replays.
#include <cstdint>

namespace engine {

class InputSource {
public:
    virtual ~InputSource() = default;

    /// Called by Input::BeginFrame() once per frame, after last frame's edges were cleared: feeds
    /// the events due at this frame through Input's Feed… functions. `realTime` is unscaled seconds
    /// since the run started; `frame` counts frames from 0.
    virtual void ApplyFrame(double realTime, std::int64_t frame) = 0;
};

}  // namespace engine
