#pragma once
// The desktop front end: the game window with its OpenGL device, SDL input, real frame time
// paced to the target frame rate, and the window remembered for the next run.
#include <filesystem>
#include <memory>
#include <string>

#include "FrontEnd.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/WindowEventListener.h"

namespace engine {
class GlRenderDevice;
class SdlInputSource;
}  // namespace engine

namespace tromble::app {

class WindowFrontEnd final : public FrontEnd, private engine::WindowEventListener {
public:
    /// Opens the window (fullscreen when `fullscreen` or when it was left so) and its GL
    /// device, and makes SDL the input source unless one (a script) is installed already.
    /// Null, with the reason in `error`, when no window or GL device can be made.
    static std::unique_ptr<WindowFrontEnd> Create(bool fullscreen, std::string& error);
    /// Saves the window's size, position and fullscreen switch for the next run.
    ~WindowFrontEnd() override;

    void Attach(engine::World& world) override;
    bool BeginFrame() override;
    float FrameSeconds() override { return m_frameSeconds; }
    void EndFrame() override;
    bool SaveScreenshot(const char* path) override;

private:
    WindowFrontEnd() = default;

    void OnQuitRequested() override { m_quitRequested = true; }
    void OnApplicationPause(bool paused) override;
    void OnToggleFullscreen() override;
    /// Tells Input the window's drawable size and density.
    void FeedScreen();

    std::unique_ptr<engine::DesktopWindow> m_window;
    std::unique_ptr<engine::GlRenderDevice> m_device;
    /// Owned by Input while it is the input source, else by `m_ownedInput`.
    engine::SdlInputSource* m_input = nullptr;
    std::unique_ptr<engine::SdlInputSource> m_ownedInput;
    engine::FramePacer m_pacer;
    engine::World* m_world = nullptr;
    std::filesystem::path m_configPath;
    float m_frameSeconds = 1.0f / 60.0f;
    bool m_quitRequested = false;
    bool m_remembersWindow = true;
};

}  // namespace tromble::app
