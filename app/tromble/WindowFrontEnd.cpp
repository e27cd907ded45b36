#include "WindowFrontEnd.h"

#include <SDL.h>

#include <cstring>

#include "UIOverlay.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/SdlInputSource.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/WindowMetrics.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/RenderSystem.h"

namespace tromble::app {
namespace {

// Where no camera clears: the menu's sky blue.
const engine::Color kClearColor{0.55f, 0.78f, 0.95f, 1.0f};

}  // namespace

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Create(bool fullscreen, std::string& error) {
    std::unique_ptr<WindowFrontEnd> front(new WindowFrontEnd());
    front->m_configPath = engine::WindowConfig::DefaultPath();
    front->m_window = engine::DesktopWindow::Open(engine::WindowConfig::Load(front->m_configPath), fullscreen, &error);
    if (!front->m_window) return nullptr;
    front->m_device = engine::GlRenderDevice::Create(&error);
    if (!front->m_device) return nullptr;

    engine::WindowEventListener* listener = front.get();
    auto input = std::make_unique<engine::SdlInputSource>(front->m_window->Handle(), listener);
    front->m_input = input.get();
    // A scripted or offscreen run is not the player arranging the window: it keeps the size the
    // player left.
    const char* driver = SDL_GetCurrentVideoDriver();
    front->m_remembersWindow = !engine::Input::Source() && !(driver && std::strcmp(driver, "offscreen") == 0);
    if (engine::Input::Source()) {
        // A script drives the input: the window's own events are still answered.
        input->SetFeedsInput(false);
        front->m_ownedInput = std::move(input);
    } else {
        engine::Input::SetSource(std::move(input));
        // Only a player at the window opens links in the browser; scripted runs log them.
        engine::UrlOpener::Install(std::make_unique<engine::SdlUrlOpener>());
    }
    front->FeedScreen();
    return front;
}

WindowFrontEnd::~WindowFrontEnd() {
    if (engine::Input::Source() == m_input) engine::Input::SetSource(nullptr);
    if (!m_window) return;
    if (m_remembersWindow) m_window->CurrentConfig().Save(m_configPath);
    engine::DesktopWindow::KeepUntilExit(std::move(m_window), std::move(m_device));
}

void WindowFrontEnd::Attach(engine::World& world) {
    m_world = &world;
    auto& render = world.GetSystem<engine::RenderSystem>();
    render.SetDevice(m_device.get());
    render.SetClearColor(kClearColor);
    InstallUIOverlay(world);
}

bool WindowFrontEnd::BeginFrame() {
    m_frameSeconds = float(m_pacer.BeginFrame());
    m_input->PollEvents();
    FeedScreen();
    return !m_quitRequested;
}

void WindowFrontEnd::EndFrame() {
    m_window->GetWindow().Present();
    // Paced even under vsync: some drivers accept vsync and do not wait, and a display much
    // faster than the target would run the game's per-frame constants too fast. With vsync
    // at the target rate the slot is already over when the swap returns.
    m_pacer.WaitForSlot(engine::Application::TargetFrameRate());
}

bool WindowFrontEnd::SaveScreenshot(const char* path) { return engine::ScreenCapture(m_device.get()).WritePng(path); }

void WindowFrontEnd::OnApplicationPause(bool paused) {
    engine::Log::Debug(paused ? "The window went to the background" : "The window came back");
    if (m_world) m_world->SetApplicationPaused(paused);
}

void WindowFrontEnd::OnToggleFullscreen() { m_window->ToggleFullscreen(); }

void WindowFrontEnd::FeedScreen() {
    const engine::WindowMetrics metrics = engine::WindowMetrics::Of(m_window->Handle());
    engine::Input::FeedScreen(metrics.drawable.x, metrics.drawable.y, metrics.dpi);
}

}  // namespace tromble::app
