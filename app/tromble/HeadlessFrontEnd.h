#pragma once
// The front end of a run without a window (--headless, tests): no events, nothing shown, and
// every frame lasts exactly 1/60 s, so runs are deterministic.
#include "FrontEnd.h"

namespace tromble::app {

class HeadlessFrontEnd final : public FrontEnd {
public:
    bool BeginFrame() override { return true; }
    float FrameSeconds() override { return 1.0f / 60.0f; }
    void EndFrame() override {}
    /// Nothing is drawn: logs why and returns false.
    bool SaveScreenshot(const char* path) override;
};

}  // namespace tromble::app
