#pragma once
// What the run loop needs from the outside world: frame timing, events and presentation
// (WindowFrontEnd on the desktop, HeadlessFrontEnd without a window).

namespace engine {
class World;
}

namespace tromble::app {

class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    /// Connects the front end to the World it shows (drawing, app pause), before its first scene.
    virtual void Attach(engine::World& /*world*/) {}
    /// Polls window and input events. False when the player closed the game.
    virtual bool BeginFrame() = 0;
    /// Real seconds the coming frame stands for.
    virtual float FrameSeconds() = 0;
    /// Shows the finished frame and waits for the next one (pacing).
    virtual void EndFrame() = 0;
    /// Writes the last finished frame as PNG; false when there is nothing to capture.
    virtual bool SaveScreenshot(const char* path) = 0;
};

}  // namespace tromble::app
