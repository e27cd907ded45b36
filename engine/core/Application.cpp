#include "engine/core/Application.h"

namespace engine {
namespace {
struct ApplicationState {
    int targetFrameRate = 60;
    bool quitRequested = false;
    bool development = false;
    bool headless = true;
    std::string persistentDataPath = ".";
};
ApplicationState& State() {
    static ApplicationState state;
    return state;
}
}  // namespace

int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
void Application::Quit() { State().quitRequested = true; }
bool Application::QuitRequested() { return State().quitRequested; }
void Application::ClearQuitRequest() { State().quitRequested = false; }
const std::string& Application::PersistentDataPath() { return State().persistentDataPath; }
void Application::SetPersistentDataPath(std::string path) { State().persistentDataPath = std::move(path); }
bool Application::IsDevelopmentBuild() { return State().development; }
void Application::SetDevelopmentBuild(bool development) { State().development = development; }
bool Application::IsHeadless() { return State().headless; }
void Application::SetHeadless(bool headless) { State().headless = headless; }

}  // namespace engine
